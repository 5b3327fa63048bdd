#pragma once

#include "engine/view.hpp"

namespace dm::kit {
struct LiveListOptions;
}  // namespace dm::kit

namespace dm {

class Qor_RandomTeamFinder;

/// A live list of join rows; bind each with `Qor_JoinTeam_LBTeamDetail::SetData`.
View TeamJoinList(const kit::LiveListOptions& options);
/// A live list of player rows for a team's members; bind each with `SetData(user, index, AboutJoinTeamPopup)`.
View MemberList();
/// A live list of ranked team rows; bind each with `Qor_TopTeam_LBTeamDetail::SetData`.
View TeamRankList();
View TopPlayerList(bool isLocal);
View TopTeamList(bool isLocal);
/// The join list: the best teams that the player's level lets in, one of which `random` draws when it is empty.
View JoinableTeamList(Qor_RandomTeamFinder& random);

}  // namespace dm
