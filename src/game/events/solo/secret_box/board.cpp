/*
 * Keeps and shows the rewards won in a game, one item for each kind, and holds the picture that
 * flies to them. A win arrives in two steps: `GetRewardJumpPosition` finds or makes the item,
 * raises its amount and returns its place, and `LastItemCollected` then shows the new amount and
 * plays the particles. The two share `lastCollectedItem`, so they must be called in that order.
 * `Qor_RewardItemDisplayer` instead fills ready-made slots from a finished list.
 */
#include "game/events/solo/secret_box/board.hpp"

#include <algorithm>

#include "engine/animation/particles.hpp"
#include "game/ui/controls/click_animation.hpp"
#include "game/ui/kit/displays.hpp"
#include "game/ui/rewards/item_mover.hpp"

namespace dm {

void Qor_BoardItem::SetBoardItemData(const RewardDataType& reward) {
    rewardData = reward;
    UpdateRewardText();
}

void Qor_BoardItem::UpdateRewardText() {
    slot->Show(rewardData);
}

void Qor_BoardItem::ChangeMyState(bool isCancled) {
    WrongImage->SetActive(isCancled);
    slot->icon->material = isCancled ? Material::Grey() : Material();
}

void Qor_BoardItem::MyMoveTween(Vec2 place) {
    tween::Move(GetNode(), place, 0.5f).Eased(Ease::OutBack);
}

void SlotRows::Show(int count) const {
    for (int i = 0; i < std::ssize(slots); ++i) slots[i]->SetActive(i < count);
    // A row opens once the rows before it are full: with 4 in a row, a count of 4 shows one row
    // and 5 shows the second as well. A count of 0 hides them all.
    for (int i = 0; i < std::ssize(rows); ++i) rows[i]->SetActive(count > i * maxItemInRow);
}

Vec2 Qor_ItemBoardController::GetRewardJumpPosition(const RewardDataType& giftReward) {
    const auto found = std::ranges::find(
        boardItemList, giftReward.SelectRewardType, [](const auto& item) { return item->rewardData.SelectRewardType; });
    lastCollectedItem = found == boardItemList.end() ? AddItem(giftReward.SelectRewardType) : *found;
    lastCollectedItem->AddIntoThisReward(giftReward.Amount);
    return lastCollectedItem->GetNode().Position();
}

// Opening a slot shifts the others, so the items slide after them.
Ref<Qor_BoardItem> Qor_ItemBoardController::AddItem(RewardTypes kind) {
    const size_t index = boardItemList.size();
    layout.Show(static_cast<int>(index) + 1);
    // The slots must be laid out now, or the positions read below would be those from before the
    // new slot opened.
    LayoutGroup::Flush();
    for (size_t i = 0; i < index; ++i) boardItemList[i]->MyMoveTween(GetPositionForIndex(i));

    // Added hidden and with an amount of 0, so that the item has its place at once but is not seen
    // until the flying picture lands.
    Node& item = boardItemParent->Add(boardItemPrefab().Hidden());
    item.SetPosition(GetPositionForIndex(index));
    item.Get<Qor_BoardItem>()->SetBoardItemData({kind, 0});
    return boardItemList.emplace_back(item.Get<Qor_BoardItem>());
}

void Qor_ItemBoardController::LastItemCollected() {
    lastCollectedItem->SetActive(true);
    lastCollectedItem->UpdateRewardText();
    collectParticale->GetNode().SetPosition(lastCollectedItem->GetNode().Position());
    collectParticale->Play();
}

void Qor_ItemBoardController::ChangeColorOfImage(bool toGray) {
    for (const auto& item : boardItemList) item->ChangeMyState(toGray);
}

Rewards Qor_ItemBoardController::GetMyAllRewards() const {
    Rewards rewards;
    for (const auto& item : boardItemList) rewards.push_back(item->rewardData);
    return rewards;
}

void Qor_RewardItemDisplayer::SetRewardData(const Rewards& myReward, bool cancleState) {
    layout.Show(static_cast<int>(myReward.size()));
    for (size_t i = 0; i < myReward.size(); ++i) {
        Qor_BoardItem& item = *layout.slots.at(i)->Get<Qor_BoardItem>();
        item.SetBoardItemData(myReward[i]);
        item.ChangeMyState(cancleState);
    }
}

void Qor_MoveItemInfo::SetMyData(const RewardDataType& reward, Vec2 imageStartPos) {
    myData = reward;
    // The same object flies one reward after another, so an action left from an earlier flight
    // must not run again.
    EndAction = {};
    GetNode().Get<kit::RewardSlot>()->Show(reward);
    GetNode().SetPosition(imageStartPos);
    SetActive(true);
}

Tween Qor_MoveItemInfo::MoveImageToCenter() {
    return tween::MoveLocal(GetNode(), {}, 1).OnComplete([this] {
        tween::MoveLocalY(GetNode(), 40, 2).Loops(Tween::Endless, Loop::Yoyo);
    });
}

void Qor_MoveItemInfo::JumpEndAction() {
    CallIfSet(EndAction);
    // Kinds other than `Coin` pulse the `TimeFrizzer` counter.
    const auto counter = myData.SelectRewardType == RewardTypes::Coin ? ItemToMove::Coin : ItemToMove::TimeFrizzer;
    Qor_ItemMover::instance->GetItemClickAnimation(counter).DoClickAnimation();
    SetActive(false);
}

}  // namespace dm
