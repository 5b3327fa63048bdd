#pragma once

#include "base/event.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/records/user_detail.hpp"

/// Live changes of the listened documents, raised with the shared record once the cache has taken them.
namespace dm::Qor_LeaderBoardUserDelegates {
inline Event<UserRecord> onAddUser, onUpdateUser, onRemoveUser;
}

namespace dm::Qor_LeaderBoardTeamDelegates {
inline Event<TeamRecord> onAddTeam, onUpdateTeam, onRemoveTeam;
}
