/*
 * Pairs a kind of item with an amount; the default is no item and 0.
 */
#pragma once

namespace dm {

enum class MyCollectionItemType {
    None,
    Coins,
    Hammer,
    ThunderBooster,
    GunBooster,
    Rocket,
    Bomb,
    DancingBall,
    Extra5Moves,
    MagicWand,
    UserType,
    Stars,
    Life,
    // Set explicitly: the values before it run from 0 to 12.
    PaintBrush = 50
};

struct Qor_MyCollectionItem {
    MyCollectionItemType ItemType = MyCollectionItemType::None;
    int Amount = 0;
};

}  // namespace dm
