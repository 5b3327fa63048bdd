/*
 * Picks a chest for a finishing place and shows a prize either as a tappable chest with a tooltip
 * or, for exactly one reward, as its plain icon.
 */
#include "game/ui/rewards/prize_button.hpp"

#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/common_ui.hpp"

namespace dm {

RewardChestType ChestOfPlace(int place) {
    return place == 1 ? RewardChestType::GOLD : place == 2 ? RewardChestType::SILVER : RewardChestType::BRONZE;
}

View PrizeButton(RewardChestType chest, Rewards rewards, float size) {
    View view = kit::Icon(Qor_SpriteCollection::GetChestSpirte(chest), size).Named("Prize");
    // Taken before the view is moved away; the tap handler keeps it to place the tooltip.
    const Node& node = view.GetNode();
    return kit::Tappable(std::move(view),
        [&node, rewards = std::move(rewards)] { RewardTooltip().OnShowPopUpInformation({.rewards = rewards}, node); });
}

View Prize(RewardChestType chest, const Rewards& rewards, float size) {
    return rewards.size() == 1 ? kit::RewardIcon(rewards.front(), size * 0.9f) : PrizeButton(chest, rewards, size);
}

}  // namespace dm
