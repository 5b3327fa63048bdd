#pragma once

#include <unordered_set>

#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

/// Makes up users and teams, to fill a cloud for tests and benchmarks.
class DummyData {
public:
    UserList AllUserList;
    TeamList AllTeamList;

    /// The testers' tool: some users and a team of them, once, when the real ones are loaded.
    void GenerateDummyUsers(int count = 10);
    void LoadUsersAndTeamsOnServer() const;

    void AddUsers(int count);
    /// At most one team, of users who have none; a leader of too low a level founds none.
    void GenerateDummyTeams();
    /// `count` teams of `members` new users each, five at least and no more than a team holds, each led by its
    /// strongest and open from `requiredLevel`: rivals that the lists, the random team and the team events find beside
    /// the player's own.
    void GenerateRivalTeams(int count, int members, int requiredLevel = 10);

    /// Lists a user once, and none without an id or with a "." in it.
    void AddUserIfNotExist(const UserRecord& user);
    /// Lists a team once; one without an id is taken off the list instead.
    void AddTeamIfNotExist(const TeamRecord& team);

    /// Short enough for the users' listener, and far above the ids of real players.
    std::string GetUniqueId();
    bool CheckUserIdIsExist(const std::string& id) const;

private:
    /// A new team of `leader`, whom the others of `members` join while there is room.
    void Found(const UserRecord& leader, const UserList& members, int requiredLevel);

    std::unordered_set<std::string> ids_;
};

}  // namespace dm
