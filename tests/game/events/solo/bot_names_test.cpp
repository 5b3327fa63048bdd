#include <set>

#include "game/core/db_keys.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/events/solo/balloon_race/balloon_race.hpp"
#include "game/events/solo/star_rush/star_league.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

class BotNamesTest : public ServicesTest {};

template <class Group>
void ExpectEveryNameOnce(const Group& group) {
    std::set<std::string> names;
    for (const auto& row : group.eventGrpUsers) {
        if (row.UserID != Qor_GameUtilities::GuestID)
            EXPECT_TRUE(names.insert(row.DisplayName).second) << row.DisplayName;
    }
}

// Drawn apart, the names of most leagues, and of one race in twenty, would hold a repeat.
TEST_F(BotNamesTest, NoTwoBotsOfALeagueOrARaceShareAName) {
    for (int group = 0; group < 50; ++group) {
        ExpectEveryNameOnce(KeyLeagueUsersClass::ActivateKeyLeague());
        KeyLeagueUsersClass::ClearDataKey();
        ExpectEveryNameOnce(CarRaceUsersClass::ActivateCarRace());
        SPrefs::DeleteKey(Qor_DBKeys::CarRaceDataKey);
    }
}

}  // namespace
}  // namespace dm
