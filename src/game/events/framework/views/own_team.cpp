#include "game/events/framework/views/own_team.hpp"

#include <utility>

#include "game/teams/data/live/live_records.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/current_user.hpp"

namespace dm {
namespace {

/// What a board shows of the player's team: none, or its name and badge.
std::string ShownOfTeam() {
    if (!Qor_CurrentUser::IsCurrentUserLoaded()) return {};
    const TeamRecord team = Qor_AllTeams::GetTeamDetail(Qor_CurrentUser::User()->TeamID);
    return team ? team->TeamID + "\n" + team->TeamName + "\n" + std::to_string(team->TeamIcon) : std::string();
}

}  // namespace

OwnTeamRecord::OwnTeamRecord() = default;
OwnTeamRecord::~OwnTeamRecord() = default;

void OwnTeamRecord::Follow() {
    if (team_) return;
    team_ = std::make_unique<live::TeamQuery>(live::TeamFilter{.where = [](const Qor_TeamDetail& team) {
        return Qor_CurrentUser::IsCurrentUserLoaded() && team.TeamID == Qor_CurrentUser::User()->TeamID;
    }});
    team_->changed.Add(*team_, [this] { changed_ = true; });
    // Read, so that the next change is heard.
    team_->Count();
    shown_ = ShownOfTeam();
}

void OwnTeamRecord::Stop() {
    team_.reset();
    changed_ = false;
}

bool OwnTeamRecord::Changed() {
    if (!team_ || !std::exchange(changed_, false)) return false;
    team_->Count();
    // Any team's change is heard: only one of what the board shows draws it again.
    std::string shown = ShownOfTeam();
    if (shown == shown_) return false;
    shown_ = std::move(shown);
    return true;
}

}  // namespace dm
