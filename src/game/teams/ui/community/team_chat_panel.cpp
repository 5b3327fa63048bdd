/*
 * Takes what the player types, picks or asks for in the team chat, checks it and posts it. Typed
 * text from the field, the send button and the device's keyboard meets in SendMessageBtnClick;
 * stickers and requests for lives have their own checks, and all of them post through
 * GenerateMessage. Posting finishes later, so a caller that changed something beforehand passes an
 * action that puts it back on refusal. The countdown ticks through SetTimer and shares
 * isHeartBtnOn with the bar swap, which redraws the ask button from it.
 */
#include "game/teams/ui/community/team_chat_panel.hpp"

#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text_field.hpp"
#include "game/backend/time/server_time.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/online_texts.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/chat/team_chat.hpp"
#include "game/teams/data/lives/lives_mail.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/teams/ui/chat/chat_list.hpp"
#include "game/teams/ui/community/chat_popup.hpp"
#include "game/teams/ui/community/community_hub.hpp"
#include "game/teams/ui/community/heart_ask.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/device/system_ui.hpp"

namespace dm {
namespace {

constexpr float BarFade = 0.2f;
constexpr int KeyboardLimit = 500;
constexpr auto NotAMember = "Please refresh, You are not a member of this team";
constexpr auto TimerKey = TeamChatModuleCommonStringKeys::AskHeart_Timer;

void Toast(std::string_view text) {
    Qor_ToastMessageController::ShowToastMessage(text);
}

using Qor_GameUtilities::RefusedOffline;

/// The time that a countdown trusts.
DateTime TrustedNow() {
    const Ref<Qor_ServerTimeCheckController> server = Qor_ServerTimeCheckController::instance;
    // Without a server time controller the device's clock is used.
    return server ? server->GetServerDateTime() : Qor_GameUtilities::Now();
}

bool IsTimeMismatched() {
    const Ref<Qor_ServerTimeCheckController> server = Qor_ServerTimeCheckController::instance;
    // False also while the server time has not been checked, so a caller that needs a checked time
    // must test for that itself, as AskHeartBtnClick does.
    return server && server->IsCheckedServerTime() && server->CheckTimeMisMatched();
}

void ShowNode(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace

// Walks the UTF-8 text by lead byte and copies the shorter characters. "Hi" followed by an emoji
// is 2 + 4 bytes: the two letters are kept, the last four bytes skipped, and the result is true.
bool RemoveSurrogates(std::string& text) {
    // A character outside the plane is the only one that takes four bytes.
    std::string kept;
    kept.reserve(text.size());
    bool removed = false;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // A stray continuation byte, 0x80 to 0xbf, falls through to length 1 and is kept, so the
        // loop moves on whatever the input. A sequence cut off at the end is kept as far as it
        // goes, since append stops at the end of the text.
        const size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
        if (length == 4)
            removed = true;
        else
            kept.append(text, i, length);
        i += length;
    }
    text = std::move(kept);
    return removed;
}

void Qor_ChatTeamPanel::Awake() {
    // The first panel wins: a later one destroys its own node and leaves THIS alone.
    if (THIS && THIS.Get() != this) {
        GetNode().Destroy();
        return;
    }
    THIS = this;
}

void Qor_ChatTeamPanel::OnDestroy() {
    // A duplicate that Awake turned away is destroyed too, and must not clear the first panel's
    // registration.
    if (THIS.Get() == this) THIS = nullptr;
}

void Qor_ChatTeamPanel::Initilized() {
    // Set first, because SetTimer and SetButtonsEvents return early without it.
    isInitilized = true;
    SetTimer();
    SetButtonsEvents();
}

void Qor_ChatTeamPanel::SetButtonsEvents() {
    if (!isInitilized) return;
    if (ChatMessage_inp) {
        // Removed before it is added, so calling this again does not make one submit send twice.
        ChatMessage_inp->onSubmit.RemoveAll(*this);
        ChatMessage_inp->onSubmit.Add(*this, [this](const std::string& text) { SendMessageBtnClick(text); });
    }
    Bottombar2Close();
}

void Qor_ChatTeamPanel::ChatPanelActive() {
    if (Qor_GameUtilities::IsLoggedIn()) StartRoutine(Opening());
}

Routine Qor_ChatTeamPanel::Opening() {
    co_await Seconds(0.1f);
    Bottombar2Close();
    Show();
    ScrollToNewest();
}

void Qor_ChatTeamPanel::Show() {
    if (!isInitilized || !Qor_GameUtilities::IsLoggedIn()) return;
    Bottombar2Close();
    if (!Qor_APIHandler::IsLoadedUsersAndTeams()) return;
    const auto& history = Qor_TeamChatHistory::CurrentTeamChatHistoryData;
    // Equal, non-empty counts are taken as current: 40 messages against a history of 40 returns
    // here, 41 against 40 listens again. An empty history always goes on to listen.
    if (!history.empty() && Qor_CurrentTeam_ChatManager::GetChatMessageData().size() == history.size()) return;
    if (const TeamRecord team = Qor_TeamManager::GetTeamDetails(Qor_CurrentUser::User()->TeamID))
        Qor_CurrentTeam_ChatManager::ListenMyTeamChat(team->TeamID);
    else
        Toast("Please wait!");
}

void SwapChatBars(Component& owner, const Ref<Node>& hide, const Ref<Node>& show, Action shown) {
    if (!hide || !show) return;
    const Ref<CanvasGroup> hideFade = hide->Get<CanvasGroup>(), showFade = show->Get<CanvasGroup>();
    if (!hideFade || !showFade) {
        // With no groups to fade, the change is made at once and no tween starts.
        hide->SetActive(false);
        show->SetActive(true);
        return;
    }
    // Both bars stay active during the fades; the old one is switched off when its own fade ends.
    hide->SetActive(true);
    show->SetActive(true);
    // Keeps a half-faded bar from taking taps until the fade below completes.
    showFade->interactable = false;
    tween::Fade(hideFade, 0, BarFade).OwnedBy(owner).OnComplete([hide] {
        // Checked again because the node may be gone by the time the fade ends.
        if (hide) hide->SetActive(false);
    });
    tween::Fade(showFade, 1, BarFade).OwnedBy(owner).OnComplete([showFade, shown] {
        if (showFade) showFade->interactable = true;
        if (shown) shown();
    });
}

void Qor_ChatTeamPanel::BottomBarCloseToggle(const Ref<Node>& hide, const Ref<Node>& show) {
    if (!isInitilized) return;
    // The ask button is redrawn one more BarFade after the fade in has finished, about 0.4 seconds
    // after the swap began.
    SwapChatBars(*this, hide, show, [this] { Invoke(BarFade, Call(*this, &Qor_ChatTeamPanel::SetAskHeartBtn)); });
}

void Qor_ChatTeamPanel::Bottombar1Close() {
    BottomBarCloseToggle(bottombar1, bottombar2);
}

void Qor_ChatTeamPanel::Bottombar2Close() {
    BottomBarCloseToggle(bottombar2, bottombar1);
}

void Qor_ChatTeamPanel::SetAskHeartBtn() {
    if (!isInitilized) return;
    // Shows either the button or the countdown, never both, whatever state the bar was left in.
    if (AskHeartBtn) AskHeartBtn->SetActive(isHeartBtnOn);
    ShowNode(WaitAskHeartBtn, !isHeartBtnOn);
}

void Qor_ChatTeamPanel::SendBtnClick() {
    SendMessageBtnClick(ChatMessage_inp ? ChatMessage_inp->GetText() : std::string());
}

UserRecord Qor_ChatTeamPanel::TakeCachedPlayer() {
    const UserRecord cached = Qor_AllUsers::GetUserDetail(SPrefs::GetString("UserUniqueIDForDataSave"));
    // Changes the current user as well as returning the record; with no cached record the current
    // user stays as it was.
    if (cached) Qor_CurrentUser::SetCurrentUser(cached);
    return cached;
}

bool Qor_ChatTeamPanel::CheckIsMember(const Qor_LBUserDetail& user) {
    if (!IsBlank(user.TeamID)) return true;
    if (const auto hub = Qor_CommunityPopupCotroller::THIS) hub->CreateButtonClick();
    Toast(NotAMember);
    return false;
}

bool Qor_ChatTeamPanel::SendMessageBtnClick(std::string text) {
    // A second tap before the sent text has left the field would send it again.
    if (!isInitilized || !ChatMessage_inp || flushing_) return false;
    const UserRecord user = Qor_CurrentUser::User();
    if (!CheckIsMember(*user) || RefusedOffline()) return false;
    // Text that came from outside the field is put into it first, so a refusal further down leaves
    // it there to edit. Blank text leaves the field's own content to be judged.
    if (!IsBlank(text)) ChatMessage_inp->SetText(text);
    std::string message = ChatMessage_inp->GetText();
    if (RemoveSurrogates(message)) {
        Toast("Invalid Characters!");
        // The cleaned text goes back into the field and nothing is posted, so the player sees what
        // is left and may send it again.
        ChatMessage_inp->SetText(message);
        return false;
    }
    if (message.empty()) {
        Toast("Please Enter Message!");
        return false;
    }
    // Catches a message made of spaces alone, which the empty check lets through.
    if (IsBlank(message)) {
        Toast("Invalid Characters!");
        return false;
    }
    Bottombar2Close();
    // Blocks another send until the field is emptied 0.3 seconds later, by which time the typing
    // bar's 0.2 second fade is over. The flush is scheduled before posting, so that even an
    // immediate refusal can cancel it by name.
    flushing_ = true;
    Invoke(
        0.3f,
        [this] {
            flushing_ = false;
            if (isInitilized && ChatMessage_inp) ChatMessage_inp->SetText({});
        },
        "FlushField");
    // A line that was not posted comes back to the field, unless the player has typed another since.
    GenerateMessage(*user, MessageType::ChatType, Qor_GameUtilities::Now().UnixSeconds(), message, [this, message] {
        // A refusal within 0.3 seconds cancels the flush, and the field still holds the message. A
        // later one finds the field empty and writes the message back.
        CancelInvoke("FlushField");
        flushing_ = false;
        if (isInitilized && ChatMessage_inp && ChatMessage_inp->GetText().empty()) ChatMessage_inp->SetText(message);
    });
    Invoke(1, Call(*this, &Qor_ChatTeamPanel::ScrollToNewest));
    return true;
}

void Qor_ChatTeamPanel::StickerBtnClick() {
    if (!isInitilized || RefusedOffline()) return;
    if (!Qor_GameUtilities::IsLoggedIn()) {
        Toast(online_texts::SignedOut);
        return;
    }
    if (IsTimeMismatched()) {
        Toast("Please Check Your Device DateTime!");
        return;
    }
    // The sticker and chat buttons check the cached record, while typed messages and requests for
    // lives use the current user.
    const UserRecord user = TakeCachedPlayer();
    if (!user) {
        Toast("Try Again!");
        return;
    }
    if (CheckIsMember(*user)) Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::Qor_ChooseStickerPopup, false);
}

void Qor_ChatTeamPanel::SelectedEmojiSticker(int index) {
    if (!isInitilized || RefusedOffline()) return;
    const UserRecord user = TakeCachedPlayer();
    if (!user || !CheckIsMember(*user)) return;
    // A sticker travels as its number in text: index 4 is posted as "4".
    GenerateMessage(*user, MessageType::EmojiType, Qor_GameUtilities::Now().UnixSeconds(), std::to_string(index));
    Invoke(1, Call(*this, &Qor_ChatTeamPanel::ScrollToNewest));
}

void Qor_ChatTeamPanel::AskHeartBtnClick() {
    // A second tap before the button has gone asks nothing more.
    if (!isInitilized || !isHeartBtnOn || RefusedOffline()) return;
    const Ref<Qor_ServerTimeCheckController> server = Qor_ServerTimeCheckController::instance;
    // The countdown needs a checked time, so a tap before the check starts a fetch and asks the
    // player to wait. Without a controller the request goes on by the device's clock.
    if (server && !server->IsCheckedServerTime()) {
        server->FetchServerTime();
        Toast("Please wait!");
        return;
    }
    if (IsTimeMismatched()) {
        Toast("Please Check Your Device DateTime!");
        return;
    }
    if (!Qor_GameUtilities::IsLoggedIn()) {
        Toast(online_texts::SignedOut);
        return;
    }
    const UserRecord user = Qor_CurrentUser::User();
    if (!CheckIsMember(*user)) return;
    if (Qor_LifeReqSendGetFunctionality::GetLivesDocDataCount() > LivesMailLimit) {
        Toast("Your MailBox been Already Full!");
        return;
    }
    // Read before ResetTimer overwrites it; "0" stands in when nothing was stored.
    const std::string before = SPrefs::GetString(TimerKey, "0");
    ResetTimer();
    // The wait follows a request that the team can see: one that was not posted leaves the button free again.
    GenerateMessage(*user, MessageType::RequestingHeartType, Qor_GameUtilities::Now().UnixSeconds(),
        Qor_ChatHandler::SetHeartCountIntoStringFormat(0, 5), [this, before, asked = SPrefs::GetString(TimerKey)] {
            // `asked` is the value ResetTimer has just stored. If the stored value differs by now,
            // another write has replaced this request's timer, and rolling back would undo that
            // one.
            if (SPrefs::GetString(TimerKey) != asked) return;
            SPrefs::SetString(TimerKey, before);
            Qor_UserManager::UpdatedUserIfRequire(false);
            // Works out the button and the countdown again from the restored value.
            SetTimer();
        });
    Invoke(1, Call(*this, &Qor_ChatTeamPanel::ScrollToNewest));
}

void Qor_ChatTeamPanel::GenerateMessage(
    const Qor_LBUserDetail& user, MessageType type, int64_t unixSeconds, std::string text, Action refused) {
    const ChatMessage message{user.ID, user.DisplayName, user.TeamID, unixSeconds, type, std::move(text)};
    // The reply comes later and is tied to this panel. The message is built beforehand with its
    // own copy of the text, and `refused` moves into the callback.
    Qor_Team_Chat_Operations::PostMessage(message).Then(*this, [refused = std::move(refused)](const Task<bool>& sent) {
        // A task that failed and one that finished with false are treated alike: the player is
        // told and `refused` runs if set.
        if (sent.Succeeded() && sent.Result()) return;
        Toast(online_texts::NotSent);
        CallIfSet(refused);
    });
    isGoToBottom = true;
    Qor_CurrentTeam_ChatManager::onTeamPanelChatModified();
}

// Whichever of the team's chats she sent from, the popup's or the page's, shows what she sent.
void Qor_ChatTeamPanel::ScrollToNewest() {
    Qor_CurrentTeam_ChatManager::onNewMsgAddUpdate();
    if (chatList) chatList->MoveToLastData();
    const Ref<Qor_ChatPopup> popup = Qor_ChatPopup::THIS;
    // A popup that is hidden, itself or through a parent, is left where it is.
    if (popup && popup->chatList && popup->GetNode().IsActiveInHierarchy()) popup->chatList->MoveToLastData();
}

void Qor_ChatTeamPanel::OpenTouchKeyBoard() {
    if (CheckStaff_STORE::Check_Staff_PC()) {
        ChatButtonAction();
        return;
    }
    // Sets the flag and tests its old value in one step, so taps while the keyboard is open do not
    // open another.
    if (std::exchange(isKeyBoardOpen, true)) return;
    StartRoutine(AskKeyboard(++keyboardAsk_));
}

Routine Qor_ChatTeamPanel::AskKeyboard(int ask) {
    const SystemUi::KeyboardResult result = co_await SystemUi::OpenKeyboard({}, KeyboardLimit);
    // A result counts only for the latest ask. If ask 1 is open and CloseChatKeyboard raises the
    // number to 2, the late result of 1 is dropped here and leaves the flag of a newer keyboard
    // alone.
    if (ask != keyboardAsk_) co_return;
    isKeyBoardOpen = false;
    // Confirmed text is sent; a cancelled or empty entry is only remembered.
    if (result.done && !result.text.empty())
        SendMessageBtnClick(result.text);
    else
        oldString = result.text;
}

void Qor_ChatTeamPanel::CloseChatKeyboard() {
    // Raising the number disowns the waiting routine, and clearing the flag lets a new keyboard
    // open right away.
    ++keyboardAsk_;
    isKeyBoardOpen = false;
}

void Qor_ChatTeamPanel::ChatButtonAction() {
    if (!isInitilized || RefusedOffline()) return;
    if (!Qor_GameUtilities::IsLoggedIn()) {
        Toast(online_texts::SignedOut);
        return;
    }
    const UserRecord user = TakeCachedPlayer();
    if (!user || !CheckIsMember(*user)) return;
    Bottombar1Close();
}

bool Qor_ChatTeamPanel::CheckTimer() const {
    return HeartAsk::IsFree(TrustedNow(), TimerKey);
}

void Qor_ChatTeamPanel::SetHeartAvailable() {
    isHeartBtnOn = true;
    if (AskHeartBtn) {
        AskHeartBtn->SetActive(true);
        AskHeartBtn->SetInteractable(true);
    }
    ShowNode(WaitAskHeartBtn, false);
}

void Qor_ChatTeamPanel::SetTimer() {
    if (!isInitilized) return;
    // Drops the pending tick, so a direct call, as from ResetTimer, replaces the running countdown
    // and does not start a second one beside it.
    CancelInvoke("SetTimer");
    if (CheckTimer()) {
        SetHeartAvailable();
        return;
    }
    isHeartBtnOn = false;
    const TimeSpan remaining = HeartAsk::Remaining(TrustedNow(), TimerKey);
    if (AskHeartTimertext) AskHeartTimertext->SetText(HeartAsk::Format(remaining));
    // The text shows whole steps of a second, so less than one second left, say 0.4, frees the
    // button now and schedules no further tick.
    if (remaining.ticks < TimeSpan::TicksPerSecond) {
        SetHeartAvailable();
        return;
    }
    Invoke(1, Call(*this, &Qor_ChatTeamPanel::SetTimer), "SetTimer");
}

void Qor_ChatTeamPanel::ResetTimer() {
    if (!isInitilized) return;
    // Stored before SetTimer runs, which reads this key to decide whether the button is free.
    HeartAsk::Store(TrustedNow(), TimerKey);
    isHeartBtnOn = false;
    if (AskHeartBtn) {
        AskHeartBtn->SetActive(false);
        AskHeartBtn->SetInteractable(false);
    }
    ShowNode(WaitAskHeartBtn, true);
    Qor_UserManager::UpdatedUserIfRequire(false);
    SetTimer();
}

}  // namespace dm
