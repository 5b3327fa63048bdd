/*
 * Picks the view that fits a reward's kind and writes the reward's picture and amount into it. The
 * views decide what they accept through their lists of kinds, and the containers search their
 * views in order, so the first match wins when lists overlap. A container may also keep the amount
 * in its own texts and borrow just the format from the chosen view.
 */
#include "game/ui/rewards/reward_views.hpp"

#include <algorithm>

#include "base/format.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "game/ui/sprite_collection.hpp"

namespace dm {

bool Qor_CommonDazirPassRewardsCellView::Allows(RewardTypes type) const {
    return std::ranges::find(allowedRewardTypes, type) != allowedRewardTypes.end();
}

std::string Qor_CommonDazirPassRewardsCellView::AmountText(int amount) const {
    // The format "x{0}" turns 3 into "x3".
    return Format(RewardAmountTextFormat, amount);
}

void Qor_CommonDazirPassRewardsCellView::SetRewardImageAndAmountOnly(const RewardDataType& reward) {
    SetRewardAmountOnly(reward);
    SetRewardImageOnly(reward);
}

void Qor_CommonDazirPassRewardsCellView::SetRewardImageOnly(const RewardDataType& reward) {
    if (rewardImage) rewardImage->sprite = Qor_SpriteCollection::GetRewardSpirteForCollection(reward.SelectRewardType);
}

void Qor_CommonDazirPassRewardsCellView::SetRewardAmountOnly(int amount) {
    if (rewardText) rewardText->SetText(AmountText(amount));
}

Ref<Qor_CommonDazirPassRewardsCellView> ViewFor(
    const std::vector<Ref<Qor_CommonDazirPassRewardsCellView>>& views, RewardTypes type) {
    const auto found = std::ranges::find_if(views, [type](const auto& view) { return view->Allows(type); });
    return found == views.end() ? nullptr : *found;
}

void Qor_DazirPassInfoPopUpReward::ShowView(const RewardDataType& reward) {
    // A view shown earlier is not hidden here, so an object that is used again for another kind
    // needs ResetViews first.
    const Ref<Qor_CommonDazirPassRewardsCellView> view = ViewFor(seasonPassCellRewardViews, reward.SelectRewardType);
    if (!view) return;
    view->SetRewardImageAndAmountOnly(reward);
    SetActive(true);
    view->SetActive(true);
}

void Qor_DazirPassInfoPopUpReward::ResetViews() {
    SetActive(false);
    for (const auto& view : seasonPassCellRewardViews) view->SetActive(false);
}

void Qor_DazirPassCollectionCellRewardView::SetUI(const RewardDataType& reward) {
    seasonPassRewardImage->sprite = Qor_SpriteCollection::GetRewardSpirteForCollection(reward.SelectRewardType);
    seasonPassRewardText->SetText(GetRewardString(reward));
    SetActive(true);
}

std::string Qor_DazirPassCollectionCellRewardView::GetRewardString(const RewardDataType& reward) const {
    return Format(commonRewardStringFormat, reward.Amount);
}

void Qor_GameRewardsMainUIObject::SetReward(const RewardDataType& reward) {
    // Hiding all views first leaves at most one visible, and none when no view allows the kind.
    ResetUI();
    const auto found = std::ranges::find_if(rewardViewMap,
        [&reward](const GameRewardViewMap& entry) { return entry.view->Allows(reward.SelectRewardType); });
    if (found == rewardViewMap.end()) return;
    found->view->SetActive(true);
    // A preset view keeps the picture it was built with; others, which may serve several kinds,
    // need it set for each reward.
    if (!found->isRewardPreSet) found->view->SetRewardImageOnly(reward);
    for (const Ref<Text>& text : {rewardAmountText, rewardAmountTextMesh}) {
        // The amount goes through the view even when the view has no text of its own, because the
        // format belongs to it.
        if (text) text->SetText(found->view->AmountText(reward.Amount));
    }
}

void Qor_GameRewardsMainUIObject::ResetUI() {
    for (const GameRewardViewMap& entry : rewardViewMap) entry.view->SetActive(false);
}

}  // namespace dm
