/*
 * Shows the online count of the player's team and redraws it from two sources. The global delegate
 * redraws at once, while the member query only raises a flag that LateUpdate handles, so several
 * changes in one frame cost one redraw. FollowTeam runs before the redraw and swaps the query when
 * the team has changed.
 */
#include "game/teams/ui/community/online_count.hpp"

#include "engine/text/text.hpp"
#include "game/core/game_delegates.hpp"
#include "game/teams/data/live/live_records.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"

namespace dm {

// Defined here, where live::UserQuery is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
Qor_OnlineTeamUsersCount::Qor_OnlineTeamUsersCount() = default;
Qor_OnlineTeamUsersCount::~Qor_OnlineTeamUsersCount() = default;

void Qor_OnlineTeamUsersCount::OnEnable() {
    Qor_GameDelegates::onOnlineUsersCountChange.Add(*this, &Qor_OnlineTeamUsersCount::RefreshUI);
    FollowTeam();
    RefreshUI();
}

void Qor_OnlineTeamUsersCount::OnDisable() {
    // The member query is kept, so enabling again for the same team reuses it.
    Qor_GameDelegates::onOnlineUsersCountChange.RemoveAll(*this);
}

void Qor_OnlineTeamUsersCount::FollowTeam() {
    const std::string team = Qor_CurrentTeam::Team()->TeamID;
    if (!members_ || team != team_) {
        team_ = team;
        members_ = std::make_unique<live::UserQuery>(live::MembersOf(team));
        members_->changed.Add(*this, [this] { changed_ = true; });
    }
    // Read, so that the next change of the members or of the team tells again.
    members_->State();
    // Cleared last, so a signal raised while the query is being set up or read does not cause
    // another refresh.
    changed_ = false;
}

void Qor_OnlineTeamUsersCount::LateUpdate() {
    if (!changed_) return;
    FollowTeam();
    RefreshUI();
}

int Qor_OnlineTeamUsersCount::GetTotalTeamUsersCount() {
    return Qor_CurrentTeam::Team()->Member;
}

void Qor_OnlineTeamUsersCount::RefreshUI() {
    if (onlineTeamUsersText)
        onlineTeamUsersText->SetTerm(
            onlineTeamUsersTextFormat, {Qor_TeamManager::GetOnlineTeamMembersCount(), GetTotalTeamUsersCount()});
}

}  // namespace dm
