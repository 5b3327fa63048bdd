/*
 * Checks the order in which a team event's screen prepares itself: Init empties both score tables
 * before its first wait, and ends only once the users are loaded.
 */
#include "game/events/framework/base_team_event.hpp"

#include "game/teams/online_test.hpp"

namespace dm {
namespace {

using TeamEventStart = OnlineTest;

TEST_F(TeamEventStart, TheScoresAreEmptiedAndTheUsersLoadedBeforeTheScreenShowsThem) {
    Connect();
    PutUser("2");
    GoOnline();
    ASSERT_FALSE(Qor_AllUsers::Users.empty());
    auto& popup = Spawn(View("Team Event")).Add<Qor_BaseTeamEvent>();
    popup.TeamDict = {{"T", 5}};
    popup.MemberDict = {{"1", 3}};
    RoutineHandle init = popup.StartRoutine(popup.Init());
    // True before any frame has run, because StartRoutine carries Init to its first wait.
    EXPECT_TRUE(popup.TeamDict.empty() && popup.MemberDict.empty());
    EXPECT_TRUE(init.IsRunning());
    Run();
    EXPECT_FALSE(init.IsRunning()) << "with the users at hand, a frame is all it waits";

    Run(1.1f);
    // Both the list and the flag are reset, so that Init has to load again.
    Qor_AllUsers::Users.clear();
    Qor_AllUsers::isUsersLoaded = false;
    init = popup.StartRoutine(popup.Init());
    Run(0.05f);
    EXPECT_TRUE(init.IsRunning()) << "after the load it lets the users settle for a tenth of a second";
    Run(0.1f);
    EXPECT_FALSE(init.IsRunning());
}

}  // namespace
}  // namespace dm
