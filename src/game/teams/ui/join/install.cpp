#include "game/teams/ui/join/install.hpp"

#include "engine/scene/node.hpp"
#include "game/teams/ui/community/install.hpp"
#include "game/teams/ui/community/leaderboard_popup.hpp"
#include "game/teams/ui/join/chat_actions.hpp"
#include "game/teams/ui/lists/top_lists.hpp"

namespace dm {

void InstallJoin(Node& scene) {
    ChatActions::Install();
    using enum LeaderboardView;
    for (const LeaderboardView view : {Local, World}) {
        LeaderboardHost(scene, LeaderboardBoard::Players, view).Add(TopPlayerList(view == Local).Stretch());
        LeaderboardHost(scene, LeaderboardBoard::Teams, view).Add(TopTeamList(view == Local).Stretch());
    }
}

}  // namespace dm
