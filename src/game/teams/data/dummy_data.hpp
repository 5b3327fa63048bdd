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

    /// Short enough for the users' listener, and far above the ids of real players.
    std::string GetUniqueId();
    bool CheckUserIdIsExist(const std::string& id) const;

private:
    std::unordered_set<std::string> ids_;
};

}  // namespace dm
