/*
 * Keeps the inbox's two tabs in step with the states that the features publish. A tab gives a card
 * to a feature whose status it holds and drops the card once that status leaves its set. Cards
 * come by two paths: showing a tab scans the panel's allEventInfo, and an enabled tab hears single
 * updates through InBoxEventDataUpdate. Both look in spawnedCard by event name first, which keeps
 * a feature to one card in a tab, and both then hand the number of cards to the empty notice. A
 * card works from its own copy of the event info and action.
 */
#include "game/social/inbox/inbox_tabs.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/social/inbox/inbox_panel.hpp"
#include "game/ui/home_frame/top_bar.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/rewards/reward_chest.hpp"
#include "game/ui/rewards/reward_tooltip.hpp"
#include "game/ui/sprite_collection.hpp"

namespace dm {

// activeAndCanCollect is in this set and in that of IsCollectable, so such a feature has a card in
// both tabs. When it moves on to completedAndCanCollect, it leaves the news and stays in the
// rewards.
bool Qor_Inbox_News::IsActiveAndProgressable(EventStatus status) {
    return status == EventStatus::active || status == EventStatus::activeAndCanCollect ||
           status == EventStatus::available;
}

bool Qor_Inbox_Rewards::IsCollectable(EventStatus status) {
    return status == EventStatus::activeAndCanCollect || status == EventStatus::completedAndCanCollect ||
           status == EventStatus::canCollect;
}

void Qor_InboxCardsTab::OnEnable() {
    Qor_InboxPanelController::InBoxEventDataUpdate.Add(*this, &Qor_InboxCardsTab::OnEventUpdate);
    Qor_GameDelegates::onMultiLanguageChange.Add(*this, &Qor_InboxCardsTab::TextSet);
}

void Qor_InboxCardsTab::OnDisable() {
    Qor_InboxPanelController::InBoxEventDataUpdate.RemoveAll(*this);
    Qor_GameDelegates::onMultiLanguageChange.RemoveAll(*this);
}

void Qor_InboxCardsTab::CheckForCollectebleEvents() {
    if (!panel) return;
    for (const EventInfo& info : panel->allEventInfo) {
        if (Holds(info.status) && !IsSpawnedCard(info.eventName)) CreateCardForEvent(info, false);
    }
}

bool Qor_InboxCardsTab::IsSpawnedCard(const std::string& name) const {
    return std::ranges::any_of(spawnedCard,
        [&](const Ref<Qor_RewardCollectCard>& card) { return card && card->cardEventInfo.eventName == name; });
}

void Qor_InboxCardsTab::CreateCardForEvent(const EventInfo& info, bool showAnimation) {
    Node& made = spawnParent->Add(cardTemplate());
    const Ref<Qor_RewardCollectCard> card = made.Get<Qor_RewardCollectCard>();
    // The card grows into view only where the player can see it: the panel is open and this tab is
    // the active one. Otherwise it appears at full size.
    const bool animates = showAnimation && panel && panel->IsOpen() && isActive;
    card->SetCardInfo(info, MessageOf(info), animates);
    spawnedCard.push_back(card);
}

// A feature publishes a copy of its state each time, which the card of its name takes, so that a card always shows
// the feature's present state and leaves when that leaves the tab's set.
void Qor_InboxCardsTab::OnEventUpdate(const EventInfo& updatedEvent) {
    // Runs backwards because an erase moves the later cards down by one: with three cards, erasing
    // index 1 moves card 2 there, and the loop goes on to 0 without missing any.
    for (int i = static_cast<int>(spawnedCard.size()) - 1; i >= 0; --i) {
        const Ref<Qor_RewardCollectCard> card = spawnedCard[i];
        if (!card) {
            spawnedCard.erase(spawnedCard.begin() + i);
            continue;
        }
        if (card->cardEventInfo.eventName == updatedEvent.eventName) {
            card->cardEventInfo = updatedEvent;
            // The click runs collectAction, a separate copy of the action, so it has to be
            // replaced along with the info.
            card->collectAction = updatedEvent.eventAction;
        }
        if (Holds(card->cardEventInfo.status)) continue;
        // The card leaves the list before its animation, so the count and the search by name pass
        // over it at once, though its node lives until the shrinking ends.
        spawnedCard.erase(spawnedCard.begin() + i);
        if (content && content->IsActiveInHierarchy())
            card->RemoveCard();
        else
            card->GetNode().Destroy();
    }
    // Comes after the loop, so a feature whose card was just updated is found by name and gets no
    // second one.
    if (Holds(updatedEvent.status) && !IsSpawnedCard(updatedEvent.eventName)) CreateCardForEvent(updatedEvent, true);
    UpdateNotice();
}

void Qor_InboxCardsTab::TextSet() {
    for (const Ref<Qor_RewardCollectCard>& card : spawnedCard) {
        if (card) card->TextSet();
    }
}

void Qor_InboxCardsTab::UpdateNotice() {
    if (!panel) return;
    const Ref<Qor_Inbox_NoData> notice = IsRewardsTab() ? panel->RewardNoDataHandler : panel->NewsNoDataHandler;
    if (notice) notice->CheckForEmptyCase(static_cast<int>(spawnedCard.size()), IsRewardsTab());
}

void Qor_Inbox_News::ShowContent() {
    CheckForCollectebleEvents();
    UpdateNotice();
    Qor_TabContentHandler::ShowContent();
}

void Qor_Inbox_Rewards::ShowContent() {
    // The routine itself calls the base class's ShowContent, so on the first visit online the
    // content waits for the loading to pass.
    StartRoutine(LoadOnlineEventData());
}

Routine Qor_Inbox_Rewards::LoadOnlineEventData() {
    if (!isEventActivated && Qor_GameUtilities::IsLoggedIn() && !Qor_InternetConnection::IsInternetOff()) {
        // Set before the first wait, so a second call during the wait goes straight on to the
        // cards. A visit while signed out or offline leaves it false, and a later one still loads.
        isEventActivated = true;
        if (panel) {
            panel->ShowLoading();
            // The count of 1 tells the notice that the tab is not empty while loading;
            // UpdateNotice gives the true count afterwards.
            if (panel->RewardNoDataHandler) panel->RewardNoDataHandler->CheckForEmptyCase(1, true);
        }
        co_await Seconds(0.1f);
        co_await Seconds(0.1f);
    }
    CheckForCollectebleEvents();
    UpdateNotice();
    Qor_TabContentHandler::ShowContent();
    if (panel) panel->HideLoading();
}

void Qor_RewardCollectCard::SetCardInfo(const EventInfo& info, std::string message, bool showAnimation) {
    cardEventInfo = info;
    collectAction = info.eventAction;
    messageTerm = std::move(message);
    eventIconImage->sprite = info.eventIconSprite;
    // Reads the event name and messageTerm, so both are set above.
    TextSet();
    const Rewards& ready = info.rewardDataIfCanCollect;
    claimButtonHolder->SetActive(!ready.empty());
    viewButtonHolder->SetActive(ready.empty());
    // Two or more rewards show as a silver chest without an amount, and a single one as its own
    // picture with its amount. With none, picture and amount stay as they were.
    if (ready.size() > 1) {
        rewardImage->sprite = Qor_SpriteCollection::GetChestSpirte(RewardChestType::SILVER);
        rewardAmountText->GetNode().SetActive(false);
    } else if (ready.size() == 1) {
        rewardImage->sprite = Qor_SpriteCollection::GetRewardSpirteForCollection(ready[0].SelectRewardType);
        rewardAmountText->GetNode().SetActive(true);
        rewardAmountText->SetPlain(ready[0].AmountString());
    }
    if (showAnimation) ShowInAnimation();
}

void Qor_RewardCollectCard::TextSet() {
    eventNameTxt->SetTerm(cardEventInfo.eventName);
    eventInfoTxt->SetTerm(messageTerm);
}

void Qor_RewardCollectCard::ShowInAnimation() {
    // Starts from nothing, so that the card does not show at full size before the tween.
    CardHolder->SetScale(0.f);
    tween::Scale(CardHolder, 1.f, 0.4f)
        .Eased(Ease::OutBack)
        .OwnedBy(*this)
        .OnComplete(
            [name = cardEventInfo.eventName] { Qor_DebugFile::DebugNormalMsg("card Animation Completed " + name); });
}

void Qor_RewardCollectCard::RemoveCard() {
    // A second call does nothing, so there is one tween and one destruction. The node is held by a
    // Ref and tested, since it may be gone when the tween ends.
    if (std::exchange(isBeingRemoved, true)) return;
    tween::Scale(CardHolder, 0.f, 0.4f).Eased(Ease::InBack).OwnedBy(*this).OnComplete([node = Ref(&GetNode())] {
        if (node) node->Destroy();
    });
}

void Qor_RewardCollectCard::OnCardBtnClick() {
    if (doneAction) return;
    const Rewards& ready = cardEventInfo.rewardDataIfCanCollect;
    if (!ready.empty()) {
        // Set only when there are rewards, so they can be claimed once, while a card with nothing
        // ready can be tapped again.
        doneAction = true;
        // The action is copied into the callback, which then needs nothing from the card; an
        // update may remove the card while the chest plays.
        RewardChest().PlayRewardChestAnimation(
            RewardChestType::BRONZE, ready, "Take Your Reward!", [action = collectAction] { CallIfSet(action); }, true);
        return;
    }
    if (const Ref<Qor_TopBarController> bar = Qor_TopBarController::instance) bar->OnCloseBtnClick();
    CallIfSet(collectAction);
}

void Qor_RewardCollectCard::ClickedOnChest() {
    // The same limit as for the chest picture in SetCardInfo: a single reward already shows what
    // it is.
    if (cardEventInfo.rewardDataIfCanCollect.size() > 1)
        RewardTooltip().OnShowPopUpInformation(
            {.rewards = cardEventInfo.rewardDataIfCanCollect}, rewardImage->GetNode());
}

}  // namespace dm
