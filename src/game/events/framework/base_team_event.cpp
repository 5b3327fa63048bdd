/*
 * Clears a team event's scores, then waits for users and teams to load, or, if there are users
 * already, asks for an update and waits one frame.
 */
#include "game/events/framework/base_team_event.hpp"

#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/user_manager.hpp"

namespace dm {

Routine Qor_BaseTeamEvent::Init() {
    TeamDict.clear();
    MemberDict.clear();
    if (Qor_AllUsers::Users.empty()) {
        co_await Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(true);
        co_await Seconds(0.1f);
    } else {
        Qor_UserManager::UpdatedUserIfRequire(false);
    }
    co_await NextFrame();
}

}  // namespace dm
