/*
 * Turns what the player types, picks or asks for into messages and hands them to the chat room.
 * Submitted text from the field and from the device's keyboard meets in messageToSend, which
 * OnSend_ChatMessage checks before it calls Post; stickers and requests for lives go to Post
 * directly. Post reports a message that was not taken and runs the caller's undo. The wait between
 * requests is worked out from ticks stored under AskHeartKey, so a change to that key must be
 * followed by SetRequestTimerUI for the buttons to match.
 */
#include "game/social/global_chat/global_chat_panel.hpp"

#include "base/parse.hpp"
#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text_field.hpp"
#include "game/backend/time/server_time.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/online_texts.hpp"
#include "game/core/prefs.hpp"
#include "game/events/framework/timers/base_timer.hpp"
#include "game/social/global_chat/global_chat_manager.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/teams/ui/chat/chat_list.hpp"
#include "game/teams/ui/community/sticker_picker.hpp"
#include "game/teams/ui/community/team_chat_panel.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/device/device.hpp"
#include "services/device/system_ui.hpp"

namespace dm {
namespace {

void Toast(std::string_view text) {
    Qor_ToastMessageController::ShowToastMessage(text);
}

void ShowNode(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// The wait between two requests for lives, or 120 minutes while there is no room to read the
// setting from.
TimeSpan RestTime() {
    const Ref<Qor_GlobalChatManager> room = Qor_GlobalChatManager::Instance;
    return TimeSpan::FromMinutes(room ? room->settings.livesRequestRestTimeInMinutes : 120);
}

}  // namespace

Qor_GlobalChatUIPanel::Qor_GlobalChatUIPanel() = default;
// Defined here, where Qor_BaseTimer is a complete type: the header only declares it, and the
// unique_ptr to it could not be destroyed there.
Qor_GlobalChatUIPanel::~Qor_GlobalChatUIPanel() = default;

DateTime Qor_GlobalChatUIPanel::Now() {
    return Qor_GameUtilities::Now();
}

bool Qor_GlobalChatUIPanel::IsInitialized() const {
    const Ref<Qor_GlobalChatManager> room = Qor_GlobalChatManager::Instance;
    return room && room->isInitialized;
}

void Qor_GlobalChatUIPanel::Start() {
    if (input) {
        // Removed first, so that running Start again does not leave two handlers that post one
        // submission twice.
        input->onSubmit.RemoveAll(*this);
        input->onSubmit.Add(*this, [this](const std::string& text) {
            messageToSend = text;
            OnSend_ChatMessage();
        });
    }
    ShowButtons();
    SetRequestTimerUI();
}

void Qor_GlobalChatUIPanel::OnOpenPopUp() {
    ShowNode(bottombar2, false);
    ShowNode(bottombar1, true);
    // The bars are set outright here rather than swapped, so the opacity is put back to full as
    // well.
    if (const Ref<CanvasGroup> fade = bottombar1 ? bottombar1->Get<CanvasGroup>() : nullptr) fade->alpha = 1;
    if (const Ref<Qor_GlobalChatManager> room = Qor_GlobalChatManager::Instance) room->InitializeGlobalChatManager();
    if (chatList) chatList->MoveToLastData();
    SetRequestTimerUI();
}

// True also means that the room exists, which Post relies on to send anything.
bool Qor_GlobalChatUIPanel::MayPost() const {
    if (!IsInitialized()) return false;
    return Qor_GameUtilities::CanDoOnlineAction();
}

void Qor_GlobalChatUIPanel::ShowButtons() {
    SwapChatBars(*this, bottombar2, bottombar1);
}

void Qor_GlobalChatUIPanel::OnButtonClick_SendMessage() {
    if (!Qor_GameUtilities::CanDoOnlineAction()) return;
    SwapChatBars(*this, bottombar1, bottombar2);
}

void Qor_GlobalChatUIPanel::OpenTouchKeyBoard() {
    if (!MayPost()) return;
    const Platform platform = Device::Get().GetPlatform();
    // These cases type into the bar's own field, so no keyboard routine is started.
    if (CheckStaff_STORE::Check_Staff_PC() || platform == Platform::Editor) return OnButtonClick_SendMessage();
    // A tap while an earlier keyboard is still awaited does nothing.
    if (std::exchange(keyboardWatched_, true)) return;
    StartRoutine(AskKeyboard(++keyboardAsk_));
}

Routine Qor_GlobalChatUIPanel::AskKeyboard(int ask) {
    const SystemUi::KeyboardResult result = co_await SystemUi::OpenKeyboard({}, KeyboardLimit);
    // An answer counts only for the latest ask. If ask 1 is open when the panel closes, the number
    // becomes 2 and the next opening makes it 3; the late answer to 1 then neither posts nor
    // clears the flag that ask 3 has set.
    if (ask != keyboardAsk_) co_return;
    keyboardWatched_ = false;
    if (result.done && !result.text.empty()) {
        messageToSend = result.text;
        OnSend_ChatMessage();
    } else {
        oldString = result.text;
    }
}

void Qor_GlobalChatUIPanel::CloseChatKeyboard() {
    ++keyboardAsk_;
    keyboardWatched_ = false;
}

void Qor_GlobalChatUIPanel::OnSend_ChatMessage() {
    if (!MayPost() || !input) return;
    // Used once: an old text must not be posted again with the next send.
    if (!IsBlank(messageToSend)) input->SetText(std::exchange(messageToSend, {}));
    // A submission of mere spaces is dropped here, and what the field holds is sent instead.
    messageToSend.clear();
    std::string text = input->GetText();
    if (RemoveSurrogates(text)) {
        Toast("Invalid Characters!");
        // With nothing but blanks left, the search gives npos, and npos + 1 is 0, so the whole
        // text is erased. For "hi " it gives 1, and the erase from 2 leaves "hi". The player sees
        // the remainder and has to send it again.
        text.erase(text.find_last_not_of(" \t\r\n") + 1);
        input->SetText(text);
        return;
    }
    if (text.empty()) return Toast("Please Enter Message!");
    if (IsBlank(text)) return Toast("Invalid Characters!");
    ShowButtons();
    // A text that was not posted comes back to the field, unless the player has typed another since.
    input->SetText({});
    // The room gets the trimmed text, while the undo keeps the text as it was typed.
    Post(MessageType::ChatType, std::string(Trim(text)), [this, text] {
        if (input && input->GetText().empty()) input->SetText(text);
    });
}

void Qor_GlobalChatUIPanel::OnButtonClick_Sticker() {
    if (!MayPost()) return;
    const Ref<Qor_ServerTimeCheckController> server = Qor_ServerTimeCheckController::instance;
    // The clock is questioned only once the server's time has been checked; before that the picker
    // opens regardless.
    if (server && server->IsCheckedServerTime() && server->CheckTimeMisMatched())
        return Toast("Please Check Your Device DateTime!");
    const Ref<Qor_PopupManager> popups = Qor_PopupManager::THIS;
    if (!popups) return;
    popups->WhichPopupOn(SelectPopup::Qor_ChooseStickerPopup, false);
    // The picker is reached through its own instance, so the handler is attached when the popup is
    // open and not before.
    popups->WhenOpen(SelectPopup::Qor_ChooseStickerPopup, [self = Ref(this)] {
        if (const Ref<Qor_ChooseStickerPopup> picker = Qor_ChooseStickerPopup::THIS; picker && self)
            picker->InitOnSelectedEmojiAction([self](int index) {
                if (self) self->SelectedEmojiSticker(index);
            });
    });
}

void Qor_GlobalChatUIPanel::SelectedEmojiSticker(int index) {
    if (Qor_GameUtilities::RefusedOffline()) return;
    Post(MessageType::EmojiType, std::to_string(index));
}

void Qor_GlobalChatUIPanel::OnButtonClick_RequestLifeFromGameFriend() {
    // A second tap before the button has gone asks nothing more.
    if (!MayPost() || !CanRequestLife()) return;
    const std::string before = SPrefs::GetString(AskHeartKey, "0"), asked = std::to_string(Now().ticks);
    // The wait follows a request that others can see: one that was not posted leaves the button free again.
    SPrefs::SetString(AskHeartKey, asked);
    SetRequestTimerUI();
    Qor_UserManager::UpdatedUserIfRequire(false);
    Post(MessageType::RequestingHeartType,
        Qor_ChatHandler::SetHeartCountIntoStringFormat(0, Qor_GlobalChatManager::HeartsAsked), [this, before, asked] {
            // A different value means that a later request has been stored since, and its wait
            // must stay. Otherwise the earlier value returns; where the key was absent that is
            // "0", which LastRequest takes as no request without turning to the player's record.
            if (SPrefs::GetString(AskHeartKey) != asked) return;
            SPrefs::SetString(AskHeartKey, before);
            Qor_UserManager::UpdatedUserIfRequire(false);
            SetRequestTimerUI();
        });
}

// Without a room it returns at once, and `refused` does not run.
void Qor_GlobalChatUIPanel::Post(MessageType type, std::string text, Action refused) {
    const Ref<Qor_GlobalChatManager> room = Qor_GlobalChatManager::Instance;
    if (!room) return;
    room->OnSendGlobalChatMessage(room->NewMessage(type, std::move(text)))
        .Then(*this, [refused = std::move(refused)](const Task<bool>& sent) {
            // A task that failed and one that answered false are treated alike.
            if (sent.Succeeded() && sent.Result()) return;
            Toast(online_texts::NotSent);
            CallIfSet(refused);
        });
    if (chatList) chatList->MoveToLastData();
}

// A stored value that does not read as a number counts as no request, as does the record's when the key is absent, and
// one later than a wait from now, which no clock that ran behind a while explains: it would hold the next request for
// ever.
int64_t Qor_GlobalChatUIPanel::LastRequest() const {
    const std::string stored = SPrefs::GetString(AskHeartKey, "-1");
    int64_t ticks = ParseLong(stored).value_or(-1);
    // An absent key, unreadable text and a negative number all arrive here as less than 0 and give
    // way to the record. A stored "0" does not.
    if (ticks < 0) ticks = Qor_CurrentUser::User()->GlobalLifetime;
    // With a wait of 120 minutes, a request stamped 90 minutes ahead of the clock is still kept,
    // and one stamped 121 minutes ahead gives 0.
    return ticks > 0 && ticks - Now().ticks <= RestTime().ticks ? ticks : 0;
}

bool Qor_GlobalChatUIPanel::CanRequestLife() const {
    const int64_t last = LastRequest();
    return last == 0 || DateTime{last} + RestTime() <= Now();
}

void Qor_GlobalChatUIPanel::SetRequestTimerUI() {
    // The old countdown is stopped before a new one is made, so repeated calls leave at most one
    // running.
    if (countdown_) countdown_->Dispose();
    countdown_.reset();
    const int64_t last = LastRequest();
    bool available = true;
    if (last > 0) {
        // Asked 30 minutes ago with a wait of 120, 90 minutes remain. At exactly 0 the button is
        // available, which agrees with CanRequestLife.
        const TimeSpan remaining = DateTime{last} + RestTime() - Now();
        available = remaining.ticks <= 0;
        if (!available) {
            countdown_ = std::make_unique<Qor_BaseTimer>(*this, remaining, TimerTextStringType::DIGITAL_CLOCK_FORMAT);
            countdown_->RegisterTimerCall(*this, [this](const std::string& text) { SetRequestTimerText(text); });
            countdown_->RegisterTimerOverCall(*this, [this] { OnTimerOver(); });
            // Filled in now, so that the label does not wait for the timer's first call.
            SetRequestTimerText(countdown_->GetRemainingTimeString());
        }
    }
    ShowNode(requestLifeParent, available);
    ShowNode(requestLifeTimerParent, !available);
}

void Qor_GlobalChatUIPanel::SetRequestTimerText(const std::string& remaining) {
    if (requestLifeTimerText) requestLifeTimerText->SetPlain(remaining);
}

}  // namespace dm
