#include "game/teams/ui/community/online_count.hpp"

#include "engine/text/text.hpp"
#include "game/core/game_delegates.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"

namespace dm {

void Qor_OnlineTeamUsersCount::OnEnable() {
    Qor_GameDelegates::onOnlineUsersCountChange.Add(*this, &Qor_OnlineTeamUsersCount::RefreshUI);
    RefreshUI();
}

void Qor_OnlineTeamUsersCount::OnDisable() {
    Qor_GameDelegates::onOnlineUsersCountChange.RemoveAll(*this);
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
