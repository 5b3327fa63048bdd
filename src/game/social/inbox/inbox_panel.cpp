/*
 * Runs the inbox panel: it switches tabs, builds the message cards, explains an empty page and
 * carries a claim from tap to animation. Opening a tab reaches ShowContent, which for messages
 * starts a routine that loads them through the handler and adds a card for each. A tap on Claim
 * goes to the handler, and its answer comes back to the card as a result to show. The panel's
 * single instance is shared by tabs and cards for the loader and the notice. The loader and
 * isPlayingAnimation both hold the panel open while work runs.
 */
#include "game/social/inbox/inbox_panel.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/platform/links.hpp"
#include "game/social/inbox/inbox_handler.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/kit/controls.hpp"
#include "game/ui/kit/displays.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/backpack.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/rewards/reward_tooltip.hpp"
#include "game/ui/sprite_collection.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/device/system_ui.hpp"

namespace dm {
namespace {

// Accepts an empty reference, so that a layout may leave a part out.
void ShowNode(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// Swaps the page's content and its notice: a count above 0 shows the content, and otherwise the
// notice tells why there is none. Callers that know only that something exists pass 1.
void Qor_Inbox_NoData::CheckForEmptyCase(int count, bool isRewardsTab) {
    // Without a notice node of its own, the text's node alone is shown and hidden.
    const Ref<Node> shown = notice ? notice : noDataTxt ? Ref<Node>(noDataTxt->GetNode()) : Ref<Node>();
    if (count > 0) {
        ShowNode(shown, false);
        ShowNode(contentImage, true);
        return;
    }
    const Platform platform = InboxPlatform();
    const char* term = nullptr;
    Sprite picture = emptyPicture;
    bool signedOut = false;
    // Being offline is tested first, as it explains an empty page whether or not the player is
    // signed in. The rewards tab comes next and does not ask for a sign-in.
    if (Qor_InternetConnection::IsInternetOff()) {
        term = "No Internet Found!";
        picture = "noto/satellite-antenna";
    } else if (isRewardsTab || Qor_GameUtilities::IsLoggedIn()) {
        term = "No Record Found!";
    } else {
        // On a platform other than these two the term stays null, so the text keeps what it had,
        // and the picture and the hint carry the message.
        signedOut = true;
        picture = "noto/locked-with-key";
        if (platform == Platform::iOS)
            term = "Log in with google or apple account.";
        else if (platform == Platform::Android)
            term = "Log in with google";
    }
    if (!noDataTxt) return;
    if (term) noDataTxt->SetTerm(term);
    if (noticePicture) noticePicture->sprite = picture;
    ShowNode(signInHint, signedOut);
    noDataTxt->GetNode().SetActive(true);
    ShowNode(shown, true);
    ShowNode(contentImage, false);
}

void Qor_InboxPanelController::Awake() {
    // The first panel to wake keeps the place; OnDestroy gives it up only if this one holds it.
    if (!instance) instance = *this;
}

void Qor_InboxPanelController::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void Qor_InboxPanelController::OnEnable() {
    Qor_GameDelegates::onEventUpdate.Add(*this, &Qor_InboxPanelController::OnEventDataUpdate);
    Qor_BoosterBackPack::collectAnimationChanged.Add(*this, &Qor_InboxPanelController::CollectAnimationChanged);
}

void Qor_InboxPanelController::OnDisable() {
    Qor_GameDelegates::onEventUpdate.RemoveAll(*this);
    Qor_BoosterBackPack::collectAnimationChanged.RemoveAll(*this);
}

void Qor_InboxPanelController::OpenInBoxPanel(Action onClose) {
    // Replaces the action of the last opening, also by an empty one, so an old caller is not
    // called back.
    closeAction = std::move(onClose);
    if (panelDetetor) panelDetetor->SetActive(true);
    // Only the first opening picks a tab. Closing does not reset the index, so later openings show
    // the tab that was left.
    if (openTabIndex == -1) OnPanelButtonClick(0);
}

bool Qor_InboxPanelController::IsOpen() const {
    return panelDetetor && panelDetetor->IsActiveInHierarchy();
}

void Qor_InboxPanelController::OnPanelButtonClick(int index) {
    if (index == openTabIndex) return;
    // A switch is refused while rewards fly, since it would hide the card that the animation
    // starts from.
    if (isPlayingAnimation) {
        // The strip has lit the tapped tab already: it lights the open one again.
        if (tabs && openTabIndex >= 0) tabs->Select(openTabIndex);
        return;
    }
    openTabIndex = index;
    for (int i = 0; i < std::ssize(tabContenct); ++i) {
        if (i != index && tabContenct[i]) tabContenct[i]->CloseContent();
    }
    if (index >= 0 && index < std::ssize(tabContenct) && tabContenct[index]) tabContenct[index]->ShowContent();
    if (tabs) tabs->Select(index);
}

void Qor_InboxPanelController::CloseInboxPanel() {
    if (panelDetetor) panelDetetor->SetActive(false);
    CallIfSet(closeAction);
}

void Qor_InboxPanelController::TryClosePanel() {
    // The loader is up while messages load and while a claim is unanswered, so the player stays to
    // see how either ends.
    if ((Loader && Loader->IsActiveInHierarchy()) || isPlayingAnimation) return;
    CloseInboxPanel();
}

void Qor_InboxPanelController::ShowLoading() {
    ShowNode(Loader, true);
}

void Qor_InboxPanelController::HideLoading() {
    ShowNode(Loader, false);
}

// Keeps one entry for each event name: a second update of the same name overwrites the first and
// the list does not grow. The entry is stored before listeners are told, so one that reads
// allEventInfo finds the new state.
void Qor_InboxPanelController::OnEventDataUpdate(const EventInfo& raisedEventInfo) {
    const auto held = std::ranges::find(allEventInfo, raisedEventInfo.eventName, &EventInfo::eventName);
    if (held == allEventInfo.end())
        allEventInfo.push_back(raisedEventInfo);
    else
        *held = raisedEventInfo;
    InBoxEventDataUpdate(raisedEventInfo);
}

void Qor_Inbox_Message::OnEnable() {
    Qor_GameDelegates::onLogin.Add(*this, &Qor_Inbox_Message::DropCards);
    Qor_GameDelegates::onLogout.Add(*this, &Qor_Inbox_Message::DropCards);
}

void Qor_Inbox_Message::OnDisable() {
    Qor_GameDelegates::onLogin.RemoveAll(*this);
    Qor_GameDelegates::onLogout.RemoveAll(*this);
}

// Without this, the next account on the device would read the last one's messages, and claim them in its own name.
void Qor_Inbox_Message::DropCards() {
    // Stopped before the cards go, or a routine waiting on its load or the next frame would add
    // the old account's cards to the emptied list.
    creating_.Stop();
    loadingMessage = false;
    messageCount = 0;
    for (const Ref<Qor_InboxMessageCard>& card : myMessages) {
        if (card) card->GetNode().Destroy();
    }
    myMessages.clear();
    // The stopped routine will not reach its own HideLoading, and a loader left up would block
    // closing the panel.
    if (const Ref<Qor_InboxPanelController> panel = Qor_InboxPanelController::instance) panel->HideLoading();
    // An open tab fills again at once; a closed one waits until it is next shown.
    if (isActive) ShowContent();
}

void Qor_Inbox_Message::CantLoadMessageView() {
    if (const Ref<Qor_InboxPanelController> panel = Qor_InboxPanelController::instance)
        panel->messageNoDataHandler->CheckForEmptyCase(0, false);
}

void Qor_Inbox_Message::NotEmptyInboxView() {
    if (const Ref<Qor_InboxPanelController> panel = Qor_InboxPanelController::instance)
        panel->messageNoDataHandler->CheckForEmptyCase(1, false);
}

// Cards that exist are shown as they are, with no new load. Offline, the notice is shown instead.
// Otherwise a routine builds the cards, and calls the base ShowContent itself when it is done.
void Qor_Inbox_Message::ShowContent() {
    if (!myMessages.empty()) {
        NotEmptyInboxView();
        return Qor_TabContentHandler::ShowContent();
    }
    if (Qor_InternetConnection::IsInternetOff()) {
        CantLoadMessageView();
        return Qor_TabContentHandler::ShowContent();
    }
    // A second routine beside the first would add each card twice.
    if (creating_.IsRunning()) return;
    if (const Ref<Qor_InboxPanelController> panel = Qor_InboxPanelController::instance) panel->ShowLoading();
    creating_ = StartRoutine(CreateMessageCards());
}

void Qor_Inbox_Message::CloseContent() {
    Qor_TabContentHandler::CloseContent();
}

Routine Qor_Inbox_Message::CreateMessageCards() {
    const Ref<Qor_InboxHandler> inbox = Qor_InboxHandler::instance;
    // The handler's list is used if it already holds messages; only an empty one is loaded.
    if (inbox && inbox->inboxMessages.empty()) {
        loadingMessage = true;
        const auto messages = co_await inbox->LoadInboxMessages();
        // The handler is tested again because it may have been destroyed during the wait. A failed
        // load leaves the list empty, so the next showing of the tab tries again.
        if (messages && inbox) {
            inbox->inboxMessages = *messages;
            messageCount = static_cast<int>(messages->size());
        }
        loadingMessage = false;
    }
    // A copy, since the loop below waits between cards and the handler's list may be replaced
    // meanwhile.
    const std::vector<Qor_InboxMessage> shown = inbox ? inbox->inboxMessages : std::vector<Qor_InboxMessage>{};
    for (const Qor_InboxMessage& message : shown) {
        Node& card = message_content->Add(cardTemplate());
        Ref<Qor_InboxMessageCard> filled = card.Get<Qor_InboxMessageCard>();
        filled->UpdateData(message);
        myMessages.push_back(filled);
        // One card a frame spreads the cost of building: 20 messages take 20 frames, behind the
        // loader.
        co_await EndOfFrame();
    }
    co_await Seconds(0.1f);
    if (const Ref<Qor_InboxPanelController> panel = Qor_InboxPanelController::instance) panel->HideLoading();
    shown.empty() ? CantLoadMessageView() : NotEmptyInboxView();
    Qor_TabContentHandler::ShowContent();
}

void Qor_InboxMessageCard::UpdateData(const Qor_InboxMessage& shown) {
    message = shown;
    messageText->SetPlain(message.Body());
    const Rewards rewards = message.RewardsToGrant();
    myrewardData = rewards;
    ShowNode(rewardPart, !rewards.empty());
    // Several rewards share one chest picture with no amount, and a tap on it lists them. A single
    // reward shows its own picture and amount, such as "+50" followed by the postfix of its kind.
    if (rewards.size() > 1) {
        rewardImage->sprite = Qor_SpriteCollection::GetChestSpirte(RewardChestType::SILVER);
        rewardAmountText->SetPlain({});
    } else if (rewards.size() == 1) {
        rewardImage->sprite = Qor_SpriteCollection::GetRewardSpirteForCollection(rewards[0].SelectRewardType);
        rewardAmountText->SetPlain(
            "+" + rewards[0].AmountString() + Qor_GameUtilities::GetRewardPostFix(rewards[0].SelectRewardType));
    }
    isCollected = message.IsClaimedBy(Qor_CurrentUser::StoredId());
    if (isCollected) ChangeToClaimedState();
    // Comes last, so that it hides the reward part which the code above may have shown.
    if (message.IsPatchNote()) {
        ShowNode(rewardPart, false);
        versionNumber->SetTerm(versionString, {message.version});
        versionNumber->GetNode().SetActive(true);
        ShowNode(UpdateButton, false);
    }
}

void Qor_InboxMessageCard::ChangeToClaimedState() {
    ShowNode(rewardClaimBtn, false);
    ShowNode(rewardClaimedImage, true);
    rewardImage->material = Material::Grey();
}

void Qor_InboxMessageCard::OnRewardImageClick() {
    // A single reward needs no tooltip: the card already shows its kind and amount.
    if (myrewardData.size() > 1)
        RewardTooltip().OnShowPopUpInformation({.rewards = myrewardData}, rewardImage->GetNode());
}

void Qor_InboxMessageCard::OnRewardCollectClicked() {
    if (Qor_InternetConnection::IsInternetOff())
        return Qor_ToastMessageController::ShowToastMessage("Please connect to internet to claim reward!");
    // A second tap during or after a claim.
    if (isCollected) return;
    // Set before the routine starts, so that a tap during the wait for the server returns above.
    // Only a result of NotPaid clears it.
    isCollected = true;
    StartRoutine(Claim());
}

Routine Qor_InboxMessageCard::Claim() {
    const Ref<Qor_InboxPanelController> panel = Qor_InboxPanelController::instance;
    const Ref<Qor_InboxHandler> inbox = Qor_InboxHandler::instance;
    if (panel) {
        panel->ShowLoading();
        panel->messageNoDataHandler->CheckForEmptyCase(1, false);
    }
    // With no handler the claim counts as not paid, and so can be tried again.
    const InboxClaim claimed =
        inbox ? co_await inbox->MakeUserMessageRewardClaimed(Qor_CurrentUser::StoredId(), message.Id())
              : InboxClaim::NotPaid;
    OnDataUpdateOnServer(claimed);
}

// The claim pays as the server stores it, so that no second device or tap is paid again; this only shows it.
void Qor_InboxMessageCard::OnDataUpdateOnServer(InboxClaim result) {
    if (const Ref<Qor_InboxPanelController> panel = Qor_InboxPanelController::instance) panel->HideLoading();
    if (result == InboxClaim::NotPaid) {
        isCollected = false;
        return Qor_ToastMessageController::ShowToastMessage("Something Went Wrong ! Please Try Again Later !");
    }
    // Brings the card's own copy of the message in line with the stored one, which now holds this
    // claim.
    message.claimedBy.push_back(Qor_CurrentUser::StoredId());
    // Claimed on another of the player's games, which paid it: here it only shows so.
    if (result == InboxClaim::ClaimedElsewhere) return ChangeToClaimedState();
    // The button gives way to the stamp only when the animation ends; until then isCollected keeps
    // it from claiming again.
    Qor_BoosterBackPack::instance->PlayRewardCollectAnimation_New(
        Call(*this, &Qor_InboxMessageCard::OnAnimationOverAction), myrewardData, rewardImage->GetNode());
}

void Qor_InboxMessageCard::OnAnimationOverAction() {
    ShowNode(rewardClaimBtn, false);
    ShowNode(rewardClaimedImage, true);
    if (rewardClaimedImage) tween::PunchScale(rewardClaimedImage, 0.3f, 0.4f).OwnedBy(*this);
    rewardImage->material = Material::Grey();
}

// Goes by InboxPlatform, which on a developer's desktop is the platform being played. Any platform
// but these two opens nothing.
void Qor_InboxMessageCard::OnUpdateButtonClick() {
    const Platform platform = InboxPlatform();
    if (platform == Platform::Android) SystemUi::OpenUrl(SettingPanelLinks::AndroidStoreLink());
    if (platform == Platform::iOS) SystemUi::OpenUrl(SettingPanelLinks::IOSStoreLink());
}

}  // namespace dm
