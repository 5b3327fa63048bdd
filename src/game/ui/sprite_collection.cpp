/*
 * Maps rewards, event goals and chests to their shared sprites, leaving rewards to the kit so that
 * a goal about a booster or coins shows the same picture as that reward.
 */
#include "game/ui/sprite_collection.hpp"

#include "game/ui/kit/displays.hpp"

namespace dm::Qor_SpriteCollection {

Sprite GetRewardSpirteForCollection(RewardTypes rewardType) {
    return kit::RewardSprite(rewardType);
}

Sprite GetTargetSpirteForCollection(EventGoalTarget target) {
    using enum EventGoalTarget;
    switch (target) {
        case MagicWand: return kit::RewardSprite(RewardTypes::MagicWand);
        case Hint: return kit::RewardSprite(RewardTypes::Hint);
        case TimeFreeze: return kit::RewardSprite(RewardTypes::TimeFreeze);
        case spendCoin: return kit::RewardSprite(RewardTypes::Coin);
        case LevelWin: return "noto/trophy";
        case LevelWinNoLose: return "noto/fire";
        case TaskComplete: return "noto/clipboard";
        case sendHelp:
        case sentHelp: return "noto/heart-with-ribbon";
        case requestedHelp: return "noto/love-letter";
        case watchAd: return "noto/clapper-board";
        case Starcollect: return "noto/star";
        case MixBooster: return "noto/toolbox";
        case CommonObject: return "noto/magnifying-glass-tilted-left";
        // None ends up here, as does a goal added to the enum without a case, so callers must be
        // ready for an empty sprite.
        default: return {};
    }
}

Sprite GetChestSpirte(RewardChestType chestType, bool isOpen) {
    // Indexed by the enum's value, so the order must follow RewardChestType. An open SILVER chest
    // gives chest/silver_open.
    constexpr const char* Metals[] = {"bronze", "silver", "gold"};
    const auto index = static_cast<size_t>(chestType);
    // The cast turns a negative value into a huge one, so this one check covers both ends.
    if (index >= std::size(Metals)) return {};
    return std::string("chest/") + Metals[index] + (isOpen ? "_open" : "");
}

}  // namespace dm::Qor_SpriteCollection
