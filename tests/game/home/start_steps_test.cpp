/*
 * Checks what the start steps have in common: CheckForAnimationPlay says whether a step is due,
 * and OnPlayAnimation calls back when it is over. The steps here have no screen attached, so the
 * callback must come within the call itself, or a sequence waiting for it would not go on.
 */
#include "game/home/map/start_steps.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/my_db.hpp"
#include "game/events/solo/booster_rush/booster_rush_panel.hpp"
#include "game/platform/update/update_checker.hpp"
#include "services/device/device.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using StartSteps = ServicesTest;

TEST_F(StartSteps, TheUpdateRewardWaitsForAChangedVersionAndAStepWithoutItsScreenEndsAtOnce) {
    auto& reward = canvas.Add<Qor_UpdateRewardAnimation>();
    EXPECT_FALSE(reward.CheckForAnimationPlay()) << "a fresh installation only notes its version";
    EXPECT_EQ(SPrefs::GetString(Qor_DBKeys::lastGameVersion), Device::Get().AppVersion());

    SPrefs::SetString(Qor_DBKeys::lastGameVersion, "0.0.1");
    EXPECT_TRUE(reward.CheckForAnimationPlay());
    // One counter serves all three steps, so a callback that is missing or comes twice within a
    // call shows in the next check.
    int over = 0;
    reward.OnPlayAnimation([&] { ++over; });
    EXPECT_EQ(over, 1);
    EXPECT_FALSE(reward.CheckForAnimationPlay()) << "once shown, the version is taken as seen";

    auto& levelWin = canvas.Add<Qor_LevelButttonAnimationPlayer>();
    levelWin.OnPlayAnimation([&] { ++over; });
    EXPECT_EQ(over, 2);
    auto& update = canvas.Add<Qor_UpdateForcePopup>();
    EXPECT_FALSE(update.CheckForAnimationPlay());
    update.OnPlayAnimation([&] { ++over; });
    EXPECT_EQ(over, 3);
}

}  // namespace
}  // namespace dm
