/*
 * Lays out the sale popup: the boxes with their rewards, claim buttons and locks, the backpack
 * that rewards fly to, and the points of a claimed box's path. Building it also fills the menu's
 * lists, which the menu later animates by position.
 */
#include "game/economy/offers/offers_layout.hpp"

#include "engine/ui/button.hpp"
#include "game/economy/offers/sale_menu.hpp"
#include "game/economy/purchase/purchase_views.hpp"

namespace dm {
namespace {

using Menu = Qor_SaleOfferMenuScript;

View BoxView(Menu& menu, int number, const Rewards& rewards) {
    Menu::TotalBox& box = menu.gameObjectList[number];
    // Centres the row of icons. With two rewards `middle` is 0.5, so they sit at x = -80 and x =
    // 80.
    const float middle = (rewards.size() - 1) / 2.f;
    const auto reward = [&](int i) {
        return kit::RewardIcon(rewards[i], 140).At(160 * (i - middle), 90).Into(menu.TotalReward[number].RewardImage);
    };
    return kit::Plate(kit::look::Card())
        .Named("Box")
        .Size(600, 400)
        .Rotated(-3.f * number)
        .Into(box.Box)
        .Children(
            kit::Button("Claim", {.size = {340, 120}, .onClick = Call(menu, &Menu::ClaimWithRewardAnimation, number)})
                .At(0, -100)
                .Into(box.ClaimButton),
            Repeat(static_cast<int>(rewards.size()), reward),
            kit::Icon("noto/locked", 76).Anchor(Place::TopRight, {-44, -44}).Into(box.LockButton));
}

}  // namespace

View SaleMenuPopup(Menu& menu) {
    using enum RewardTypes;
    const std::vector<Rewards> boxes = {
        {{Coin, 100}, {Hint, 1}}, {{Coin, 200}, {TimeFreeze, 1}}, {{Coin, 300}, {MagicWand, 1}}};
    const std::vector<Vec2> round = {{-70, -40}, {-90, 30}, {-40, 70}, {40, 70}, {90, 30}, {70, -40}, {0, -70}};

    // Both lists get their full size before a box is built, because BoxView indexes into them and
    // holds a reference to an element.
    menu.gameObjectList.resize(boxes.size());
    menu.TotalReward.resize(boxes.size());

    View table = View("Boxes").Height(700).Children(kit::Icon("noto/backpack", 140).At(0, 270).Into(menu.RewardPos),
        Each(round, [&](Vec2 place) { return View("Point").At(place).Into(menu.Pos); }));
    // Counts 2, 1, 0, so box 0 is appended last and lies on top. That matches the menu, which
    // treats the front of its list as the top box.
    for (int number = static_cast<int>(boxes.size()); number-- > 0;) table.Append(BoxView(menu, number, boxes[number]));
    return kit::Popup("Sale", {.onClose = Call(menu, &Menu::Close), .tone = kit::Tone::Purple}, std::move(table))
        .Into(menu.genericPopup);
}

}  // namespace dm
