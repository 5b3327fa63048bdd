#include "journeys/account.hpp"
#include "journeys/play.hpp"

namespace dm {
namespace {

TEST(OnlineListsJourney, ThePassHoldersFollowAnotherPlayersPurchaseLevelAndTheConnection) {
    Player anna, bert;
    anna.StartAtHome(12);
    SignIn(anna, "anna");
    bert.StartAtHome(20);
    SignIn(bert, "bert");

    anna.Tap("SeasonPass");
    anna.Tap("Ranking");
    anna.WaitFor("No records yet. Be the first!");

    bert.Tap("SeasonPass");
    bert.Tap("Activate");
    bert.Tap("season_pass");
    bert.Tap("Buy");
    bert.WaitFor("Golden");
    anna.WaitFor("bert");
    EXPECT_TRUE(anna.Sees("20"));

    // Bert's game sends his record as its frames run.
    bert.Tap("Close");
    WinLevel(bert);
    bert.Run(1);
    anna.WaitFor("21");

    anna.Do("online", {{"on", false}});
    anna.WaitFor("Please Check Your Internet Connection!");
    EXPECT_FALSE(anna.Sees("bert"));
    anna.Do("online", {{"on", true}});
    anna.WaitFor("bert");
}

}  // namespace
}  // namespace dm
