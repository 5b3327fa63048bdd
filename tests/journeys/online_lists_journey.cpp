/*
 * Follows the ranking of the season pass on one device while another player buys the pass and wins
 * a level. The purchase and the win must reach the open board without its being opened again.
 * Losing the connection replaces the records with a message, and they return with it.
 */
#include "journeys/meeting.hpp"
#include "journeys/play.hpp"
#include "journeys/sign_in.hpp"

namespace dm {
namespace {

class OnlineListsJourney : public MeetingJourney {};

TEST_P(OnlineListsJourney, ThePassHoldersFollowAnotherPlayersPurchaseLevelAndTheConnection) {
    Player anna(Options()), bert(Options());
    StartSignedIn(anna, 12, Account("anna"));
    StartSignedIn(bert, 20, Account("bert"));

    anna.Tap("SeasonPass");
    anna.Tap("Ranking");
    anna.WaitFor("No records yet. Be the first!");

    bert.Tap("SeasonPass");
    bert.Tap("Activate");
    bert.Tap("season_pass");
    bert.Tap("Buy");
    bert.WaitFor("Golden");
    anna.WaitFor("bert");
    // The level Bert signed in with; his win below makes it 21.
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

    // Offline, the board does not open at all: its button says why.
    anna.Tap("Close");
    anna.Do("online", {{"on", false}});
    anna.Tap("Ranking");
    anna.WaitFor("Please Check Your Internet Connection!");
    // The title is checked as well, since the message alone could also stand on an open board.
    EXPECT_FALSE(anna.Sees("Pass Holders"));
    anna.Do("online", {{"on", true}});
    anna.Tap("Ranking");
    anna.WaitFor("bert");
}

INSTANTIATE_TEST_SUITE_P(, OnlineListsJourney, BothMeetings, NameOfMeeting);

}  // namespace
}  // namespace dm
