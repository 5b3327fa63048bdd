/*
 * Runs the team chat popup: its chat and inbox sides, its two bottom bars, its header and the
 * countdown on asking for lives. Setting it up and showing it both go through the same three
 * steps: open the chat side, start the timer, load the team's chat. Messages, stickers and
 * requests for lives are handed to the team chat panel, and the popup only changes its own bars
 * and field afterwards. A second popup in the same file lets a leader clear the talk.
 */
#include "game/teams/ui/community/chat_popup.hpp"

#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_field.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/teams/data/chat/team_chat.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/ui/chat/chat_list.hpp"
#include "game/teams/ui/community/heart_ask.hpp"
#include "game/teams/ui/community/team_chat_panel.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

using Qor_GameUtilities::RefusedOffline;

void ShowNode(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void Qor_ChatPopup::Initilized() {
    THIS = this;
    Qor_PopupView::Initilized();
    if (ChatMessage_inp) {
        // The old handler goes first, so that a second set-up does not leave two of them and send
        // a submitted text twice.
        ChatMessage_inp->onSubmit.RemoveAll(*this);
        ChatMessage_inp->onSubmit.Add(*this, [this](const std::string& text) { SendMessageBtnClick(text); });
    }
    OpenChatPanel();
    SetTimer();
    LoadTeamChat();
}

void Qor_ChatPopup::OnEnable() {
    isShow = true;
    Qor_PopupView::OnEnable();
}

void Qor_ChatPopup::Show() {
    Qor_PopupView::Show();
    OpenChatPanel();
    SetTimer();
    LoadTeamChat();
}

void Qor_ChatPopup::UpdatePopup() {
    if (IsInitilized) LoadTeamChat();
}

void Qor_ChatPopup::SaveData() {
    if (IsInitilized && AskHeartTimertext)
        Qor_DebugFile::DebugNormalMsg("SaveChatPopupData:" + AskHeartTimertext->GetText());
}

// Does nothing offline or before login, which leaves the header and rows as they were. Otherwise
// it takes the team id from the player's record and fills the header from it.
void Qor_ChatPopup::LoadTeamChat() {
    if (Qor_InternetConnection::IsInternetOff() || !Qor_GameUtilities::IsLoggedIn()) return;
    // The player's record names the team. The stored id may lag behind it, or be missing on a device that did not
    // join, so it never overwrites the record: that record is shared with the cache, and a later upload would take the
    // player out of the team.
    const std::string teamId = Qor_CurrentUser::User()->TeamID;
    if (teamId != SPrefs::GetString(TeamChatModuleCommonStringKeys::CurrentUser_TeamID))
        Qor_DebugFile::DebugNormalMsg("The stored team id is not the record's: " + teamId);
    const bool isNewChat = CurrentTeamId.empty() || CurrentTeamId != teamId;
    if (isNewChat) CurrentTeamId = teamId;
    Qor_DebugFile::DebugNormalMsg("CurrentTeamID: " + CurrentTeamId + ",isNewChat:  " + (isNewChat ? "true" : "false"));
    // A player without a team ends up here with an empty id, as the id was just taken from the
    // record. The former team's rows are flushed and the header is not filled.
    if (CurrentTeamId.empty()) {
        Qor_CurrentTeam_ChatManager::FlusOldChatPanel();
        return;
    }
    // The name and badge are set only while the current team's record is the one of this chat, so
    // another team's record cannot lend them.
    if (const TeamRecord team = Qor_CurrentTeam::Team(); team->TeamID == CurrentTeamId) {
        if (teamName) teamName->SetPlain(team->TeamName);
        if (teamImage) teamImage->sprite = TeamModule().TeamIconList[team->TeamIcon];
    }
    // OnEnable sets isShow for one use: the first load with a list jumps to the newest line, and
    // later updates leave the reader where she is.
    if (isShow && chatList) {
        isShow = false;
        chatList->MoveToLastData();
    }
}

void Qor_ChatPopup::ShowSide(bool chat) {
    if (OpenChatBtn) OpenChatBtn->GetNode().Get<Image>()->sprite = chat ? select : unselect;
    if (OpenInboxBtn) OpenInboxBtn->GetNode().Get<Image>()->sprite = chat ? unselect : select;
    ShowNode(ChatParent, chat);
    ShowNode(InboxParent, !chat);
}

void Qor_ChatPopup::OpenChatPanel() {
    ShowSide(true);
    Bottombar2Close();
}

void Qor_ChatPopup::OpenInboxPanel() {
    ShowSide(false);
    ShowNode(bottombar1, false);
    ShowNode(bottombar2, false);
}

void Qor_ChatPopup::Bottombar1Close() {
    ShowNode(bottombar1, false);
    ShowNode(bottombar2, true);
}

// Going back to the button bar also redraws the pair for asking lives, since one of the two must
// be hidden.
void Qor_ChatPopup::Bottombar2Close() {
    ShowNode(bottombar2, false);
    ShowNode(bottombar1, true);
    SetAskHeartBtn();
}

void Qor_ChatPopup::SetAskHeartBtn() {
    if (AskHeartBtn) AskHeartBtn->SetActive(isHeartBtnOn);
    ShowNode(WaitAskHeartBtn, !isHeartBtnOn);
}

void Qor_ChatPopup::SendBtnClick() {
    SendMessageBtnClick(ChatMessage_inp ? ChatMessage_inp->GetText() : std::string());
}

// The panel checks and sends; the popup only hands its input over. A text that the panel refused stays in the popup,
// less the characters that it refused, to be sent again.
void Qor_ChatPopup::SendMessageBtnClick(const std::string& text) {
    const Ref<Qor_ChatTeamPanel> panel = Qor_ChatTeamPanel::THIS;
    if (RefusedOffline() || !panel || !ChatMessage_inp) return;
    std::string handed = text.empty() ? ChatMessage_inp->GetText() : text;
    if (!panel->SendMessageBtnClick(handed)) {
        RemoveSurrogates(handed);
        ChatMessage_inp->SetText(handed);
        return;
    }
    Bottombar2Close();
    // The clearing runs after this call has returned, so the field is checked again at that
    // moment.
    Invoke(0.3f, [this] {
        if (ChatMessage_inp) ChatMessage_inp->SetText({});
    });
}

void Qor_ChatPopup::StickerBtnClick() {
    if (RefusedOffline()) return;
    Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::Qor_ChooseStickerPopup, false);
}

void Qor_ChatPopup::SelectedEmojiSticker(int index) {
    Qor_DebugFile::DebugNormalMsg("Selected Emoji: " + std::to_string(index));
    if (const auto panel = Qor_ChatTeamPanel::THIS) panel->SelectedEmojiSticker(index);
}

void Qor_ChatPopup::AskHeartBtnClick() {
    const Ref<Qor_ChatTeamPanel> panel = Qor_ChatTeamPanel::THIS;
    if (RefusedOffline() || !panel) return;
    // The wait starts only if the panel sent the request.
    panel->AskHeartBtnClick();
    SetTimer();
}

// Runs itself again each second while the wait lasts. Set-up, showing and asking also call it, so
// the pending call is cancelled first; otherwise several chains would tick side by side.
void Qor_ChatPopup::SetTimer() {
    CancelInvoke("SetTimer");
    const auto key = TeamChatModuleCommonStringKeys::AskHeart_Timer;
    const DateTime now = Qor_GameUtilities::Now();
    const TimeSpan remaining = HeartAsk::Remaining(now, key);
    // Less than a second left counts as free. With 0.4 seconds to go the button is back at once;
    // with 1.2 the label is set and the next tick decides.
    isHeartBtnOn = HeartAsk::IsFree(now, key) || remaining.ticks < TimeSpan::TicksPerSecond;
    SetAskHeartBtn();
    if (isHeartBtnOn) return;
    if (AskHeartTimertext) AskHeartTimertext->SetText(HeartAsk::Format(remaining));
    Invoke(1, Call(*this, &Qor_ChatPopup::SetTimer), "SetTimer");
}

void Qor_ClearChatPopup::YesClick() {
    // IsClosing keeps a second tap during the closing from asking for the deletion again.
    if (IsClosing || RefusedOffline()) return;
    if (IsBlank(Qor_CurrentUser::User()->TeamID)) {
        Qor_ToastMessageController::ShowToastMessage("Please Check your team!");
        return;
    }
    // A member who is not the leader gets no message, and the popup stays open.
    if (!Qor_CurrentTeam::I_Am_TeamLeader()) return;
    Qor_CurrentTeam_ChatManager::DeleteChatTypeAllMessages();
    CloseClick();
}

}  // namespace dm
