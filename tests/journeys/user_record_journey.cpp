/*
 * Signs players in and reads the stored record of user 1, to check that it follows a win and that
 * a second device at a lower level does not pull it down.
 */
#include "journeys/play.hpp"
#include "journeys/sign_in.hpp"

namespace dm {
namespace {

// Runs a second first, so that a change just made can reach the record. Numbers come back as
// strings, hence "3".
Player::Json FirstRecord(Player& reader) {
    reader.Run(1);
    return reader.Do("record", {{"user", "1"}})["fields"];
}

TEST(UserRecordJourney, ASignInCreatesItAndAWinUpdatesIt) {
    Player anna;
    anna.StartAtHome(3);
    SignIn(anna, "anna");
    EXPECT_EQ(FirstRecord(anna).size(), 44);
    EXPECT_EQ(FirstRecord(anna)["ReachLevel"], "3");
    WinLevel(anna);
    EXPECT_EQ(FirstRecord(anna)["ReachLevel"], "4");
}

TEST(UserRecordJourney, ASignInOnANewDeviceLeavesItAtTheAccountsLevel) {
    Player first, second;
    first.StartAtHome(40);
    SignIn(first, "anna");
    second.StartAtHome(3);
    SignIn(second, "anna");
    EXPECT_EQ(FirstRecord(second)["ReachLevel"], "40");
}

}  // namespace
}  // namespace dm
