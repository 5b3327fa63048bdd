/*
 * Mirrors the player's friends record and friendships from the cloud and carries out what the
 * player does with them. Once the player is known and the cloud is up, a listener on the player's
 * own document feeds HearFriends, which ends in SetUserGameFriendsData; that filters the record
 * and starts the friendship listeners. A friendship taken by SetUserGameFriendShipData goes on to
 * SetHeartHelpChats, which claims the helps found in its chat and has them removed once answered.
 * Many edits are made to the held copy first and then, as the same function, to the stored record.
 * Waits can let a snapshot replace the held lists, so code that resumes after one looks its entry
 * up again.
 */
#include "game/social/friends/friends_manager.hpp"

#include <iterator>
#include <map>
#include <set>
#include <utility>

#include "base/random.hpp"
#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/social/community_coin_reward.hpp"
#include "game/social/friends/friends_cloud.hpp"
#include "game/social/friends/friendship_listener.hpp"
#include "game/teams/data/lives/help_claims.hpp"
#include "game/teams/data/records/chat_message.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/team_users.hpp"

namespace dm {
namespace {

using namespace GameFriendsUtilities;
using Fields = Qor_GameFriendsManager::DataStructure;
using PaidHelps = std::map<std::string, std::vector<GameFriendChatData>>;

/// The current user's id is not blank, and the cloud has started.
bool IsReady() {
    return !IsBlank(Qor_GameFriendsManager::UserID()) && Qor_FirebaseInit::db();
}

// A request from A to B becomes one from B to A, which tells whether the other side has already
// asked.
GameFriendRequest Reversed(const GameFriendRequest& request) {
    return {request.sentToUser, request.sentFromUser};
}

// The pointer leads into the record's own vector and holds only until that vector changes. The
// callers that go on to remove the request therefore pass a copy of it.
const GameFriendRequest* FirstRequest(const UserGameFriendsData& record, auto test) {
    const auto found = std::ranges::find_if(record.gameFriendRequests, test);
    return found == record.gameFriendRequests.end() ? nullptr : &*found;
}

bool Lacks(const GameFriendshipData& friendship, const GameFriendChatData& message) {
    return std::ranges::find(friendship.gameFriendChatDatas, message) == friendship.gameFriendChatDatas.end();
}

// The names are built only from the player, the message and its chat, so the same help gives the
// same claim each time its chat is delivered, and a token kept for it can be found again.
HelpClaims::Names ClaimOf(const std::string& friendshipId, const GameFriendChatData& help) {
    return {Qor_GameFriendsManager::UserID(), help.chatUserID, help.chatTime, false, friendshipId};
}

// A token still on record marks a claim that was sent but whose answer has not been settled.
bool IsAwaited(const HelpClaims::Names& claim) {
    return HelpClaims::Awaited().TokenOf(claim).has_value();
}

/// Pays a help in the frame that hears this device's claim won it, and takes it out of its chat there however it was
/// settled: the player's other games, and this one after a restart, find it paid.
void HelpAnswered(const HelpClaims::Names& claim, HelpClaims::Outcome outcome) {
    // An outcome that settles nothing leaves the help in its chat, so that a later delivery can
    // claim it again.
    if (!HelpClaims::IsSettled(outcome)) return;
    // Settling comes before the checks below, since it needs neither the manager nor the chat;
    // only the removal of the message depends on them.
    HelpClaims::Settle(claim, outcome);
    const Ref<Qor_GameFriendsManager> friends = Qor_GameFriendsManager::Instance;
    // The answer may arrive after the manager is gone or another player has logged in, and the
    // held friendships are then not those of the claim.
    if (!friends || claim.userID != Qor_GameFriendsManager::UserID()) return;
    const auto held =
        std::ranges::find(friends->myGameFriendshipsData, claim.chat, &GameFriendshipData::friendshipUniqueID);
    if (held == friends->myGameFriendshipsData.end()) return;
    const auto help = std::ranges::find_if(held->gameFriendChatDatas, [&](const GameFriendChatData& message) {
        return message.chatMessageType == static_cast<int>(MessageType::HelpType) && message.chatUserID == claim.from &&
               message.chatTime == claim.at;
    });
    // The copy is needed because the call erases the message from the very vector that `help`
    // points into.
    if (help != held->gameFriendChatDatas.end()) friends->OnDeleteHeartHelpRequest(GameFriendChatData(*help));
}

// The claim is taken by value, so it outlives the caller's loop while the answer is awaited.
Task<> ClaimHelp(HelpClaims::Names claim) {
    HelpAnswered(claim, co_await HelpClaims::Send(claim));
}

}  // namespace

// The player's record is loaded with the first social screen; until then the device knows the id.
std::string Qor_GameFriendsManager::UserID() {
    const std::string& loaded = Qor_CurrentUser::User()->ID;
    return loaded.empty() ? Qor_CurrentUser::StoredId() : loaded;
}

// The id is 19 digits: twelve for date and time to the second, two for hundredths, five random.
// Dividing the ticks by those in a hundredth and keeping the last two digits gives 42 at 0.42 s
// past the second, and 7, padded to 07, at 0.07 s. Two ids made in the same hundredth differ only
// by the random part. Having no slash and staying under 64 characters, it is accepted as a
// document id.
std::string Qor_GameFriendsManager::NewFriendshipId() {
    const DateTime now = Qor_GameUtilities::Now();
    const int64_t hundredths = now.ticks / (TimeSpan::TicksPerSecond / 100) % 100;
    return Format("{0}{1:D2}{2}", now.ToString("yyMMddHHmmss"), hundredths, Random().Range(10000, 99999));
}

void Qor_GameFriendsManager::Awake() {
    // The first manager stays; a later one destroys its own node and leaves Instance as it was.
    if (Instance) return GetNode().Destroy();
    Instance = *this;
}

void Qor_GameFriendsManager::Start() {
    // An attempt made before the cloud is up ends without effect in
    // InitializeGameFriendsManagerData, so this one is made when it has started.
    Qor_FirebaseInit::AddFirebaseInitAction(*this, &Qor_GameFriendsManager::OnUserKnown);
}

// A parsed user record counts as a login and starts over from nothing, while the two events bound
// to OnUserKnown only start a mirror that is not running yet.
void Qor_GameFriendsManager::OnEnable() {
    Qor_GameDelegates::onUserDataParsed.Add(*this, &Qor_GameFriendsManager::GameDelegates_onLogin);
    Qor_GameDelegates::onLogout.Add(*this, &Qor_GameFriendsManager::GameDelegates_onLogout);
    Qor_GameDelegates::onUserDataChaged.Add(*this, &Qor_GameFriendsManager::OnUserKnown);
    Qor_GameDelegates::onLeaderboardUserDataParsed.Add(*this, &Qor_GameFriendsManager::OnUserKnown);
}

void Qor_GameFriendsManager::OnDisable() {
    Qor_GameDelegates::onUserDataParsed.RemoveAll(*this);
    Qor_GameDelegates::onLogout.RemoveAll(*this);
    Qor_GameDelegates::onUserDataChaged.RemoveAll(*this);
    Qor_GameDelegates::onLeaderboardUserDataParsed.RemoveAll(*this);
    RemoveAllFirebaseListerners();
}

void Qor_GameFriendsManager::OnDestroy() {
    if (Instance.Get() == this) RemoveAllFirebaseListerners();
}

void Qor_GameFriendsManager::GameDelegates_onLogin() {
    // The data may belong to the player who was here before, so it goes even when the new start
    // has to wait. With no other users loaded yet, the start is left to a later OnUserKnown.
    ClearManagerData();
    if (!Qor_AllUsers::Users.empty()) InitializeGameFriendsManagerData();
}

// A returning player's record is only changed, never parsed anew, and the other users load with the first social
// screen: the mirror starts once the player is known, so that a help given while the game was away is paid at the next
// start, and the friends on the map do not wait for a screen.
void Qor_GameFriendsManager::OnUserKnown() {
    // Both flags are needed: the first covers the time between listening and the first snapshot,
    // when a second start would replace the listener.
    if (!isInitializing && !isInitialized) InitializeGameFriendsManagerData();
}

void Qor_GameFriendsManager::GameDelegates_onLogout() {
    ClearManagerData();
}

void Qor_GameFriendsManager::ClearManagerData() {
    // With both flags down, the next OnUserKnown can start the mirror again. The helps listed as
    // paid in the device's store are not touched here, so they outlast a logout.
    isInitializing = isInitialized = false;
    heartHelpsChats.clear();
    userGameFriendsData = {};
    myGameFriendshipsData.clear();
    RemoveAllFirebaseListerners();
}

void Qor_GameFriendsManager::RemoveAllFirebaseListerners() {
    if (gameFriendRequestsListner) std::exchange(gameFriendRequestsListner, std::nullopt)->Stop();
    // A snapshot put off to the next frame is dropped too; ReadWaitingFriends then wakes to find
    // nothing.
    waitingFriends_.reset();
    MyGameFriendListener::RemoveFirebaseListerners();
    heartHelpsChats.clear();
}

void Qor_GameFriendsManager::InitializeGameFriendsManagerData() {
    // Before the cloud has connected nothing can be followed, and a start marked then would keep out the one that can.
    if (Qor_InternetConnection::IsInternetOff() || !Qor_GameUtilities::IsLoggedIn() || !IsReady()) return;
    isInitializing = true;
    // A claim whose help has left its chat, as another game of the player took it out, is settled by the record; one
    // whose help is still there is claimed again as its chat comes.
    HelpClaims::SettleAwaited(
        UserID(),
        [](const HelpClaims::Names& claim) {
            // True tells that the help has left its chat: no friendship with its sender is held,
            // another one has taken its place, or no message has that sender and time. Claims
            // without a chat, or from the world chat, are not judged here and answer false.
            const Ref<Qor_GameFriendsManager> friends = Instance;
            if (claim.chat.empty() || claim.chat == HelpClaims::WorldChat) return false;
            const GameFriendshipData* held = friends ? friends->GetGameFriendshipDataWithUser(claim.from) : nullptr;
            return !held || held->friendshipUniqueID != claim.chat ||
                   std::ranges::none_of(held->gameFriendChatDatas, [&](const GameFriendChatData& message) {
                       return message.chatUserID == claim.from && message.chatTime == claim.at;
                   });
        },
        HelpAnswered);
    // The start counts as finished with the first snapshot, not with the call, and only then do
    // the flags change over.
    ListenGameFriendsData(Guard(*this, [this] {
        isInitializing = false;
        isInitialized = true;
    }));
}

void Qor_GameFriendsManager::ListenGameFriendsData(Action completion) {
    const std::optional<CloudDocument> own = friends_cloud::FriendsDocument(UserID());
    if (!IsReady() || !own) return;
    // The earlier listener is stopped before it is replaced, so one document is not heard twice.
    if (gameFriendRequestsListner) gameFriendRequestsListner->Stop();
    // Kept until ReadFriends has dealt with a snapshot, and run once there.
    initialised_ = std::move(completion);
    // The id is captured as it is now, so that ReadFriends can tell a snapshot meant for a player
    // who has since changed.
    gameFriendRequestsListner =
        own->Listen(*this, [this, id = UserID()](const CloudSnapshot& snapshot) { HearFriends(id, snapshot); });
}

// Reads one snapshot at once and puts off others that come in the same frame, keeping only the
// newest. If three arrive in frame 100, the first is read, the second waits and starts the
// routine, the third takes the second's place, and frame 101 reads the third.
void Qor_GameFriendsManager::HearFriends(const std::string& userId, const CloudSnapshot& snapshot) {
    if (friendsReadFrame_ != Time::FrameCount()) return ReadFriends(userId, snapshot);
    const bool due = waitingFriends_.has_value();
    waitingFriends_.emplace(userId, snapshot);
    if (!due) StartRoutine(ReadWaitingFriends());
}

Routine Qor_GameFriendsManager::ReadWaitingFriends() {
    co_await NextFrame();
    // Emptied before the read, so that a snapshot heard afterwards counts as a new one and starts
    // its own routine.
    if (auto waiting = std::exchange(waitingFriends_, std::nullopt)) ReadFriends(waiting->first, waiting->second);
}

void Qor_GameFriendsManager::ReadFriends(const std::string& userId, const CloudSnapshot& snapshot) {
    if (userId != UserID()) return;
    friendsReadFrame_ = Time::FrameCount();
    // A player without a document has no friends yet, which is no failure: the completion below
    // still runs and ends the start.
    if (snapshot.exists) {
        if (!Qor_GameUtilities::IsLoggedIn()) return RemoveAllFirebaseListerners();
        // A document without the field leaves the held record as it is.
        if (snapshot.Has(Fields::DocumentGameFriendsData))
            SetUserGameFriendsData(snapshot[Fields::DocumentGameFriendsData].ToString());
    }
    // The member is emptied before the call, so later snapshots do not run the completion again.
    if (initialised_) std::exchange(initialised_, {})();
}

void Qor_GameFriendsManager::SetUserGameFriendsData(const std::string& json) {
    const std::string me = UserID();
    // A record that does not parse leaves the held one standing, and the steps after it still run
    // on that.
    if (std::optional<UserGameFriendsData> record = FromJson<UserGameFriendsData>(json)) {
        // Other players write to the record too: a request that does not name the player, or one of a pair or a
        // friend named before, is none of theirs, however many there are.
        std::set<std::pair<std::string, std::string>> pairs;
        // Of A to me, A to me again, B to C and me to me, only the first is kept. The direction
        // counts, so A to me and me to A are two different pairs.
        std::erase_if(record->gameFriendRequests, [&](const GameFriendRequest& request) {
            return (request.sentFromUser != me && request.sentToUser != me) ||
                   request.sentFromUser == request.sentToUser ||
                   !pairs.emplace(request.sentFromUser, request.sentToUser).second;
        });
        std::set<std::string> friends;
        // The first entry for a friend wins, so a second one with another friendship id cannot
        // replace it.
        std::erase_if(record->gameFriends, [&](const GameFriend& entry) {
            return entry.userID.empty() || entry.userID == me || !friends.insert(entry.userID).second;
        });
        userGameFriendsData = std::move(*record);
    } else {
        Qor_DebugFile::DebugNormalMsg("[GameFriends] The player's friends record cannot be read");
    }
    // A request between two who are friends already has been answered, whichever of them sent it.
    // It goes from the held copy only; nothing is written back from here.
    std::erase_if(userGameFriendsData.gameFriendRequests, [&](const GameFriendRequest& request) {
        return (request.sentFromUser == me && DoesGameFriendExist(userGameFriendsData, request.sentToUser)) ||
               (request.sentToUser == me && DoesGameFriendExist(userGameFriendsData, request.sentFromUser));
    });
    // Comes after the friends list is in place, because SetUserGameFriendShipData refuses a
    // friendship whose id that list does not hold.
    OnListenGameFriendShipData();

    std::vector<std::string> users;
    for (const GameFriendRequest& request : userGameFriendsData.gameFriendRequests)
        users.insert(users.end(), {request.sentFromUser, request.sentToUser});
    for (const GameFriend& entry : userGameFriendsData.gameFriends) users.push_back(entry.userID);
    // Sorting brings equal ids together, which `unique` needs to drop the repeats. Users already
    // loaded are left out, so a record that names nobody new asks for nothing.
    std::ranges::sort(users);
    users.erase(std::ranges::unique(users).begin(), users.end());
    std::erase_if(users, [](const std::string& id) { return Qor_AllUsers::Users.contains(id); });
    if (!users.empty()) Qor_LoadTeamUsersFromFirebase::LoadUsersData(std::move(users));
    RaiseOnGameFriendsDataChanged();
}

void Qor_GameFriendsManager::OnListenGameFriendShipData() {
    MyGameFriendListener::StartListenerIfNot();
}

// Takes a friendship heard from the cloud in place of the held one with the same id. The old copy
// is erased and the new one appended, so the order of the list can change and pointers into it no
// longer hold.
void Qor_GameFriendsManager::SetUserGameFriendShipData(const std::string& friendshipId, const std::string& json) {
    std::optional<GameFriendshipData> record = FromJson<GameFriendshipData>(json);
    // Anybody may write a friendship document: only one of the player's own is taken, and only in its own place, for
    // one that names another friendship would stand in for it.
    if (!record || record->friendshipUniqueID != friendshipId || !record->HasMember(UserID()) ||
        !DoesGameFriendExistWithFriendShipId(userGameFriendsData, record->friendshipUniqueID))
        return Qor_DebugFile::DebugNormalMsg("[GameFriends] A friendship was refused");
    const std::string id = record->friendshipUniqueID;
    const auto held = std::ranges::find(myGameFriendshipsData, id, &GameFriendshipData::friendshipUniqueID);
    if (held != myGameFriendshipsData.end()) myGameFriendshipsData.erase(held);
    record->FillLastSeen();
    myGameFriendshipsData.push_back(std::move(*record));
    // Called once the friendship is in the list, for the removal of a help looks the friendship up
    // there.
    SetHeartHelpChats(myGameFriendshipsData.back());
    RaiseOnGameFriendshipDataChaged();
}

void Qor_GameFriendsManager::RemoveFriendShipData(const std::string& friendshipId) {
    const auto held = std::ranges::find(myGameFriendshipsData, friendshipId, &GameFriendshipData::friendshipUniqueID);
    if (held != myGameFriendshipsData.end()) myGameFriendshipsData.erase(held);
    // Raised even when nothing was held under the id.
    RaiseOnGameFriendshipDataRemoved();
}

// A help is paid once: the claimed ones are stored in the frame that sends their claims, and forgotten only once their
// messages have left the chat, so neither a redelivery before the removal lands nor a restart claims again. Each is
// claimed in the player's record, where the player's other games claim it too, and leaves the chat once answered.
void Qor_GameFriendsManager::SetHeartHelpChats(const GameFriendshipData& friendship) {
    const std::string me = UserID();
    // Most chats hold no help: they cost no reading of the store. A help that has left stays listed till the next.
    const bool anyHelp = std::ranges::any_of(friendship.gameFriendChatDatas, [&](const GameFriendChatData& message) {
        return message.chatMessageType == static_cast<int>(MessageType::HelpType) && message.chatMessage == me;
    });
    if (!anyHelp) return;
    const std::string& id = friendship.friendshipUniqueID;
    PaidHelps paid = FromJson<PaidHelps>(SPrefs::GetString(Fields::PaidFriendHelpsKey)).value_or(PaidHelps());
    // This makes an entry for the friendship if there is none; it is erased again below if it
    // stays empty, so the store gathers no empty lists.
    std::vector<GameFriendChatData>& paidHere = paid[id];
    // A help that is no longer in the chat cannot be delivered again, so its entry has done its
    // work.
    std::erase_if(paidHere, [&](const GameFriendChatData& help) { return Lacks(friendship, help); });

    std::vector<GameFriendChatData> toClaim;
    for (const GameFriendChatData& message : friendship.gameFriendChatDatas) {
        // In a help message the text is the id of the player who is helped and the user id is the
        // helper's. A help the player gave to the friend, or one whose sender is no member, is
        // passed over.
        const bool fromFriend = message.chatUserID != me && friendship.HasMember(message.chatUserID);
        if (message.chatMessageType != static_cast<int>(MessageType::HelpType) || message.chatMessage != me ||
            !fromFriend)
            continue;
        // The first list lives as long as this run, the second comes from the device's store and
        // so also knows the helps of earlier runs.
        const bool taken = std::ranges::find(heartHelpsChats, message) != heartHelpsChats.end();
        const bool claimed = std::ranges::find(paidHere, message) != paidHere.end();
        // Claimed and answered, it waits only for its removal; one whose answer is lost, as offline or by a stop, is
        // claimed again with its token, which settles it once.
        if ((taken || claimed) && !IsAwaited(ClaimOf(id, message))) continue;
        if (!taken) heartHelpsChats.push_back(message);
        if (!claimed) paidHere.push_back(message);
        // Say a chat holds a new help, a listed one still awaited and a listed one already
        // settled: the first two are claimed here, and the third ends up in `toRemove`.
        toClaim.push_back(message);
    }
    std::vector<GameFriendChatData> toRemove;
    std::ranges::copy_if(paidHere, std::back_inserter(toRemove),
        [&](const GameFriendChatData& help) { return std::ranges::find(toClaim, help) == toClaim.end(); });
    if (paidHere.empty()) paid.erase(id);
    // Stored before the claims go out, so a stop right after sending finds the helps listed at the
    // next start. Both loops below run over copies, which lets the removal change the chat.
    SPrefs::SetString(Fields::PaidFriendHelpsKey, ToJson(paid));
    for (const GameFriendChatData& help : toClaim) ClaimHelp(ClaimOf(id, help));
    // Those settled before, whose removal has not landed, are asked to go again.
    for (const GameFriendChatData& help : toRemove) OnDeleteHeartHelpRequest(help);
}

// Finds a help by its sender and time among those taken in this run. It is passed on as a copy,
// since the other overload erases it from the list searched here.
void Qor_GameFriendsManager::OnDeleteHeartHelpRequest(const std::string& senderId, int64_t messageTime) {
    const auto help = std::ranges::find_if(heartHelpsChats, [&](const GameFriendChatData& message) {
        return message.chatUserID == senderId && message.chatTime == messageTime;
    });
    if (help != heartHelpsChats.end()) OnDeleteHeartHelpRequest(GameFriendChatData(*help));
}

void Qor_GameFriendsManager::OnDeleteHeartHelpRequest(const GameFriendChatData& message) {
    std::erase(heartHelpsChats, message);
    const GameFriendshipData* friendship = GetGameFriendshipDataWithUser(message.chatUserID);
    // With the friendship gone or the message no longer in it, there is nothing to write.
    if (!friendship || Lacks(*friendship, message)) return;
    // The message is captured by value, because the function runs on the held copy now and on the
    // stored record later. Each run searches anew, as the place of the message may differ between
    // the two.
    UpdateGameFriendshipDataWithGameFriendshipId(friendship->friendshipUniqueID, [message](GameFriendshipData& chat) {
        const auto found = std::ranges::find(chat.gameFriendChatDatas, message);
        if (found != chat.gameFriendChatDatas.end()) chat.gameFriendChatDatas.erase(found);
    });
}

// Shows a change at once on the held friendship, then makes it to the stored one, and takes it
// back if it was not written. `change` runs at least once for each copy and again on a retry, so
// it has to work from the record it is given. A friendship that is not held is declined.
Task<online::Answered> Qor_GameFriendsManager::UpdateGameFriendshipDataWithGameFriendshipId(
    std::string friendshipId, std::function<void(GameFriendshipData&)> change) {
    const auto held = std::ranges::find(myGameFriendshipsData, friendshipId, &GameFriendshipData::friendshipUniqueID);
    if (held == myGameFriendshipsData.end() || !IsReady()) co_return online::Answered::Declined;
    GameFriendshipData before = *held;
    change(*held);
    // Kept as text to see later whether the held copy is still the one changed here.
    const std::string changed = ToJson(*held);
    // Made to what is stored, which may hold messages that have not been heard yet.
    const online::Answered answered =
        co_await friends_cloud::ChangeFriendship(friendshipId, [change](GameFriendshipData& record) {
            change(record);
            return true;
        });
    if (answered == online::Answered::Stored) co_return answered;
    // Not written: the held copy goes back to what it was, unless the stored one has been heard meanwhile.
    const auto kept = std::ranges::find(myGameFriendshipsData, friendshipId, &GameFriendshipData::friendshipUniqueID);
    if (kept != myGameFriendshipsData.end() && ToJson(*kept) == changed) {
        *kept = std::move(before);
        RaiseOnGameFriendshipDataChaged();
    }
    co_return answered;
}

Task<bool> Qor_GameFriendsManager::SaveUserGameFriendsData() {
    const std::optional<CloudDocument> own = friends_cloud::FriendsDocument(UserID());
    if (!IsReady() || !own) co_return false;
    // Replaces the stored field with the held record as a whole, where ChangeOwnRecord edits what
    // is stored.
    co_await own->Merge({{Fields::DocumentGameFriendsData, ToJson(userGameFriendsData)}}).Settled();
    co_return true;
}

// Applies one change to the held record and then to the stored one. False from the first run means
// there is nothing to change, and no write is sent. The two records can differ, so `change` has to
// judge the one it receives.
Task<bool> Qor_GameFriendsManager::ChangeOwnRecord(std::function<bool(UserGameFriendsData&)> change) {
    if (!change(userGameFriendsData)) co_return false;
    co_return co_await friends_cloud::ChangeFriends(UserID(), change);
}

Task<> Qor_GameFriendsManager::SendFriendRequest(const std::string& receiverId) {
    return SendFriendRequest(GameFriendRequest(UserID(), receiverId));
}

Task<> Qor_GameFriendsManager::SendFriendRequest(GameFriendRequest request) {
    // A request waiting in either direction stops a new one: if the other player has already
    // asked, the answer is to accept. Nobody can ask themselves or an empty id.
    if (!IsReady() || DoesGameFriendRequestExist(userGameFriendsData, request) ||
        DoesGameFriendRequestExist(userGameFriendsData, Reversed(request)) || request.sentToUser.empty() ||
        request.sentToUser == request.sentFromUser)
        co_return;
    const Task<bool> delivered =
        friends_cloud::ChangeFriends(request.sentToUser, [request](UserGameFriendsData& theirs) {
            // The receiver's stored record is checked as well, since the held copy of the sender
            // cannot show what it contains.
            if (DoesGameFriendRequestExist(theirs, request)) return false;
            theirs.gameFriendRequests.push_back(request);
            return true;
        });
    // Stands in when the request is not from this player, so that both tasks can be awaited alike
    // below.
    Task<bool> kept = Task<bool>::Resolved(false);
    if (request.sentFromUser == UserID()) {
        kept = ChangeOwnRecord([request](UserGameFriendsData& own) {
            if (DoesGameFriendRequestExist(own, request)) return false;
            own.gameFriendRequests.push_back(request);
            return true;
        });
    }
    // Raised before the waits, so the screens need not sit through the cloud's answers.
    RaiseOnGameFriendsDataChanged();
    co_await delivered.Settled();
    co_await kept.Settled();
}

Task<> Qor_GameFriendsManager::AcceptGameFriendRequest(const std::string& senderId) {
    const GameFriendRequest* request =
        FirstRequest(userGameFriendsData, [&](const GameFriendRequest& held) { return held.sentFromUser == senderId; });
    // Accept takes its own copy, as it removes the request from the list this pointer leads into.
    return request ? Accept(*request) : Task<>::Resolved();
}

Task<> Qor_GameFriendsManager::AcceptGameFriendRequest(GameFriendRequest request) {
    return Accept(std::move(request));
}

// Both records and the friendship are one commit, so that no stop leaves one friend listing the other alone.
Task<> Qor_GameFriendsManager::Accept(GameFriendRequest request) {
    // The request has to be in the held list, which is why AddNewGameFriend puts one there first.
    if (!DoesGameFriendRequestExist(userGameFriendsData, request) ||
        DoesGameFriendExist(userGameFriendsData, request.sentFromUser) || !IsReady())
        co_return;
    // Gone from the list at once, so that a second tap finds nothing to accept; back if the commit fails.
    RemoveGameFriendRequest(userGameFriendsData, request);
    const std::string sender = request.sentFromUser;
    std::string friendshipId = NewFriendshipId();
    // The sender may list the player already, from an accept of an earlier version that was cut short: that
    // friendship goes on.
    if (const std::optional<CloudDocument> theirs = friends_cloud::FriendsDocument(sender)) {
        const Task<CloudSnapshot> read = theirs->Get();
        co_await read.Settled();
        if (read.Succeeded()) {
            const std::optional<UserGameFriendsData> record =
                friends_cloud::ReadFriends(read.Result()[Fields::DocumentGameFriendsData]);
            const GameFriend* listed = record ? FindGameFriend(*record, request.sentToUser) : nullptr;
            // The id comes from a record others can write, so it is taken only if it can name a
            // document; otherwise the new one stays.
            if (listed && friends_cloud::FriendshipDocument(listed->friendshipUniqueID))
                friendshipId = listed->friendshipUniqueID;
        }
    }
    if (!co_await friends_cloud::Befriend(request, friendshipId)) {
        Qor_DebugFile::DebugNormalMsg("[GameFriends] A friend request was not accepted: it stays to be answered");
        // A snapshot heard during the commit may have brought the request back already; adding it
        // again would list it twice.
        if (!DoesGameFriendRequestExist(userGameFriendsData, request))
            userGameFriendsData.gameFriendRequests.push_back(request);
        co_return RaiseOnGameFriendsDataChanged();
    }
    // The listener may have delivered the new friend before the commit's answer came.
    if (!DoesGameFriendExist(userGameFriendsData, sender))
        userGameFriendsData.gameFriends.push_back({sender, friendshipId});
    // The friend is listed by now, which the friendship needs in order to be accepted when it is
    // heard.
    OnListenGameFriendShipData();
    RaiseOnGameFriendsDataChanged();
}

// Makes two players friends without a request having been sent. It puts one in the held list as if
// the other had asked, and Accept then does the rest, writing both records and the friendship.
Task<> Qor_GameFriendsManager::AddNewGameFriend(const std::string& userId) {
    if (IsUserFriend(userId)) return Task<>::Resolved();
    const GameFriendRequest request(userId, UserID());
    if (!DoesGameFriendRequestExist(userGameFriendsData, request))
        userGameFriendsData.gameFriendRequests.push_back(request);
    return Accept(request);
}

Task<> Qor_GameFriendsManager::DeleteGameFriendRequest(const std::string& senderId) {
    const GameFriendRequest* request =
        FirstRequest(userGameFriendsData, [&](const GameFriendRequest& held) { return held.sentFromUser == senderId; });
    return request ? DeleteGameFriendRequest(*request) : Task<>::Resolved();
}

Task<> Qor_GameFriendsManager::DeleteGameFriendRequest(GameFriendRequest request) {
    if (!DoesGameFriendRequestExist(userGameFriendsData, request)) co_return;
    // One function serves both records and looks in each for itself, so a record that has lost the
    // request already is not written.
    const auto remove = [request](UserGameFriendsData& record) {
        if (!DoesGameFriendRequestExist(record, request)) return false;
        RemoveGameFriendRequest(record, request);
        return true;
    };
    const Task<bool> kept = ChangeOwnRecord(remove);
    if (!IsReady()) co_return;
    // A request the player sent has no other sender to clear; the receiver's record is then seen
    // to by DeleteSentGameFriendRequest.
    if (request.sentFromUser != UserID()) co_await friends_cloud::ChangeFriends(request.sentFromUser, remove);
    co_await kept.Settled();
    RaiseOnGameFriendsDataChanged();
}

Task<> Qor_GameFriendsManager::DeleteSentGameFriendRequest(const std::string& receiverId) {
    const std::string me = UserID();
    // The list holds requests in both directions, so both ids are compared.
    const GameFriendRequest* request = FirstRequest(userGameFriendsData,
        [&](const GameFriendRequest& held) { return held.sentFromUser == me && held.sentToUser == receiverId; });
    return request ? DeleteSentGameFriendRequest(*request) : Task<>::Resolved();
}

Task<> Qor_GameFriendsManager::DeleteSentGameFriendRequest(GameFriendRequest request) {
    // When the receiver has asked the player too, the sent request is left as it is.
    if (!IsReady() || DoesGameFriendRequestExist(userGameFriendsData, Reversed(request))) co_return;
    // The receiver's record goes first; DeleteGameFriendRequest then clears the player's own and
    // raises the event.
    co_await friends_cloud::ChangeFriends(request.sentToUser, [request](UserGameFriendsData& theirs) {
        if (!DoesGameFriendRequestExist(theirs, request)) return false;
        RemoveGameFriendRequest(theirs, request);
        return true;
    });
    co_await DeleteGameFriendRequest(request);
}

Task<> Qor_GameFriendsManager::RemoveFriend(const std::string& userId) {
    const GameFriend* entry = FindGameFriend(userGameFriendsData, userId);
    // The entry is passed by value: it is about to leave the list, and its friendship id is still
    // needed at the end.
    return entry ? RemoveFriend(*entry) : Task<>::Resolved();
}

Task<> Qor_GameFriendsManager::RemoveFriend(GameFriend entry) {
    if (!IsUserFriend(entry.userID)) co_return;
    const Task<bool> kept = ChangeOwnRecord([entry](UserGameFriendsData& own) {
        RemoveGameFriend(own, entry.userID);
        return true;
    });
    if (IsReady()) {
        co_await friends_cloud::ChangeFriends(entry.userID, [me = UserID()](UserGameFriendsData& theirs) {
            if (!DoesGameFriendExist(theirs, me)) return false;
            RemoveGameFriend(theirs, me);
            return true;
        });
    }
    RaiseOnGameFriendsDataChanged();
    co_await kept.Settled();
    // The chat goes last, once the changes to both friends records have ended.
    co_await DeleteFriendChat(entry.friendshipUniqueID);
}

Task<> Qor_GameFriendsManager::DeleteFriendChat(std::string friendshipId) {
    const std::optional<CloudDocument> document = friends_cloud::FriendshipDocument(friendshipId);
    if (!IsReady() || !document) co_return;
    // The task is kept in a variable so that its error can still be read after the wait.
    const Task<> deletion = document->Delete();
    co_await deletion.Settled();
    if (deletion.IsFaulted()) LogError("[GameFriends] A friendship could not be deleted: {}", deletion.ErrorText());
    // Searched for only now, because the list may have changed while the deletion ran.
    const auto held = std::ranges::find(myGameFriendshipsData, friendshipId, &GameFriendshipData::friendshipUniqueID);
    if (held != myGameFriendshipsData.end()) myGameFriendshipsData.erase(held);
    RaiseOnGameFriendshipDataChaged();
}

// Adds a message to the stored friendship, not to the held one, which follows when the document is
// heard. The player has to be a member of what is stored. The time that AddChat gives back becomes
// the sender's last seen time, so their own message does not count as unseen.
Task<bool> Qor_GameFriendsManager::SendChatToGameFriend(GameFriendChatData message, std::string friendshipId) {
    if (!IsReady()) return Task<bool>::Resolved(false);
    return online::IsStored(
        friends_cloud::ChangeFriendship(friendshipId, [message, me = UserID()](GameFriendshipData& chat) {
            if (!chat.HasMember(me)) return false;
            const int64_t second = chat.AddChat(message);
            chat.FillLastSeen();
            chat.OnSetLastSeenMessage(me, second);
            return true;
        }));
}

// An invitation carries the team's id as its text, so one is found by type and text. The answer is
// false while the player has no team or the friendship is not held.
bool Qor_GameFriendsManager::isTeamInviteAlreadySend(const std::string& friendId, const std::string& teamId) const {
    const std::string& ownTeam = Qor_CurrentUser::User()->TeamID;
    const GameFriendshipData* friendship = GetGameFriendshipDataWithUser(friendId);
    if (ownTeam.empty() || friendId.empty() || !IsUserFriend(friendId) || !friendship) return false;
    return std::ranges::any_of(friendship->gameFriendChatDatas, [&](const GameFriendChatData& message) {
        return message.chatMessageType == static_cast<int>(MessageType::RequestInviteToJoinTeam) &&
               message.chatMessage == teamId;
    });
}

Task<bool> Qor_GameFriendsManager::SendTeamInviteToFriend(const std::string& friendId) {
    const std::string& ownTeam = Qor_CurrentUser::User()->TeamID;
    const GameFriendshipData* friendship = GetGameFriendshipDataWithUser(friendId);
    if (ownTeam.empty() || friendId.empty() || !IsUserFriend(friendId) || !friendship)
        return Task<bool>::Resolved(false);
    // The team's id goes in as the text, which is what isTeamInviteAlreadySend compares.
    return SendChatToGameFriend(
        {UserID(), static_cast<int>(MessageType::RequestInviteToJoinTeam), ownTeam}, friendship->friendshipUniqueID);
}

Task<bool> Qor_GameFriendsManager::DeleteFriendChatData(
    int64_t messageTime, std::string text, std::string friendshipId) {
    if (!IsReady()) return Task<bool>::Resolved(false);
    return online::IsStored(
        friends_cloud::ChangeFriendship(friendshipId, [messageTime, text](GameFriendshipData& chat) {
            // Text and time both have to match, in the stored chat rather than the held one; when
            // no message does, nothing is written and the result is false.
            const auto found = std::ranges::find_if(chat.gameFriendChatDatas, [&](const GameFriendChatData& message) {
                return message.chatMessage == text && message.chatTime == messageTime;
            });
            if (found == chat.gameFriendChatDatas.end()) return false;
            chat.gameFriendChatDatas.erase(found);
            return true;
        }));
}

// The pointer leads into the held list and ends with the next change to it, so it must not be kept
// across a wait. Null means that no friendship with this user has been heard yet.
const GameFriendshipData* Qor_GameFriendsManager::GetGameFriendshipDataWithUser(const std::string& userId) const {
    const std::string me = UserID();
    const auto found = std::ranges::find_if(myGameFriendshipsData,
        [&](const GameFriendshipData& friendship) { return friendship.HasMember(userId) && friendship.HasMember(me); });
    return found == myGameFriendshipsData.end() ? nullptr : &*found;
}

const GameFriendshipData* Qor_GameFriendsManager::GetGameFriendshipDataWithFriendShipId(
    const std::string& friendshipId) const {
    const auto found = std::ranges::find(myGameFriendshipsData, friendshipId, &GameFriendshipData::friendshipUniqueID);
    return found == myGameFriendshipsData.end() ? nullptr : &*found;
}

// Counts the requests addressed to the player: with A to me, B to me and me to C, the result is 2.
int Qor_GameFriendsManager::GetRequestToRespondCount() const {
    return static_cast<int>(
        std::ranges::count(userGameFriendsData.gameFriendRequests, UserID(), &GameFriendRequest::sentToUser));
}

bool Qor_GameFriendsManager::IsUserFriend(const std::string& userId) const {
    return DoesGameFriendExist(userGameFriendsData, userId);
}

bool Qor_GameFriendsManager::IsAlreadyRequestSent(const std::string& userId) const {
    // SetUserGameFriendsData keeps only requests that name the player, so one addressed to another
    // user is one the player sent.
    return FirstRequest(userGameFriendsData, [&](const GameFriendRequest& held) { return held.sentToUser == userId; });
}

// The other direction of IsAlreadyRequestSent: a request from this user is waiting for the
// player's answer.
bool Qor_GameFriendsManager::IsUserRequested(const std::string& userId) const {
    return FirstRequest(
        userGameFriendsData, [&](const GameFriendRequest& held) { return held.sentFromUser == userId; });
}

}  // namespace dm
