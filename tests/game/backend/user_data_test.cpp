/*
 * Checks what goes into a player's cloud snapshot and how maps are stored under a player's id. The
 * first test works on locally stored values through Qor_UserData; the second sends small maps
 * through the Firebase operations and reads them back.
 */
#include "game/backend/cloud_save/user_data.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/my_db.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using CloudSave = ServicesTest;

TEST_F(CloudSave, AFreshPlayersSnapshotHoldsEveryKeyAndOnlyTheHiddenObjectOrdersThatSaySomething) {
    SPrefs::SetString("HD_Maintain_collectedOrder_4", "pans");
    // These coins and the order above are leftovers of play that SetDefaultValues must undo: the
    // snapshot has 100 coins again, and the order's key is gone.
    SPrefs::SetInt("CoinsStorage", 9000);
    Qor_UserData::SetDefaultValues();
    EXPECT_FALSE(SPrefs::HasKey("HD_Maintain_collectedOrder_4"));
    SPrefs::SetString("HD_Maintain_collectedOrder_3", "  ");
    SPrefs::SetString("HD_Maintain_collectedOrder_4", "pans");
    SPrefs::SetString("HD_Maintain_collectedOrder_21", "pots");

    const CloudMap snapshot = Qor_UserData::GetUserData();
    for (const auto& [key, fresh] : std::vector<std::pair<const char*, int>>{{"CoinsStorage", 100},
             {"MagicWandStorage", 1}, {"HintBoosterStorage", 1}, {"TimeFreezeBoosterStorage", 1},
             {"SantaBagTargetLevel", 25}, {"IsNewLevelUnlocked", 1}, {"NoAds_PurchasedKey", 0}, {"StarLeagueScore", 0}})
        EXPECT_EQ(snapshot.at(key).ToInt(), fresh) << key;
    EXPECT_EQ(snapshot.at("seasonPassPurchaseIDs").ToString(), "") << "a key never written is there, and empty";
    EXPECT_EQ(snapshot.at("HD_Maintain_collectedOrder_4").ToString(), "pans");
    // A blank order is left out, and so is number 21 although it holds text, so order 4 is the one
    // key beyond the fresh set.
    EXPECT_FALSE(snapshot.contains("HD_Maintain_collectedOrder_3"));
    EXPECT_FALSE(snapshot.contains("HD_Maintain_collectedOrder_21"));
    EXPECT_EQ(snapshot.size(), Qor_UserData::FreshUserData().size() + 1);
}

TEST_F(CloudSave, AnEmptyIdReadsAndWritesNothingAndAMissingDocumentIsNoFailure) {
    using namespace Qor_DataSaveFirebaseOperations;
    Await(Qor_FirebaseInit::InitFirebase());
    EXPECT_NE(ErrorOf(SetDataInServer("", {{"CoinsStorage", 5}})), "");
    EXPECT_NE(ErrorOf(GetServerData("")), "");
    // An id with no document gives an empty optional, while the empty id above gives an error
    // text, so the two cases can be told apart.
    EXPECT_EQ(Await(GetServerData("77")), std::nullopt);

    Await(SetDataInServer("77", {{"CoinsStorage", 5}}));
    Await(SetDataInServer("77", {{"HintBoosterStorage", 2}}));
    const std::optional<CloudMap> stored = Await(GetServerData("77"));
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->contains("CoinsStorage")) << "a write replaces the whole document";
    EXPECT_EQ(stored->at("HintBoosterStorage").ToInt(), 2);
}

}  // namespace
}  // namespace dm
