/*
 * Checks the figures the admin export takes from a player's cloud save, the path it picks for its
 * file and the coins that surplus season pass keys are worth.
 */
#include <gtest/gtest.h>

#include "game/economy/season_pass/season_pass_data.hpp"
#include "game/platform/admin/admin.hpp"
#include "game/teams/data/records/user_detail.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using Exporter = DevTools::Qor_GetBoosterData;
using AdminTest = ServicesTest;

TEST_F(AdminTest, ACloudSaveBecomesTheFiguresOfItsPlayer) {
    Qor_LBUserDetail user;
    user.DisplayName = "Anna";
    const CloudMap save = {{"CoinsStorage", 900}, {"CurrentLevelActiveNo", 41}, {"HintBoosterStorage", 3},
        {"TimeFreezeBoosterStorage", 4}, {"MagicWandStorage", 5}, {"seasonPassActiveID", "june"},
        {"seasonPassPurchaseIDs", "may$june$"}, {"BoosterHarvestCompletedCount", 7}, {"Unrelated", 1}};
    // Figures the save has no key for, such as areaIndex, come out as 0, and Unrelated is dropped.
    // The bought count is the number of parts around the $ signs, so may$june$ gives three, the
    // last of them empty.
    const DevTools::Qor_UserStatistic figures = Exporter::AfterUserDataFetch(save, "17", user);
    EXPECT_EQ(ToJson(figures),
        R"({"userId":"17","displayName":"Anna","levelNumber":41,"coin":900,"areaIndex":0,"tapBreaker":3,)"
        R"("powerGlove":4,"magicWand":5,"seasonPassKeys":0,"seasonPassActiveID":"june","seasonPassBoughtCount":3,)"
        R"("seasonPassEndCoinAmount":0,"collectionEventProgress":7})");
    EXPECT_EQ(Exporter::AfterUserDataFetch({{"seasonPassPurchaseIDs", ""}}, "17", user).seasonPassBoughtCount, 1);
}

TEST_F(AdminTest, TheStatisticsFileKeepsToAFolderOfItsOwnAndReplacesNoneOfTheGamesFiles) {
    const std::filesystem::path data = "/data";
    EXPECT_EQ(Exporter::FileFor(data, "settings.json"), data / "Statistics" / "settings.json");
    EXPECT_EQ(Exporter::FileFor(data, Exporter::DefaultFile), data / "Statistics" / "UserStatistics.json");
    // Names made of dots, holding a slash or containing a null character give no path at all. The
    // last one passes its length of 3, since the string would otherwise end at the null.
    const std::vector<std::string> paths = {
        "", ".", "..", "../settings.json", "Statistics/x.json", "/etc/passwd", std::string("a\0b", 3)};
    for (const std::string& name : paths) EXPECT_EQ(Exporter::FileFor(data, name), std::nullopt) << name;
}

TEST_F(AdminTest, OnlyTheKeysPastThePassesLastStepAreWorthCoins) {
    Qor_DazirPassRewardInfo pass;
    pass.totalEquivalentKeysForGoldenChest = 10;
    pass.totalEquivalentCoinsForGoldenChest = 50;
    pass.seasonPassRewardTargetDatas.resize(2);
    pass.seasonPassRewardTargetDatas[0].passRewardTarget = 20;
    pass.seasonPassRewardTargetDatas[1].passRewardTarget = 30;
    // The steps take 20 + 30 = 50 keys, and each full 10 beyond them is worth 50 coins. So 59 keys
    // give nothing, and 85 leave 35, which makes 3 x 50 = 150.
    for (const auto& [keys, coins] : {std::pair{0, 0}, {50, 0}, {59, 0}, {60, 50}, {85, 150}})
        EXPECT_EQ(Exporter::SeasonPassEndCoins(keys, pass), coins) << keys;
    // With no keys to a chest there is nothing to divide by, and the result is 0 coins.
    pass.totalEquivalentKeysForGoldenChest = 0;
    EXPECT_EQ(Exporter::SeasonPassEndCoins(85, pass), 0);
}

}  // namespace
}  // namespace dm
