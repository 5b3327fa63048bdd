/*
 * Places the two counters under a node of the caller's choice and the boards in the home frame's
 * Leaderboard page. A board looks up its counter when it is enabled, so the counters must exist by
 * then for the countdown to reach it.
 */
#include "game/social/leaderboards/install.hpp"

#include "engine/view.hpp"
#include "game/social/leaderboards/leaderboard_counter.hpp"
#include "game/social/leaderboards/leaderboards_layout.hpp"
#include "game/social/leaderboards/leaderboards_page.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/home_frame/tab_visibility.hpp"

namespace dm {

void InstallLeaderboardCounters(Node& lasting) {
    lasting.Add(View("DailyLeaderboard").With<Qor_DailyLeaderboardHandler>());
    lasting.Add(View("WeeklyLeaderboard").With<Qor_WeeklyLeaderboardHandler>());
}

void InstallLeaderboards(Node& scene) {
    Node& room = HomeFrame::In(scene).Page(HomeTab::Leaderboard);
    View layout = View("Leaderboards").Stretch().Hidden();
    auto& page = layout.Add<Qor_LeaderboardsPage>();
    Node& boards = room.Add(layout.Children(LeaderboardsPageLayout(page)));
    // The boards follow the players only while the page shows.
    room.GetInParents<Qor_IsObjectVisible>()->SetRelatedObject(boards);
}

}  // namespace dm
