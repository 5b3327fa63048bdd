/*
 * Checks the two ways of starting over, the settings switch and the login change, and the error
 * logged for a missing bundle file.
 */
#include "game/core/prefs.hpp"
#include "game/home/areas/bundle_files.hpp"
#include "game/home/play_time/play_time.hpp"
#include "game/start/reset_switch.hpp"
#include "services/settings.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using ResetsTest = ServicesTest;

TEST_F(ResetsTest, TheSwitchErasesTheGameAndItsBundlesOnlyWhenSet) {
    const auto cache = Device::Get().DataDir() / "bundles";
    std::filesystem::create_directories(cache / "one");
    SPrefs::SetInt("CoinsStorage", 70);
    EXPECT_FALSE(ResetAndQuitIfAsked());
    EXPECT_TRUE(SPrefs::HasKey("CoinsStorage"));

    Settings::Get().Set("IsResetDatabase", "true");
    // Quitting is only requested from the engine, so the call returns and the erased state can be
    // looked at.
    EXPECT_TRUE(ResetAndQuitIfAsked());
    EXPECT_FALSE(SPrefs::HasKey("CoinsStorage"));
    EXPECT_FALSE(std::filesystem::exists(cache));
    EXPECT_TRUE(engine.IsQuitRequested());
}

TEST_F(ResetsTest, AResetLadderCountsNoEarlierPlay) {
    auto& timer = Spawn<Qor_PlayTimeRewardTimer>(std::vector<TargetAndReward>{{1, {}}, {5, {}}});
    // These 61 seconds pass before the set-up and still count, so the 1 minute reward can be
    // claimed at once.
    Run(61);
    timer.SetUpTimer();
    EXPECT_TRUE(timer.ClaimedReward(1));

    timer.OnLoginAndLogout();
    timer.SetUpTimer();
    EXPECT_EQ(timer.GetUserCurrentStep(), 0);
    // The full minute remains, although the same run has already played for longer than that.
    EXPECT_EQ(timer.RemainingSeconds(), 60);
    EXPECT_FALSE(timer.IsRewardIsClaimed(1));
}

using BundleFilesTest = ServicesTest;

TEST_F(BundleFilesTest, AMissingFileIsLoggedWithItsArea) {
    EXPECT_FALSE(Qor_BundleLoadFromFile::LoadPetPrefabFromFile(4));
    ExpectError("FileNotAvailable4");
}

}  // namespace
}  // namespace dm
