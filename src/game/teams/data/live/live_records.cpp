/*
 * Serves the player, team and chat lists out of the shared caches, recollecting rows only when
 * they are read after a change. The constructors subscribe to cache and account events, which mark
 * the rows stale; the next read asks `Gate` and, if that is `Ready`, calls `Collect`. `Wake` is
 * the asking side: it starts the load of users and teams, and for the chat its listener, and
 * invalidates once the load answers. The functions at the end build the filters that decide which
 * records a list takes, in what order and how many.
 */
#include "game/teams/data/live/live_records.hpp"

#include <limits>
#include <map>
#include <optional>

#include "base/strings.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/teams/data/chat/chat_listener.hpp"
#include "game/teams/data/chat/team_chat.hpp"
#include "game/teams/data/hooks.hpp"
#include "game/teams/data/list_events.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "services/device/device.hpp"

namespace dm::live {

void FollowAccount(LiveRows& query, const Action& invalidate) {
    // Invalidating comes first, so the rows are read again even where `Wake` returns at once, as
    // it does offline or, for users and teams, once they are loaded.
    const auto again = [&query, invalidate] {
        invalidate();
        query.Wake();
    };
    Device::Get().onlineChanged.Add(query, again);
    Qor_GameDelegates::onLogin.Add(query, again);
    Qor_GameDelegates::onLogout.Add(query, invalidate);
}

// The order decides what shows when several hold: without a connection the list says so, rather
// than seeming to load.
LiveState CacheGate(bool needsSignIn) {
    if (Qor_APIHandler::IsCommingSoon) return LiveState::Offline;
    const LiveState online = OnlineState(needsSignIn);
    if (online != LiveState::Ready) return online;
    return Qor_APIHandler::IsLoadedUsersAndTeams() ? LiveState::Ready : LiveState::Loading;
}

namespace {

// The record an event carries is not used: any change has the whole list collected again, since
// one record may shift the order or the cut.
template <class Record>
void FollowEvents(Query<std::shared_ptr<Record>>& query, Event<std::shared_ptr<Record>>& added,
    Event<std::shared_ptr<Record>>& updated, Event<std::shared_ptr<Record>>& removed, Event<>& sorted) {
    using Self = Query<std::shared_ptr<Record>>;
    for (Event<std::shared_ptr<Record>>* event : {&added, &updated, &removed}) event->Add(query, &Self::Invalidate);
    sorted.Add(query, &Self::Invalidate);
}

/// Loads users and teams unless they are, then shows what came.
template <class Query>
void LoadFor(Query& query) {
    // Asked without the sign-in, so the caches also fill for lists that a signed-out player may
    // see.
    if (OnlineState(false) != LiveState::Ready || Qor_APIHandler::IsLoadedUsersAndTeams()) return;
    // The load's result is ignored, because `Gate` asks the loader itself: if users and teams are
    // still not loaded, the list stays `Loading`.
    Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(false).Then(query, [&query](const auto&) { query.Invalidate(); });
}

}  // namespace

UserQuery::UserQuery(UserFilter filter) : filter_(std::move(filter)) {
    using namespace Qor_LeaderBoardUserDelegates;
    FollowEvents<Qor_LBUserDetail>(
        *this, onAddUser, onUpdateUser, onRemoveUser, Qor_GameDelegates::onUpdateLeaderBoardUsers);
    // A change of a team alone can alter which players pass `where`, and no user event need come
    // with it.
    if (filter_.readsTeams) {
        using namespace Qor_LeaderBoardTeamDelegates;
        for (Event<TeamRecord>* event : {&onAddTeam, &onUpdateTeam, &onRemoveTeam})
            event->Add(*this, &UserQuery::Invalidate);
        Qor_GameDelegates::onUpdateLeaderBoardTeams.Add(*this, &UserQuery::Invalidate);
    }
    FollowAccount(*this);
}

void UserQuery::Wake() {
    LoadFor(*this);
}

LiveState UserQuery::Gate() {
    return CacheGate(filter_.needsSignIn);
}

void UserQuery::Collect(UserList& rows) {
    Select(Qor_AllUsers::Users, filter_, rows);
}

TeamQuery::TeamQuery(TeamFilter filter) : filter_(std::move(filter)) {
    using namespace Qor_LeaderBoardTeamDelegates;
    FollowEvents<Qor_TeamDetail>(
        *this, onAddTeam, onUpdateTeam, onRemoveTeam, Qor_GameDelegates::onUpdateLeaderBoardTeams);
    FollowAccount(*this);
}

void TeamQuery::Wake() {
    LoadFor(*this);
}

LiveState TeamQuery::Gate() {
    return CacheGate(filter_.needsSignIn);
}

void TeamQuery::Collect(TeamList& rows) {
    Select(Qor_AllTeams::Teams, filter_, rows);
}

// A query made while the chat is already listened to may have missed the event that sets `heard_`,
// and would wait in `Loading`.
TeamChatQuery::TeamChatQuery() : heard_(Qor_CurrentTeamChatListener::IsTeamChatListenerActive()) {
    using namespace Qor_CurrentTeam_ChatManager;
    const auto waiting = [this] {
        heard_ = false;
        order_.Forget();
        Invalidate();
    };
    const auto heard = [this] {
        heard_ = true;
        Invalidate();
    };
    online_hooks::chatLoading.Add(*this, waiting);
    online_hooks::chatCleared.Add(*this, waiting);
    // A team that is gone counts as heard, or the list would stay `Loading` for a chat that cannot
    // come.
    online_hooks::teamGone.Add(*this, heard);
    onTeamPanelChatModified.Add(*this, heard);
    // Keeps `order_`, unlike a rebuild, so a new message goes below the rows already placed.
    onNewMsgAddUpdate.Add(*this, &TeamChatQuery::Invalidate);
    onChatListRebuild.Add(*this, [this] {
        order_.Forget();
        Invalidate();
    });
    // A sender's record is drawn on each of their messages, and with the team's list tells whether she is in it, and
    // so which of her lines show.
    Qor_LeaderBoardUserDelegates::onUpdateUser.Add(*this, &TeamChatQuery::Invalidate);
    Qor_LeaderBoardUserDelegates::onAddUser.Add(*this, &TeamChatQuery::Invalidate);
    for (Event<TeamRecord>* event :
        {&Qor_LeaderBoardTeamDelegates::onAddTeam, &Qor_LeaderBoardTeamDelegates::onUpdateTeam})
        event->Add(*this, [this](const TeamRecord& team) {
            if (team && team->TeamID == Qor_CurrentUser::User()->TeamID) Invalidate();
        });
    FollowAccount(*this);
}

void TeamChatQuery::Wake() {
    if (OnlineState() != LiveState::Ready) return;
    Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(false).Then(*this, [this](const auto&) {
        // The team is read and the connection checked again here, as either may have changed while
        // the load ran.
        const std::string teamId = Qor_CurrentUser::User()->TeamID;
        if (Qor_APIHandler::IsLoadedUsersAndTeams() && !IsBlank(teamId) && OnlineState() == LiveState::Ready)
            Qor_CurrentTeam_ChatManager::ListenMyTeamChat(teamId);
        Invalidate();
    });
}

LiveState TeamChatQuery::Gate() {
    const LiveState gate = CacheGate(true);
    // Without a team there is no chat to wait for: `Ready` lets `Collect` leave the rows empty,
    // which the base turns into `Empty`.
    if (gate != LiveState::Ready || IsBlank(Qor_CurrentUser::User()->TeamID)) return gate;
    return heard_ ? LiveState::Ready : LiveState::Loading;
}

void TeamChatQuery::Collect(ChatMessages& rows) {
    const std::string teamId = Qor_CurrentUser::User()->TeamID;
    if (!IsBlank(teamId)) rows = Qor_CurrentTeam_ChatManager::GetChatMessageData();
    // Anybody writes in her own name into a team's chat, as a request to join is written: of the others' lines, the
    // team's players' show, and a former player's from her time in the team. She was in it once her line of joining or
    // founding it comes before her last leave, whether she left or was kicked, whose line is posted in her name: her
    // lines up to that leave stay, those after it do not.
    struct Sender {
        // The defaults make a missing line fail the test below: with no join, or with no leave,
        // `firstJoin` is greater than `lastLeave`, and an outsider's lines are dropped.
        int64_t firstJoin = std::numeric_limits<int64_t>::max(), lastLeave = std::numeric_limits<int64_t>::min();
        std::optional<bool> inTeam;
    };
    // The player's own entry is set beforehand, so her lines stay even if the user cache does not
    // hold her.
    std::map<std::string, Sender, std::less<>> senders{{Qor_CurrentUser::User()->ID, {.inTeam = true}}};
    // This pass must end before any row is erased, as a leave comes after the lines that it lets
    // stay.
    for (const ChatMessage& message : rows) {
        Sender& sender = senders[message.UserID];
        if (message.Messagetype == MessageType::LeaveType)
            sender.lastLeave = std::max(sender.lastLeave, message.Messagetime);
        else if (message.Messagetype == MessageType::JoinedTeamType ||
                 message.Messagetype == MessageType::StartNewTeamType)
            sender.firstJoin = std::min(sender.firstJoin, message.Messagetime);
    }
    std::erase_if(rows, [&](const ChatMessage& message) {
        if (message.Messagetype == MessageType::RequestToJoinTeamType || message.Messagetype == MessageType::LeaveType)
            return false;
        Sender& sender = senders[message.UserID];
        // Looked up once for each sender in a collection, however many lines she wrote; a sender
        // without a record counts as outside.
        if (!sender.inTeam) {
            const UserRecord record = Qor_AllUsers::GetUserDetail(message.UserID);
            sender.inTeam = record && Qor_AllUsers::IsInTeam(*record, teamId);
        }
        if (*sender.inTeam) return false;
        // Joined at 100 and left at 200, an outsider keeps her lines at 150 and 200 and loses one
        // at 250. If she joins again at 300, `firstJoin` stays 100, and her later lines wait until
        // she counts as in the team.
        return sender.firstJoin > sender.lastLeave || message.Messagetime > sender.lastLeave;
    });
    // Placed after the filtering, so lines hidden until now go to the end when they first show.
    // With rows of 10 and 20 placed, one stamped 15 gives 10, 20, 15.
    order_.Place(rows, [this](const ChatMessage& message) { return IdentityOf(message); });
}

std::string TeamChatQuery::KeyOf(const ChatMessage& message) const {
    return IdentityOf(message) + "/" + message.Message;
}

// The text is left out, so a message whose text changes keeps its place. Messages alike in sender,
// second and kind share an identity, and then keep the chat's order between them.
std::string TeamChatQuery::IdentityOf(const ChatMessage& message) const {
    return message.UserID + "/" + std::to_string(message.Messagetime) + "/" + NameOf(message.Messagetype);
}

// Strictly greater, as sorting requires: equal levels precede neither way, and the stable sort
// leaves them in the cache's order.
bool ByLevel(const Qor_LBUserDetail& a, const Qor_LBUserDetail& b) {
    return a.reachLevel > b.reachLevel;
}

// The cut follows the sort: of levels 30, 42, 42 and 7, a `count` of 2 takes both 42s. The country
// is read once, when the filter is made, and a later change does not reach it.
UserFilter TopPlayers(bool local, size_t count) {
    UserFilter filter{.before = ByLevel, .limit = count};
    if (local)
        filter.where = [country = Qor_GameUtilities::GetCurrentCountry()](
                           const Qor_LBUserDetail& user) { return user.Country == country; };
    return filter;
}

// The id is fixed in the filter, so a list for another team needs a new one. No limit is set: all
// members show.
UserFilter MembersOf(std::string teamId) {
    return {.where = [teamId = std::move(teamId)](
                         const Qor_LBUserDetail& user) { return Qor_AllUsers::IsInTeam(user, teamId); },
        .before = ByLevel,
        .readsTeams = true};
}

TeamFilter TopTeams(bool local, size_t count) {
    TeamFilter filter{
        .before = [](const Qor_TeamDetail& a, const Qor_TeamDetail& b) { return a.TeamScore > b.TeamScore; },
        .limit = count};
    if (local)
        filter.where = [country = Qor_GameUtilities::GetCurrentCountry()](
                           const Qor_TeamDetail& team) { return team.Country == country; };
    return filter;
}

}  // namespace dm::live
