#pragma once

#include "base/action.hpp"
#include "game/teams/data/live/live_query.hpp"
#include "game/teams/data/records/chat_message.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/records/user_detail.hpp"

/// Live queries over the user, team and chat caches. Each follows its cache's additions, changes and removals, and
/// the connection, the sign-in and the loader, so a screen only shows it: `list.ShowRecords(players, BindPlayer)`.
namespace dm::live {

/// What every query hears: the connection and the account, after which it looks again, and wakes unless signed out.
void FollowAccount(LiveRows& query, const Action& invalidate);
template <class Row>
void FollowAccount(Query<Row>& query) {
    FollowAccount(query, [&query] { query.Invalidate(); });
}

/// Offline, signed out, or loading users and teams; `Ready` past all three. A switched-off cloud is out of reach.
LiveState CacheGate(bool needsSignIn);

using UserFilter = Filter<Qor_LBUserDetail>;
using TeamFilter = Filter<Qor_TeamDetail>;

/// Players from the user cache. Loading until users and teams are loaded, which waking it asks for.
class UserQuery : public Query<UserRecord> {
public:
    explicit UserQuery(UserFilter filter);

    void Wake() override;

protected:
    LiveState Gate() override;
    void Collect(UserList& rows) override;
    std::string KeyOf(const UserRecord& user) const override { return user->ID; }

private:
    UserFilter filter_;
};

/// Teams from the team cache, likewise.
class TeamQuery : public Query<TeamRecord> {
public:
    explicit TeamQuery(TeamFilter filter);

    void Wake() override;

protected:
    LiveState Gate() override;
    void Collect(TeamList& rows) override;
    std::string KeyOf(const TeamRecord& team) const override { return team->TeamID; }

private:
    TeamFilter filter_;
};

/// The chat of the player's team as shown: as it was first heard, its founding line, the rest by time and requests to
/// join last; then each message that comes below them all, so that nothing goes in above a row whose button a finger
/// may be on, which a list shorter than its view cannot scroll to keep under the finger. A row that takes its message
/// away has it read afresh in the chat's order. Waking it loads users and teams and starts listening to the chat; it
/// is empty for a player without a team. Of a sender outside the team, whom its list and her own record do not both
/// hold, it shows only a request to join and the line of her leave: a joiner's lines show once both are heard.
class TeamChatQuery : public Query<ChatMessage> {
public:
    TeamChatQuery();

    void Wake() override;

protected:
    LiveState Gate() override;
    void Collect(ChatMessages& rows) override;
    /// A message's sender and time, kind and text: a changed text is measured again.
    std::string KeyOf(const ChatMessage& message) const override;
    /// Its sender and time, and kind.
    std::string IdentityOf(const ChatMessage& message) const override;

private:
    bool heard_ = false;
    ArrivalOrder order_;
};

// The lists that the screens share.

/// Highest level first.
bool ByLevel(const Qor_LBUserDetail& a, const Qor_LBUserDetail& b);
/// The best `count` players by level; in the device's country, if `local`.
UserFilter TopPlayers(bool local = false, size_t count = 50);
/// A team's members, highest level first; none for a blank id.
UserFilter MembersOf(std::string teamId);
/// The best `count` teams by score; in the device's country, if `local`.
TeamFilter TopTeams(bool local = false, size_t count = 25);

}  // namespace dm::live
