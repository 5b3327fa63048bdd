/*
 * Runs the private chat between the player and one playmate: opens it from a friendship or a
 * friend's id, keeps its own copy of that friendship, and posts text, stickers and heart requests
 * through the friends manager. OpenWith ends in OnOpenPopUp at once or, by way of the awaited id,
 * when the manager next announces a change. Typed text comes from the field's submit or the device
 * keyboard, and both put it into messageToSend before they call OnSend_ChatMessage. Without the
 * open copy nothing is sent or marked as read. The wait for the next heart request is worked out
 * from a stored time, so it outlasts the popup.
 */
#include "game/social/playmates/playmate_chat_popup.hpp"

#include "base/parse.hpp"
#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text_field.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/online_texts.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/events/framework/timers/base_timer.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/records/chat_message.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/teams/ui/chat/chat_list.hpp"
#include "game/teams/ui/community/sticker_picker.hpp"
#include "game/teams/ui/community/team_chat_panel.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/device/system_ui.hpp"

namespace dm {
namespace {

constexpr int KeyboardLimit = 500;
// A tap at 100 s opens the chat on a change heard up to 105 s; the first change after that drops
// it.
constexpr float AwaitedSeconds = 5;

void Toast(std::string_view text) {
    Qor_ToastMessageController::ShowToastMessage(text);
}

}  // namespace

Qor_GameFriendChatPopUpController::Qor_GameFriendChatPopUpController() = default;
Qor_GameFriendChatPopUpController::~Qor_GameFriendChatPopUpController() = default;

void Qor_GameFriendChatPopUpController::Awake() {
    Instance = this;
    // The handler raises a flag and LateUpdate does the work, so several changes within a frame
    // cost one refresh of the title.
    playmate_.changed.Add(*this, [this] { playmateChanged_ = true; });
}

void Qor_GameFriendChatPopUpController::LateUpdate() {
    // While the popup is hidden the flag stays raised. OnOpenPopUp lowers it, since it has just
    // written the title itself.
    if (!playmateChanged_ || !detector || !detector->GetNode().IsActiveSelf()) return;
    playmateChanged_ = false;
    if (playmate_.State() != LiveState::Ready) return;
    gameFriendUser = playmate_.At(0);
    if (titleText) titleText->SetPlain(gameFriendUser->DisplayName);
}

void Qor_GameFriendChatPopUpController::OnDestroy() {
    // Another instance may have registered itself since; its entry must survive the end of this
    // one.
    if (Instance.Get() == this) Instance = nullptr;
}

void Qor_GameFriendChatPopUpController::Start() {
    if (!inputField) return;
    // Takes off this component's earlier handlers first, so that one submit means one send.
    inputField->onSubmit.RemoveAll(*this);
    inputField->onSubmit.Add(*this, [this](const std::string& text) {
        messageToSend = text;
        OnSend_ChatMessage();
    });
}

void Qor_GameFriendChatPopUpController::OnEnable() {
    Qor_GameFriendsManager::onGameFriendshipDataChanged.Add(
        *this, &Qor_GameFriendChatPopUpController::OnFriendshipChanged);
    Qor_GameFriendsManager::onGameFriendshipDataRemoved.Add(
        *this, &Qor_GameFriendChatPopUpController::OnFriendshipRemoved);
}

void Qor_GameFriendChatPopUpController::OnDisable() {
    Qor_GameFriendsManager::onGameFriendshipDataChanged.RemoveAll(*this);
    Qor_GameFriendsManager::onGameFriendshipDataRemoved.RemoveAll(*this);
}

std::string Qor_GameFriendChatPopUpController::OpenFriendshipId() const {
    return currentChatPopUpGameFriendshipData ? currentChatPopUpGameFriendshipData->friendshipUniqueID : "";
}

// True does not mean that the chat is showing: it may still be awaited. False tells the caller
// that the two are no friends, and the ranked rows then send a friend request instead.
bool Qor_GameFriendChatPopUpController::OpenWith(const std::string& friendId) {
    const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
    if (!service) return false;
    if (const GameFriendshipData* friendship = service->GetGameFriendshipDataWithUser(friendId)) {
        OnOpenPopUp(*friendship);
        return true;
    }
    if (!service->IsUserFriend(friendId)) return false;
    // The list of friends is read before their friendships are: a tap in between is kept, not lost.
    awaitedFriend_ = friendId;
    awaitedUntil_ = Time::Now() + AwaitedSeconds;
    return true;
}

void Qor_GameFriendChatPopUpController::OnOpenPopUp(const GameFriendshipData& friendship) {
    // Opening a chat ends the wait, so a friend tapped earlier cannot replace this chat later.
    awaitedFriend_.clear();
    currentChatPopUpGameFriendshipData = friendship;
    const std::string me = Qor_CurrentUser::User()->ID;
    // The friendship lists both players, so the playmate is the first id that is not the player's
    // own: for "a" and "b", with the player being "a", it is "b".
    const auto friendId = std::ranges::find_if(friendship.friendIds, [&](const std::string& id) { return id != me; });
    if (friendId == friendship.friendIds.end() || !Qor_AllUsers::Users.contains(*friendId)) return;
    const UserRecord user = Qor_AllUsers::GetUserDetail(*friendId);
    if (!user) return Toast("Something Went Wrong ! Please Try Again Later !");
    gameFriendUser = user;
    if (titleText) titleText->SetPlain(user->DisplayName);
    // Shown as the cache holds it now; the title changes with the record from here on.
    playmate_.Follow(user->ID);
    playmate_.State();
    playmateChanged_ = false;
    if (detector) detector->GetNode().SetActive(true);
    if (bottombar1) bottombar1->SetActive(true);
    if (bottombar2) bottombar2->SetActive(false);
    SetRequestTimerUI();
    if (chat) {
        // One popup serves one playmate after another, so the list's query has to be told that its
        // messages are out of date. The cast gives null for a missing query or one of another
        // kind, and both are passed over.
        if (auto* messages = dynamic_cast<PlaymateChatQuery*>(chat->Messages())) messages->Invalidate();
    }
    MarkRead();
}

void Qor_GameFriendChatPopUpController::OnClosePopUp() {
    awaitedFriend_.clear();
    currentChatPopUpGameFriendshipData.reset();
    if (detector) detector->GetNode().SetActive(false);
}

// The unread count of the playmate's row goes with what the player has seen here. It is stored, so that the next
// change of the friendship, which brings the stored record, does not count the same messages again.
void Qor_GameFriendChatPopUpController::MarkRead() {
    const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
    if (!service || !currentChatPopUpGameFriendshipData) return;
    const std::string me = Qor_CurrentUser::User()->ID;
    const GameFriendshipData& open = *currentChatPopUpGameFriendshipData;
    // With nothing unread there is no write and no event.
    if (open.gameFriendChatDatas.empty() || open.GetNewMessagesCount(me) == 0) return;
    service->UpdateGameFriendshipDataWithGameFriendshipId(open.friendshipUniqueID,
        [me](GameFriendshipData& friendship) { friendship.OnGameFriendsShipDataChatVisited(me); });
    // The playmates' rows listen to this event and count their unread messages again.
    Qor_GameFriendsManager::RaiseOnGameFriendshipDataChaged();
}

void Qor_GameFriendChatPopUpController::OnFriendshipChanged() {
    const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
    if (service && !awaitedFriend_.empty()) {
        const GameFriendshipData* heard = service->GetGameFriendshipDataWithUser(awaitedFriend_);
        // No timer watches the deadline. It is tested when a change is heard, and clearing the id
        // here also keeps the next line from opening a chat the player no longer expects.
        if (Time::Now() > awaitedUntil_) awaitedFriend_.clear();
        if (heard && !awaitedFriend_.empty()) return OnOpenPopUp(*heard);
    }
    if (!service || !currentChatPopUpGameFriendshipData || !detector || !detector->GetNode().IsActiveInHierarchy())
        return;
    const GameFriendshipData* fresh = service->GetGameFriendshipDataWithFriendShipId(OpenFriendshipId());
    // Sizes are compared, so a change that brings no message stops here. With 12 messages held, a
    // fresh record of 12 does nothing, while one of 13 replaces the copy and is marked as read.
    if (!fresh || fresh->gameFriendChatDatas.size() == currentChatPopUpGameFriendshipData->gameFriendChatDatas.size())
        return;
    // Has to come before MarkRead, which works on this copy and raises the event that leads back
    // here: with the old copy the sizes would still differ.
    currentChatPopUpGameFriendshipData = *fresh;
    MarkRead();
}

// Is handed no friendship, so it closes the chat whichever one was removed, and ends a wait as
// well.
void Qor_GameFriendChatPopUpController::OnFriendshipRemoved() {
    OnClosePopUp();
}

// Text, stickers and heart requests all leave through here, with the MessageType as a number and
// the content as text: the sticker with index 7 goes out as "7".
void Qor_GameFriendChatPopUpController::Send(int type, std::string text) {
    const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
    if (!service || !currentChatPopUpGameFriendshipData) return;
    service->SendChatToGameFriend({Qor_CurrentUser::User()->ID, type, std::move(text)}, OpenFriendshipId());
    // She is taken to the newest, where her message comes once it is stored.
    if (chat && chat->scroll) chat->scroll->MoveToLastData();
}

// Sends nothing itself: it swaps the first bar for the second, and the message follows through
// OnSend_ChatMessage.
void Qor_GameFriendChatPopUpController::OnButtonClick_SendMessage() {
    Qor_DebugFile::DebugNormalMsg("ChatBtnClick");
    if (Qor_GameUtilities::IsInternetOff()) return Toast(online_texts::Offline);
    Bottombar1Close();
}

void Qor_GameFriendChatPopUpController::OnSend_ChatMessage() {
    // Used once: a text that the keyboard or the field handed over must not be sent again with a later send.
    const std::string handed = std::exchange(messageToSend, {});
    // A second tap before the bar has gone sends nothing more.
    if (!inputField || sending_) return;
    // Handed text goes into the field if anything is left after trimming; otherwise what the field
    // already holds is used. The trimmed text is a view into `handed`, which therefore has to
    // outlive it.
    const std::string_view trimmed = TrimEnd(handed);
    if (!trimmed.empty()) inputField->SetText(std::string(trimmed));
    std::string text = inputField->GetText();
    // Cleans the text in place and tells whether anything was taken out. The cleaned text goes
    // back into the field, and the player decides whether to send it.
    if (RemoveSurrogates(text)) {
        Toast("Invalid Characters!");
        inputField->SetText(text);
        return;
    }
    // An empty field and one with nothing but blanks are both refused, with different words.
    if (TrimEnd(text).empty()) return Toast(text.empty() ? "Please Enter Message!" : "Invalid Characters!");
    Bottombar2Close();
    // What playmates say to each other stays out of the log that is always written.
    Qor_DebugFile::DebugNormalMsg("Send Message : " + text);
    Send(static_cast<int>(MessageType::ChatType), std::move(text));
    // Set after the refusals above, so a corrected text can be sent at once; an accepted one holds
    // the next back for 0.3 s.
    sending_ = true;
    Invoke(0.3f, [this] { sending_ = false; });
}

void Qor_GameFriendChatPopUpController::OnButtonClick_Sticker() {
    if (Qor_GameUtilities::IsInternetOff()) return Toast(online_texts::Offline);
    const Ref<Qor_PopupManager> router = Qor_PopupManager::THIS;
    if (!router) return;
    router->WhichPopupOn(SelectPopup::Qor_ChooseStickerPopup, false);
    // The chosen index comes back through this callback, which tests the connection again, as it
    // may drop while the player is choosing.
    if (const Ref<Qor_ChooseStickerPopup> picker = Qor_ChooseStickerPopup::THIS)
        picker->InitOnSelectedEmojiAction(Call(*this, &Qor_GameFriendChatPopUpController::SelectedEmojiSticker));
}

void Qor_GameFriendChatPopUpController::SelectedEmojiSticker(int index) {
    if (Qor_GameUtilities::IsInternetOff()) return Toast(online_texts::Offline);
    Send(static_cast<int>(MessageType::EmojiType), std::to_string(index));
}

void Qor_GameFriendChatPopUpController::OnButtonClick_RequestLifeFromGameFriend() {
    // SetRequestTimerUI hides this node while a wait runs, so a hidden node refuses the request.
    if (!currentChatPopUpGameFriendshipData || (requestLifeParent && !requestLifeParent->IsActiveSelf())) return;
    Send(static_cast<int>(MessageType::RequestingHeartType), Qor_ChatHandler::SetHeartCountIntoStringFormat(0, 1));
    // The start of the wait is stored before SetRequestTimerUI reads it back; the other way round
    // the button would stay available.
    SPrefs::SetString(
        TeamChatModuleCommonStringKeys::AskHeart_TimerPrivateChat, std::to_string(Qor_GameUtilities::Now().ticks));
    SetRequestTimerUI();
    Qor_UserManager::UpdatedUserIfRequire(false);
}

// Shows either the request button or the countdown. With a rest of 30 minutes and a request at
// 12:00, a call at 12:10 counts down 20 minutes, and a call at 12:30 brings the button back.
void Qor_GameFriendChatPopUpController::SetRequestTimerUI() {
    // The old timer is ended before another is made, so that two do not write to the same text.
    if (heartRequestTimer) heartRequestTimer->Dispose();
    heartRequestTimer.reset();
    // A missing or unreadable time gives -1, and the one in the player's record is used instead. 0
    // means that no wait runs.
    int64_t ticks =
        ParseLong(SPrefs::GetString(TeamChatModuleCommonStringKeys::AskHeart_TimerPrivateChat, "-1")).value_or(-1);
    if (ticks < 0) ticks = Qor_CurrentUser::User()->PlaymateLifetime;
    const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
    const float rest = service ? service->gameFriendsManagerData.heartRequestRestTimeInMinutes : 0;
    // One later than a wait from now, which no clock that ran behind a while explains, counts as none: it would hold
    // the next request for ever.
    const DateTime now = Qor_GameUtilities::Now();
    // With a rest of 30 minutes, a start 31 minutes ahead of now is dropped, while one 10 minutes
    // ahead is kept and ends in 40.
    if (ticks > 0 && ticks - now.ticks > TimeSpan::FromMinutes(rest).ticks) ticks = 0;
    bool available = true;
    if (ticks > 0) {
        const DateTime end = DateTime{ticks}.AddMinutes(rest);
        available = end <= now;
        if (!available) {
            heartRequestTimer =
                std::make_unique<Qor_BaseTimer>(*this, end - now, TimerTextStringType::DIGITAL_CLOCK_FORMAT);
            heartRequestTimer->RegisterTimerCall(*this, [this](const std::string& text) {
                if (requestLifeTimerText) requestLifeTimerText->SetPlain(text);
            });
            // Put off through Invoke, because SetRequestTimerUI destroys this timer, which must
            // not happen while the timer is still running its own callback.
            heartRequestTimer->RegisterTimerOverCall(
                *this, [this] { Invoke(0, Call(*this, &Qor_GameFriendChatPopUpController::SetRequestTimerUI)); });
            // Written here so that the text does not show an older value until the timer first
            // calls.
            if (requestLifeTimerText) requestLifeTimerText->SetPlain(heartRequestTimer->GetRemainingTimeString());
        }
    }
    if (requestLifeParent) requestLifeParent->SetActive(available);
    if (requestLifeTimerParent) requestLifeTimerParent->SetActive(!available);
}

void Qor_GameFriendChatPopUpController::Bottombar1Close() {
    SwapChatBars(*this, bottombar1, bottombar2);
}

void Qor_GameFriendChatPopUpController::Bottombar2Close() {
    SwapChatBars(*this, bottombar2, bottombar1);
}

void Qor_GameFriendChatPopUpController::OpenTouchKeyBoard() {
    if (CheckStaff_STORE::Check_Staff_PC()) return OnButtonClick_SendMessage();
    // Sets the flag and reads its old value in one step: further taps ask for no second keyboard
    // until the answer lowers it.
    if (std::exchange(isKeyBoardOpen, true)) return;
    StartRoutine(AskKeyboard(++keyboardAsk_));
}

Routine Qor_GameFriendChatPopUpController::AskKeyboard(int ask) {
    const SystemUi::KeyboardResult result = co_await SystemUi::OpenKeyboard(oldString, KeyboardLimit);
    // An answer to an earlier ask is dropped and leaves the flag and the texts to the latest one.
    if (ask != keyboardAsk_) co_return;
    isKeyBoardOpen = false;
    if (result.done && !result.text.empty()) {
        messageToSend = result.text;
        OnSend_ChatMessage();
    } else {
        // A keyboard that was dismissed, or confirmed while empty, sends nothing; its text is
        // where the next one starts.
        oldString = result.text;
    }
}

}  // namespace dm
