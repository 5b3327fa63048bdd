/*
 * Checks how new ids and players enter the shared cache and how a list of steps reports its
 * outcome. The random generator is shared as well, so a test that depends on it sets its seed.
 */
#include "game/teams/ui/team_screens.hpp"

#include <gmock/gmock.h>

#include "base/random.hpp"
#include "game/teams/data/steps.hpp"
#include "game/teams/data/users/all_users.hpp"

namespace dm {
namespace {

UserRecord User(const std::string& id, const std::string& name, int winStreak = 0) {
    const auto user = std::make_shared<Qor_LBUserDetail>();
    user->ID = id;
    user->DisplayName = name;
    user->winStreak = winStreak;
    return user;
}

TEST(TeamScreens, AFreshIdPassesOverOneThatIsTaken) {
    Random() = Generator(7);
    const std::string taken = TeamScreens::GetUniqueId();
    TeamScreens::AddUserIfNotExist(User(taken, "Ann"));
    // The same seed draws the taken id again first, so a different result proves that the cache
    // was asked.
    Random() = Generator(7);
    EXPECT_NE(TeamScreens::GetUniqueId(), taken);
    EXPECT_THAT(TeamScreens::GetRandomName(), testing::MatchesRegex("[A-Z][a-z]{3}"));
}

TEST(TeamScreens, AKnownUserTakesTheNewProfileAndKeepsTheRest) {
    TeamScreens::AddUserIfNotExist(User("1", "Ann", 5));
    // This record's streak is 0, yet the 5 stays: only profile fields are taken over.
    TeamScreens::AddUserIfNotExist(User("1", "Anna"));
    EXPECT_EQ(Qor_AllUsers::GetUserDetail("1")->DisplayName, "Anna");
    EXPECT_EQ(Qor_AllUsers::GetUserDetail("1")->winStreak, 5);
}

TEST(Steps, ReportEachFailureOrOneSuccess) {
    using namespace Qor_HelperFunctions;
    const Step good = [](Report done) { done(true); }, bad = [](Report done) { done(false); };
    // Empty steps are skipped. Failures are reported one by one and suppress the success, and a
    // list of only empty steps reports nothing.
    const std::pair<std::vector<Step>, std::vector<bool>> cases[] = {
        {{good, good, {}}, {true}}, {{bad, good, bad}, {false, false}}, {{Step()}, {}}};
    for (const auto& [steps, expected] : cases) {
        std::vector<bool> heard;
        AppendActions([&](bool succeeded) { heard.push_back(succeeded); }, steps);
        EXPECT_EQ(heard, expected);
    }
}

}  // namespace
}  // namespace dm
