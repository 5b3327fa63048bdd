#include "game/teams/ui/chat/other_chat_rows.hpp"

#include <memory>
#include <optional>

#include "base/log.hpp"
#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "engine/ui/button.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_delegates.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/global_chat/global_chat_manager.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/ui/chat/chat_row_layout.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

/// The cached record, or a stranger's, with what is known of them.
UserRecord SenderRecord(const std::string& id) {
    if (UserRecord cached = Qor_AllUsers::GetUserDetail(id)) return cached;
    auto stranger = std::make_shared<Qor_LBUserDetail>();
    stranger->ID = id;
    stranger->DisplayName = Translate("Player");
    stranger->reachLevel = 4;
    stranger->AvtarPic = stranger->AvtarFrame = 1;
    return stranger;
}

/// Starts a row's binding: false, with the row hidden, unless `entry` is an `Entry`.
template <class Entry>
const Entry* BeginBinding(Qor_MainMessage& row, const ScrollEntry& entry) {
    row.canTurnOffMessage = false;
    const auto* data = dynamic_cast<const Entry*>(entry.get());
    if (!data) {
        row.canTurnOffMessage = true;
        row.GetNode().SetActive(false);
        return nullptr;
    }
    // These chats keep every message.
    if (row.chatDeleteButton) row.chatDeleteButton->SetInteractable(false);
    return data;
}

/// "Full" when the helpers that the row counts are all that its request asks for, else "Sent".
void LabelTheHelp(Qor_MainMessage& row, bool translated) {
    auto& other = row.HeartTypeBlock.LeftSide;
    const bool full = other.HeartCount >= Qor_ChatHandler::GetHeartCountFromStringFormat(row.msg).asked;
    const char* label = full ? "Full" : "Sent";
    if (translated)
        other.BtnLabel->SetTerm(label);
    else
        other.BtnLabel->SetPlain(label);
}

/// The answer to a help's write. A help written counts towards the quests now, so that one that failed and was given
/// again counts once. One that could not be written takes back the counts that its tap raised, and pays nothing.
void SettleHelp(const UserRecord& asker, bool stored) {
    if (stored) return Qor_GameDelegates::Raise_SendHeartHelp();
    LogWarning("A help for {} could not be written: it pays nothing", asker->ID);
    --Qor_CurrentUser::User()->Help;
    --asker->Request;
}

/// A help counted by its tap is settled once, by the answer to its write, whether or not the row that sent it is
/// still there to hear it: a list takes its rows away, which ends their routines. One that its row let go before it
/// was written is settled as not written.
class Settlement {
public:
    explicit Settlement(UserRecord asker) : asker_(std::move(asker)) {}
    ~Settlement() {
        if (asker_) SettleHelp(asker_, false);
    }
    Settlement(const Settlement&) = delete;
    Settlement& operator=(const Settlement&) = delete;

    /// By the answer to `written`, which `owner`, who outlives the row, hears; `stored` reads it.
    template <class T, class Stored>
    void By(const Task<T>& written, const Object& owner, Stored stored) {
        written.Then(owner, [asker = std::exchange(asker_, nullptr), stored](
                                const Task<T>& answer) { SettleHelp(asker, stored(answer)); });
    }

private:
    UserRecord asker_;
};

/// Tells the player of a help that went nowhere, where the answer to its write says so.
void ToastUntaken(online::Answered answered) {
    if (answered == online::Answered::Declined)
        Qor_ToastMessageController::ShowToastMessage("This request takes no more help. Nothing was sent.");
    else if (answered == online::Answered::Refused)
        Qor_ToastMessageController::ShowToastMessage("The help could not be sent. Please try again!");
}

bool DoneFetching() {
    return !Qor_APIHandler::isFetching();
}

}  // namespace

void Qor_GlobalChatMessage::UpdateData(const ScrollEntry& entry) {
    KeepEntry(entry);
    const auto* data = BeginBinding<GlobalChatInfiniteScrollData>(*this, entry);
    if (!data) return;
    const GlobalChatData& message = data->globalChatData;
    SetMessage(SenderRecord(message.chatUserID), message.chatMessageType, message.chatTime, message.chatMessage, false);
    canTurnOffMessage = true;
}

void Qor_GlobalChatMessage::HelpBtnClick() {
    if (CountHelp()) StartRoutine(SendHelpAndRequestMessage());
}

// The button tells of the help at once. Once the help is written, it tells what was stored, unless the row has been
// bound to another message meanwhile, whose label is its own.
Routine Qor_GlobalChatMessage::SendHelpAndRequestMessage() {
    const UserRecord asker = msgUser;
    HelpOnItsWay onItsWay(asker->ID, messageTime);
    std::optional<Settlement> settlement(asker);
    const auto* data = dynamic_cast<const GlobalChatInfiniteScrollData*>(GetScrollData().get());
    const Ref<Qor_GlobalChatManager> manager = Qor_GlobalChatManager::Instance;
    if (!data || !manager) co_return;
    const GlobalChatData shown = data->globalChatData;
    const auto isShown = [&shown](const GlobalChatData& message) {
        return message.IsSameMessage(shown) && message.chatMessageType == shown.chatMessageType;
    };
    std::optional<Task<online::Answered>> written;
    if (const auto listed = std::ranges::find_if(manager->currentGlobalChatData, isShown);
        listed != manager->currentGlobalChatData.end()) {
        msg = WithPlayersHelp(listed->chatMessage);
        // The requester's own document holds the request; the answer goes into the player's. A row drawn from an older
        // copy, as on another game of the player's that has not heard her help, offers it again: the stored request
        // decides.
        written = manager->AnswerRequest(*listed);
        settlement->By(*written, *manager, [](const Task<online::Answered>& answer) {
            return !answer.IsFaulted() && answer.Result() == online::Answered::Stored;
        });
    }
    LabelTheHelp(*this, true);
    // A request that the room no longer holds takes no help: nothing is written.
    const online::Answered answered = written ? co_await *written : online::Answered::Declined;
    const bool stored = answered == online::Answered::Stored;
    ToastUntaken(answered);
    onItsWay.Answered();
    settlement.reset();
    co_await Until(DoneFetching);
    const auto* bound = dynamic_cast<const GlobalChatInfiniteScrollData*>(GetScrollData().get());
    if (!bound || !isShown(bound->globalChatData)) co_return;
    if (stored) {
        LabelTheHelp(*this, true);
        co_return;
    }
    // Not written: the row shows the request as the room holds it, to be helped again.
    const Ref<Qor_GlobalChatManager> room = Qor_GlobalChatManager::Instance;
    if (!room) co_return;
    if (const auto held = std::ranges::find_if(room->currentGlobalChatData, isShown);
        held != room->currentGlobalChatData.end())
        UpdateMessage(held->chatMessage);
}

void Qor_PlaymatePrivateMessage::UpdateData(const ScrollEntry& entry) {
    KeepEntry(entry);
    const auto* data = BeginBinding<PlayMatesChatInifiniteScrollData>(*this, entry);
    if (!data) return;
    const GameFriendChatData& message = data->gameFriendsChatData;
    const auto type = static_cast<MessageType>(message.chatMessageType);
    SetMessage(SenderRecord(message.chatUserID), type, message.chatTime, message.chatMessage, false);
    UpdateLayoutRefreshers();
    canTurnOffMessage = true;
}

void Qor_PlaymatePrivateMessage::HelpBtnClick() {
    const auto counted = CountHelp();
    if (!counted) return;
    if (Qor_APIHandler::isdebugTest) {
        const std::string& player = Qor_CurrentUser::User()->DisplayName;
        Qor_DebugFile::DebugNormalMsg(Format(
            "------HeartBtnClick <color=cyan>({0} give {1} heart) ||  ( {2}:HelpCount , {3}:HeartCount ) : ({4}, "
            "{5}/5) </color>---------",
            player, msgUser->DisplayName, player, msgUser->DisplayName, Qor_CurrentUser::User()->Help,
            counted->first + 1));
    }
    StartRoutine(SendHelpAndRequestMessage());
}

// As in the world chat: the button tells of the help at once, and once it is written, what was stored.
Routine Qor_PlaymatePrivateMessage::SendHelpAndRequestMessage() {
    const UserRecord asker = msgUser;
    HelpOnItsWay onItsWay(asker->ID, messageTime);
    Settlement settlement(asker);
    LabelTheHelp(*this, false);
    co_await RealSeconds(0.01f);
    const auto* data = dynamic_cast<const PlayMatesChatInifiniteScrollData*>(GetScrollData().get());
    const Ref<Qor_GameFriendsManager> manager = Qor_GameFriendsManager::Instance;
    if (!data || !manager) co_return;
    const std::string friendshipId = data->gameFriendShipId;
    const GameFriendChatData shown = data->gameFriendsChatData;
    const std::string player = Qor_CurrentUser::User()->ID, requester = asker->ID;
    // The change is made to the friendship as it is stored, found by sender, time and kind: its text may have moved
    // on since the row was bound.
    // A request that the stored friendship no longer holds, that counts the player already or that is full takes no
    // help, which then counts nowhere: a row drawn from a copy older than the player's help offers it again.
    const Ref<Qor_PlaymatePrivateMessage> self(this);
    const auto found = std::make_shared<bool>(false);
    Task<online::Answered> written = manager->UpdateGameFriendshipDataWithGameFriendshipId(
        friendshipId, [self, shown, player, requester, found](GameFriendshipData& friendship) {
            auto& chat = friendship.gameFriendChatDatas;
            const auto request = std::ranges::find_if(
                chat, [&](const GameFriendChatData& message) { return message.IsSenderEqual(shown); });
            *found = request != chat.end() && self &&
                     Qor_ChatHandler::WithHelper(request->chatMessage, player, 0).has_value();
            if (!*found) return;
            request->chatMessage = self->msg = self->WithPlayersHelp(request->chatMessage);
            GameFriendChatData answer(player, static_cast<int>(MessageType::HelpType), requester);
            answer.chatTime = Qor_GameUtilities::Now().UnixSeconds();
            friendship.OnSetLastSeenMessage(player, friendship.AddChat(std::move(answer)));
        });
    // The change is made last to the stored friendship, which `found` then tells of.
    const auto isStored = [found](online::Answered answered) { return answered == online::Answered::Stored && *found; };
    settlement.By(written, *manager,
        [isStored](const Task<online::Answered>& answer) { return !answer.IsFaulted() && isStored(answer.Result()); });
    const online::Answered answered = co_await written;
    const bool stored = isStored(answered);
    if (answered == online::Answered::Refused) ToastUntaken(answered);
    onItsWay.Answered();
    co_await Until(DoneFetching);
    const auto* bound = dynamic_cast<const PlayMatesChatInifiniteScrollData*>(GetScrollData().get());
    if (!bound || bound->gameFriendShipId != friendshipId || !bound->gameFriendsChatData.IsSenderEqual(shown))
        co_return;
    if (stored) co_return LabelTheHelp(*this, false);
    // Not written: the row shows the request as the friendship holds it, to be helped again.
    const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
    const GameFriendshipData* friendship =
        service ? service->GetGameFriendshipDataWithFriendShipId(friendshipId) : nullptr;
    if (!friendship) co_return;
    const auto held = std::ranges::find_if(friendship->gameFriendChatDatas,
        [&](const GameFriendChatData& message) { return message.IsSenderEqual(shown); });
    UpdateMessage(held != friendship->gameFriendChatDatas.end() ? held->chatMessage : shown.chatMessage);
}

void Qor_PlaymatePrivateMessage::OnEnable() {
    Qor_GameFriendsManager::onGameFriendshipDataChanged.Add(*this, &Qor_PlaymatePrivateMessage::OnFriendshipChanged);
}

void Qor_PlaymatePrivateMessage::OnDisable() {
    Qor_GameFriendsManager::onGameFriendshipDataChanged.RemoveAll(*this);
}

void Qor_PlaymatePrivateMessage::OnFriendshipChanged() {
    const auto* data = dynamic_cast<const PlayMatesChatInifiniteScrollData*>(GetScrollData().get());
    const Ref<Qor_GameFriendsManager> manager = Qor_GameFriendsManager::Instance;
    if (!data || !manager) return;
    const GameFriendshipData* friendship = manager->GetGameFriendshipDataWithFriendShipId(data->gameFriendShipId);
    if (!friendship) return;
    for (const GameFriendChatData& message : friendship->gameFriendChatDatas) {
        if (message.IsSenderEqual(data->gameFriendsChatData)) return UpdateMessage(message.chatMessage);
    }
}

View GlobalChatRow() {
    View view("GlobalChatRow");
    auto& row = view.Add<Qor_GlobalChatMessage>();
    return ChatRowBlocks(std::move(view), row);
}

View PlaymateChatRow() {
    View view("PlaymateChatRow");
    auto& row = view.Add<Qor_PlaymatePrivateMessage>();
    return ChatRowBlocks(std::move(view), row);
}

}  // namespace dm
