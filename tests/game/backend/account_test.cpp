/*
 * Checks how a player's identity and save survive signing in, changing accounts and merging with a
 * cloud copy. A bind finds or hands out a numeric id, and the tests then read that id's record
 * straight from the cloud to see which accounts and device it names. The device field ties a
 * guest, or a device that has lost its id, to a record, so the order of binds within a test
 * matters. The save tests compare local preferences with the cloud document in the same way.
 */
#include "backend_test.hpp"
#include "engine/text/text.hpp"
#include "game/backend/account/account_panels.hpp"
#include "game/backend/account/platform_entries.hpp"
#include "game/backend/account/sign_in.hpp"
#include "game/backend/account/unique_id.hpp"
#include "game/backend/cloud_save/save_merge.hpp"
#include "game/backend/cloud_save/save_sync.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/scene_controller.hpp"
#include "game/ui/loader/loader.hpp"
#include "game/ui/loader/loader_layout.hpp"
#include "services/cloud/document_file.hpp"

namespace dm {
namespace {

using namespace Qor_DBKeys;
using namespace Qor_FirebaseUniqueIDManager;

class Account : public BackendTest {
protected:
    // Runs one sign-in to its end, so successive calls act as one device moving between accounts.
    Qor_UniqueIDResult Bind(const std::string& identity, const std::string& platform = "GOOGLE") {
        return Await(ConfigureLoginWithUniqueID(platform, identity));
    }
    // A record is keyed by the unique id and holds one field per platform, listing its accounts,
    // besides the device field.
    static CloudDocument Record(const std::string& id) { return Doc({"UniqueIDPlatformRoot", id}); }
    // The time of day is fixed, so two offers built here differ in type and day only.
    static std::string Vip(const char* type, const char* day) {
        return fmt::format(R"({{"OfferType":"{}","VIPOfferPurchaseDay":"{} 09:00:00"}})", type, day);
    }
};

TEST(PlatformEntries, AnotherAccountOfAPlatformIsSeenInAnyOfItsEntries) {
    // Asked about bert, the answer is false because the first GOOGLE entry holds anna, even though
    // a later one holds bert himself. An empty entry, or a platform with no entry, holds no other
    // account and gives true.
    const Qor_PlatformEntriesInLocal entries{{{"GOOGLE", {"anna"}}, {"APPLE", {}}, {"GOOGLE", {"bert"}}}};
    EXPECT_FALSE(entries.IsThereNotAnotherEmailIDInThisUniqueIDInServer("GOOGLE", "bert"));
    EXPECT_TRUE(entries.IsThereNotAnotherEmailIDInThisUniqueIDInServer("APPLE", "carl"));
    EXPECT_TRUE(entries.IsThereNotAnotherEmailIDInThisUniqueIDInServer("Device", "carl"));
}

TEST_F(Account, ASignInClosesTheSignInPopupAndItsLabelShowsTheId) {
    Start();
    InstallAccountScreens(Spawn(View("Home")));
    Run(1);
    Qor_CommonLoginPopup& popup = *Qor_CommonLoginPopup::instance;
    popup.ShowPanel();
    Run(1);
    // Asserted first, so that the closed popup below is the work of the sign-in.
    ASSERT_TRUE(popup.detector->IsActiveSelf());
    // The id has to be stored before the login event is raised, since the label is expected to
    // show it in response.
    SPrefs::SetString(UserUniqueIDForDataSave, "77");
    Qor_GameUtilities::SetLogin();
    Qor_GameDelegates::RaiseOnLogin();
    Run(1);
    EXPECT_FALSE(popup.detector->IsActiveSelf());
    EXPECT_EQ(popup.googleLoginText->GetText(), "ID:77");
}

TEST_F(Account, ASignOutForgetsTheProvidersAccount) {
    Start();
    Qor_GoogleSignManager::UserID = "anna@example.test";
    Qor_GameUtilities::SetLogout();
    Qor_GameDelegates::RaiseOnLogout();
    EXPECT_TRUE(Qor_GoogleSignManager::UserID.empty());
}

TEST_F(Account, IdsStartAtOneAndAFailedCommitHandsOutNone) {
    EXPECT_EQ(Await(GenerateAndGetUniqueId()), "1");
    // The failed commit uses up no number: the next success returns 2, not 3.
    Faults::Get().Arm("cloud.write");
    EXPECT_NE(ErrorOf(GenerateAndGetUniqueId()), "");
    EXPECT_EQ(Await(GenerateAndGetUniqueId()), "2");
}

TEST_F(Account, ASecondPlatformJoinsTheIdAndASecondAccountGetsItsOwn) {
    // The first bind creates id 1 without raising the flag. It is raised for bert, whose account
    // takes the device from id 1 to id 2.
    EXPECT_FALSE(Bind("anna").isFoundNewUniqueID);
    EXPECT_EQ(Bind("anna-apple", "APPLE").newUniqueID, "1");
    EXPECT_TRUE(Bind("bert").isFoundNewUniqueID);
    EXPECT_EQ(LocalUniqueID(), "2");
    // Comparing the whole map also proves that no device field is left in record 1 once the device
    // has moved on to record 2.
    EXPECT_EQ(Await(Record("1").Get()).fields,
        (CloudMap{{"GOOGLE", CloudArray{"anna"}}, {"APPLE", CloudArray{"anna-apple"}}}));

    // Back in her record, which another device then takes over, anna must not be written out by a newcomer.
    EXPECT_EQ(Bind("anna").newUniqueID, "1");
    // Merge() replaces the device field and keeps the GOOGLE list. The local id is still 1, but
    // the record now names another device, so the next bind must not edit it.
    Record("1").Merge({{"Device", "another"}});
    EXPECT_EQ(Bind("cleo").newUniqueID, "3");
    EXPECT_EQ(Await(Record("1").Get())["GOOGLE"], CloudValue(CloudArray{"anna"}));
}

TEST_F(Account, ADeviceWithoutAnIdAdoptsItsRecordAndReadsAPlainIdentity) {
    // GOOGLE is a plain string here instead of an array. It has to be read as a single account and
    // written back as an array with bert added. The device field is what leads this device to 57
    // instead of a new id.
    Record("57").Set({{"Device", Device::Get().Id()}, {"GOOGLE", "anna"}});
    EXPECT_EQ(Bind("bert").newUniqueID, "57");
    EXPECT_EQ(Await(Record("57").Get())["GOOGLE"], CloudValue(CloudArray{"anna", "bert"}));
}

TEST_F(Account, AGuestsRecordGoesWhenTheDeviceMovesToAnAccountAndAnAccountsStays) {
    // Binding the device's own id under the device key makes a guest's record, one that names no
    // account.
    ASSERT_EQ(Bind(Device::Get().Id(), DeviceKey).newUniqueID, "1");
    Record("7").Set({{"GOOGLE", CloudArray{"anna"}}});
    EXPECT_EQ(Bind("anna").newUniqueID, "7");
    // Nothing but this device could lead back to the guest's record, so it is deleted after the
    // move.
    EXPECT_FALSE(Await(Record("1").Get()).exists);

    Record("8").Set({{"GOOGLE", CloudArray{"bert"}}});
    EXPECT_EQ(Bind("bert").newUniqueID, "8");
    // Record 7 has an account that can sign in again, so it stays and gives up only its device
    // field, which record 8 now carries.
    EXPECT_EQ(Await(Record("7").Get()).fields, (CloudMap{{"GOOGLE", CloudArray{"anna"}}}));
    EXPECT_EQ(Await(Record("8").Get())["Device"], CloudValue(Device::Get().Id()));
}

// A stop at any moment of the move leaves the guest's record naming the device, which finds it again, or gone: never
// an empty record that nothing finds.
TEST_F(Account, AGuestsRecordKeepsTheDeviceUntilItGoes) {
    ASSERT_EQ(Bind(Device::Get().Id(), DeviceKey).newUniqueID, "1");
    Record("7").Set({{"GOOGLE", CloudArray{"anna"}}});
    // Reads the stored file directly, so the state can be seen after each frame while the move is
    // still under way.
    cloud::DocumentFile file(scratch.path / "cloud.db");
    const Task<Qor_UniqueIDResult> moving = ConfigureLoginWithUniqueID("GOOGLE", "anna");
    while (!moving.IsDone()) {
        Run();
        const CloudSnapshot guest = file.Read(Record("1"));
        ASSERT_TRUE(!guest.exists || guest.Has(DeviceKey)) << "the guest's record is left empty";
    }
    EXPECT_EQ(moving.Result().newUniqueID, "7");
    EXPECT_FALSE(file.Read(Record("1")).exists);
}

TEST_F(Account, TheHigherLevelWinsButNoPurchaseIsLost) {
    const std::string localVip = Vip("Monthly", "02/20/2026"), cloudVip = Vip("Weekly", "03/01/2026");
    // Level 3 loses to the cloud's 40, so coins and slogan come from the cloud. Purchases are
    // judged apart from the level, which is why the local no-ads flag of 1 survives the cloud's 0.
    SPrefs::SetInt(Level, 3);
    SPrefs::SetInt(NoAds_PurchasedKey, 1);
    SPrefs::SetString(VipOfferPlayerDataKey, localVip);
    SPrefs::SetString(SeasonPassActiveID, "7");
    SPrefs::SetString(SeasonPassPurchaseIDs, "6$7$");
    SaveMerge::MergeIntoLocal(
        {{Level, 40}, {CoinsStorage, 900}, {SloganKey, "5"}, {NoAds_PurchasedKey, 0}, {VipOfferPlayerDataKey, cloudVip},
            {SeasonPassActiveID, "7"}, {SeasonPassPurchaseIDs, "17"}, {SeasonPassCollectedKeyCount, 30}});
    EXPECT_EQ(SPrefs::GetInt(CoinsStorage), 900);
    EXPECT_EQ(SPrefs::GetString(SloganKey), "5");
    EXPECT_EQ(SPrefs::GetInt(NoAds_PurchasedKey), 1);
    // The local offer is kept although it was bought earlier: a month from 02/20 runs past a week
    // from 03/01.
    EXPECT_EQ(SPrefs::GetString(VipOfferPlayerDataKey), localVip);
    // The cloud's "17" contains the digit 7 but not the pass id 7, so a plain text search would be
    // misled. The local list stays, and the cloud's 30 keys are not taken.
    EXPECT_EQ(SPrefs::GetString(SeasonPassPurchaseIDs), "6$7$");
    EXPECT_EQ(SPrefs::GetInt(SeasonPassCollectedKeyCount), 0);

    SPrefs::SetString(VipOfferPlayerDataKey, Vip("Daily", "03/01/2026"));
    SaveMerge::MergeIntoLocal({{Level, 40}, {CoinsStorage, 1}, {VipOfferPlayerDataKey, cloudVip}});
    // The first merge brought the local level to 40, so this is a tie, and a tie keeps the local
    // coins. The VIP offer is still compared, and weekly beats daily for the same day.
    EXPECT_EQ(SPrefs::GetInt(CoinsStorage), 900);
    EXPECT_EQ(SPrefs::GetString(VipOfferPlayerDataKey), cloudVip);

    // A level held in an array does not count as a number, so it cannot win and the coins stay at
    // 900.
    SaveMerge::MergeIntoLocal({{Level, CloudArray{99}}, {CoinsStorage, 1}});
    EXPECT_EQ(SPrefs::GetInt(CoinsStorage), 900);
}

TEST_F(Account, TheGameLooksAgainAtThePiggyBankHalfASecondAfterASync) {
    Start();
    Spawn(View("Scene").With<Qor_SceneController>());
    Qor_MyDB::IsPiggyBankAvailable = true;
    Qor_SaveUserDataScript::THIS->WaitForLoading();
    // The checks at 0.4 and 0.6 seconds bracket the half-second delay.
    Run(0.4f);
    EXPECT_TRUE(Qor_MyDB::IsPiggyBankAvailable);
    Run(0.2f);
    EXPECT_FALSE(Qor_MyDB::IsPiggyBankAvailable) << "no savings panel is open";
}

TEST_F(Account, AWriteAtAPauseHidesTheLoadingOverlayOnlyForASignedInPlayer) {
    const CloudDocument save = Doc({"SaveUserDataRoot", "SaveData", "AllUsers", "4"});
    Start();
    Spawn(LoaderLayout());
    SPrefs::SetString(UserUniqueIDForDataSave, "4");
    // The signed-out pass runs first, because a save written by the other pass would make its
    // check for a missing document fail.
    for (const bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn);
        SPrefs::SetInt("IsLoggedIn", signedIn ? 1 : 0);
        Qor_LoaderController::THIS->On();
        Qor_SaveUserDataScript::THIS->OnApplicationPause(true);
        Run(1);
        EXPECT_EQ(Qor_LoaderController::THIS->IsActive(), !signedIn);
        EXPECT_EQ(Await(save.Get()).exists, signedIn);
    }
}

TEST_F(Account, TheCloudSaveIsDeletedOnlyOnlineAndForAnId) {
    const CloudDocument save = Doc({"SaveUserDataRoot", "SaveData", "AllUsers", "4"});
    // A document without fields still exists, which is all that the checks below look at.
    save.Set({});
    Start();
    Qor_SaveUserDataScript::THIS->DeleteUserRecord("");
    Device::Get().SetOnline(false);
    Qor_SaveUserDataScript::THIS->DeleteUserRecord("4");
    Device::Get().SetOnline(true);
    // Checked before the last call, to show that neither the call without an id nor the offline
    // one deleted anything.
    EXPECT_TRUE(Await(save.Get()).exists);
    Qor_SaveUserDataScript::THIS->DeleteUserRecord("4");
    EXPECT_FALSE(Await(save.Get()).exists);
}

}  // namespace
}  // namespace dm
