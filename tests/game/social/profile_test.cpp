/*
 * Drives the profile screens as a player would and checks three things: what they show, what they
 * store in the cloud, and which popup is on. ProfileTest signs Anna in as user 1 with Bea as user
 * 2, and its tests hand records to the popups, run the scene for a while, then read the stored
 * record back. Several tests let the device's record and the stored one disagree, since a write
 * must not undo what only the cloud knows. PictureLoaderTest swaps the popups for picture widgets
 * fed by a small web server that counts its requests.
 */
#include "engine/assets/assets.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_field.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/core/waits.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/profile/about_user_card.hpp"
#include "game/social/profile/edit_profile.hpp"
#include "game/social/profile/layouts.hpp"
#include "game/social/profile/picture_loaders.hpp"
#include "game/social/profile/profile_button.hpp"
#include "game/social/profile/profile_panel.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/social/profile/user_name_label.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/online_test.hpp"
#include "game/teams/ui/join/about_join_popup.hpp"
#include "game/teams/ui/join/join_layout.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/device/device.hpp"
#include "support/loopback_server.hpp"

namespace dm {
namespace {

// B owns the list and C visits. Reading and adding are checked on the same text because they treat
// it differently: reading trims blanks, drops repeats and skips the owner, while adding leaves the
// old text as it stands.
TEST(ProfileVisitors, EachVisitorCountsOnceInTheOrderOfTheFirstVisitAndTheOwnerNever) {
    struct Case {
        const char* stored;
        std::vector<std::string> ids;
        const char* afterAVisitByCleo;
    };
    // For "A, B,A" the reader gives only A: B is the owner and the last A a repeat. Adding C
    // appends ",C" to the untouched text, and an empty list gets no leading comma. In "C,A" the
    // visitor is already present, so nothing changes, not even the order.
    const std::vector<Case> cases = {
        {"A, B,A", {"A"}, "A, B,A,C"},
        {"", {}, "C"},
        {", ,B", {}, ", ,B,C"},
        {"C,A", {"C", "A"}, "C,A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ViewedUserIds(c.stored, "B"), c.ids) << c.stored;
        EXPECT_EQ(AddViewedUser(c.stored, "C"), c.afterAVisitByCleo) << c.stored;
    }
    // Past what the cloud takes, the newest that leave room, between single commas; a huge one alone goes.
    const std::string old(4010, 'o'), mid(90, 'm');
    // Joined by single commas, the three ids would take 4010 + 1 + 90 + 2 = 4103 characters, which
    // is too long, so the oldest goes. The space before the comma goes with it.
    EXPECT_EQ(AddViewedUser(old + " ," + mid, "C"), mid + ",C");
    EXPECT_EQ(AddViewedUser(std::string(1 << 20, 'w'), "C"), "C");
    // Here the total is 4010 + 1 + 4 + 2 = 4017 characters, which still fits, so the long old id
    // stays. This guards against trimming too early.
    EXPECT_EQ(AddViewedUser(old + "," + mid.substr(0, 4), "C"), old + "," + mid.substr(0, 4) + ",C");
}

/// Anna signed in among the cloud's players, with the profile popup and the editor in a canvas.
class ProfileTest : public OnlineTest {
protected:
    // The two records are put in the cloud before GoOnline, so Anna and Bea exist there when the
    // player comes online. Tests that need further users add them later and run the scene until
    // the device has them.
    ProfileTest() {
        SPrefs::SetInt(Qor_DBKeys::Level, 30);
        Connect();
        PutUser("1", {{"DisplayName", "Anna"}, {"ReachLevel", 30}});
        PutUser("2", {{"DisplayName", "Bea"}, {"ReachLevel", 44}, {"Help", 6}});
        GoOnline();
        // One canvas holds all four popups because some tests cross from one to another, such as
        // from the short card to the team popup and back.
        Node& screen = Spawn(View("Screen").With<Canvas>().Children(ProfilePanelLayout().Size(1080, 1920),
            EditProfileLayout().Size(1080, 1920), AboutJoinTeamLayout().Size(1080, 1920),
            AboutUserCardLayout().Size(1080, 1920)));
        // The tests reach this manager through its THIS pointer to open popups and to ask which
        // one is on.
        Spawn(View("Router").With<Qor_PopupManager>().With<Qor_CoroutineHandler>());
        Run();
        panel = screen.GetInChildren<Qor_ProfilePanelController>();
        editor = screen.GetInChildren<Qor_EditProfilePopup>();
    }

    // Reads the text the toast holds, not whether it is showing. The text of an earlier toast
    // therefore satisfies a check too, and only a changed text proves that a new message came.
    static std::string Toast() { return Qor_ToastMessageController::THIS->toastMessage->message->GetText(); }

    Ref<Qor_ProfilePanelController> panel;
    Ref<Qor_EditProfilePopup> editor;
};

TEST_F(ProfileTest, AVisitAddsOnlyItsVisitorToTheStoredListSoNoNewerProgressOrVisitIsUndone) {
    const UserRecord bea = Qor_AllUsers::GetUserDetail("2");
    ASSERT_TRUE(bea);
    // Bea has won since this device last heard of her.
    PutUser("2", {{"DisplayName", "Bea"}, {"ReachLevel", 51}, {"Help", 9}});
    // Puts the device's copy back to the old level in case the newer record has already arrived.
    // The copy must lag behind the cloud, or writing the whole record would go unnoticed.
    bea->reachLevel = 44;
    const int64_t before = Stored(Paths::GetLBUserData("2"))["LastUpdateTime"].ToLong();
    // The clock moves on so that the update time written by the visit can be strictly later than
    // the one read above.
    clock.Advance(TimeSpan::FromSeconds(5));

    panel->SetData(bea);
    Run(0.5f);
    const CloudSnapshot stored = Stored(Paths::GetLBUserData("2"));
    EXPECT_EQ(stored["ViewedUsers"], "1");
    // The device believed 44 and 6. Finding 51 and 9 shows that the visit wrote neither of the
    // stale values back.
    EXPECT_EQ(stored["ReachLevel"], 51);
    EXPECT_EQ(stored["Help"], 9);
    EXPECT_GT(stored["LastUpdateTime"].ToLong(), before);

    // Another visit that has not reached this device yet stays listed.
    Await(Paths::GetLBUserData("2")->Update({{"ViewedUsers", "7"}}));
    // The device's copy names no visitor while the cloud names 7. The expected "7,1" can only come
    // from adding to the stored list; starting from the device's copy would give "1" and lose 7.
    bea->ViewedUsers = "";
    panel->SetData(bea);
    Run(0.5f);
    EXPECT_EQ(Stored(Paths::GetLBUserData("2"))["ViewedUsers"].ToString(), "7,1");

    // A damaged list is started afresh.
    Await(Paths::GetLBUserData("2")->Update({{"ViewedUsers", CloudArray{7}}}));
    // The stored value is now an array instead of text, so there are no ids to keep and the result
    // holds the new visitor alone.
    bea->ViewedUsers = "";
    panel->SetData(bea);
    Run(0.5f);
    EXPECT_EQ(Stored(Paths::GetLBUserData("2"))["ViewedUsers"].ToString(), "1");

    // The second visit finds Anna listed, and writes nothing.
    Await(Paths::GetLBUserData("2")->Update({{"ViewedUsers", "1,7"}}));
    // What stops the write is the device's own copy, which lists Anna already.
    bea->ViewedUsers = "1";
    panel->SetData(bea);
    Run(0.5f);
    EXPECT_EQ(Stored(Paths::GetLBUserData("2"))["ViewedUsers"], "1,7");

    // A viewer without an id is nobody to list.
    Qor_CurrentUser::User()->ID.clear();
    // This copy does not hold the empty id, so the check for a known visitor alone might let it
    // through and leave a trailing comma, as in "1,7,".
    bea->ViewedUsers = "1,7";
    panel->SetData(bea);
    Run(0.5f);
    EXPECT_EQ(Stored(Paths::GetLBUserData("2"))["ViewedUsers"], "1,7");
}

// Each field is wrong in its own way: numbers above and below the range of their lists, an unknown
// gender and a team that does not exist. One bad field must not keep the later ones, such as the
// win streak, from being filled.
TEST_F(ProfileTest, AHostileRecordShowsTheFirstPictureOfEachListAndTheRestOfTheProfile) {
    PutUser("3", {{"DisplayName", "Mallory"}, {"AvtarPic", 9999}, {"AvtarFrame", -4}, {"UserZodiacSign", 77},
                     {"Gender", "Robot"}, {"TeamID", "nowhere"}, {"WinStreak", 12}});
    Run(0.5f);
    const UserRecord mallory = Qor_AllUsers::GetUserDetail("3");
    ASSERT_TRUE(mallory);
    panel->SetData(mallory);
    Run();
    // Sign 77 is past the end of the list, so entry 0 is shown. The picture 9999 and the frame -4
    // have no check of their own here; they only have to let the rest be filled.
    EXPECT_EQ(panel->zodiacSignIcon->sprite, panel->zodiacSign[0]);
    EXPECT_EQ(panel->GenderIconBig->sprite, panel->GenderSprites[1]) << "any gender but Male and None";
    EXPECT_EQ(panel->teamNameTxt->GetText(), "No Team");
    EXPECT_EQ(panel->winStreakTxt->GetText(), "12");
    // PutUser was given no join date, so this is the text shown in its absence.
    EXPECT_EQ(panel->joinDateTxt->GetText(), "06/2023");
}

TEST_F(ProfileTest, OnlyTheOwnProfileHasThePencilAndWhatWasNotGivenShowsNoQuestion) {
    // Looks at the node's own switch and not at its parents, so the answer holds whether or not
    // the popup itself is on screen.
    const auto shown = [this](const char* name) { return panel->GetNode().Find(name)->IsActiveSelf(); };
    PutUser("3", {{"DisplayName", "Cleo"}, {"Gender", "Female"}, {"UserZodiacSign", 5}});
    Run(0.5f);
    struct Case {
        std::string id;
        bool pencil, gender, zodiac;
    };
    // Bea gave neither; Cleo gave both; Anna is the player.
    for (const auto& [id, pencil, gender, zodiac] : {Case{"2", false, false, false}, Case{"3", false, true, true},
             Case{"2", false, false, false}, Case{"1", true, false, false}}) {
        panel->SetData(Qor_AllUsers::GetUserDetail(id));
        Run();
        EXPECT_EQ(shown("EditPhoto"), pencil) << id;
        EXPECT_EQ(panel->GenderIconNearName->GetNode().IsActiveSelf(), gender) << id;
        EXPECT_EQ(panel->zodiacSignIcon->GetNode().IsActiveSelf(), zodiac) << id;
    }
}

TEST_F(ProfileTest, TheOwnProfileCountsItsVisitorsAndClearsAListOfOnlyItself) {
    const UserRecord me = Qor_CurrentUser::User();
    // User 2 appears twice and user 1 is the owner, so one visitor remains and one block is
    // filled.
    me->ViewedUsers = "2, 2,1";
    panel->SetData(me);
    EXPECT_EQ(panel->ViewsText->GetText(), "1");
    panel->ViewsClick();
    EXPECT_TRUE(panel->ProfileBlocksAr[0]->IsActiveSelf());
    EXPECT_FALSE(panel->ProfileBlocksAr[1]->IsActiveSelf());
    // The first block, the newest visitor, opens that visitor's profile in the same popup a moment later.
    panel->ClickOnViewedProfile(1);
    // ClickOnViewedProfile counts from 1 and ProfileBlocksAr from 0, so the click above is on the
    // block checked at index 0. The switch of profiles is delayed, hence the long run before the
    // checks.
    Run(2.5f);
    EXPECT_EQ(panel->userInfo->ID, "2");
    EXPECT_EQ(panel->playerNameTxt->GetText(), "Bea");

    // A record may list any number of visitors; each is counted once, and quickly.
    std::string crowd;
    // Visitors 150000 to 199999 wrap round to v0 to v49999, so 200000 entries hold 150000
    // different ids. Comparing each entry with all earlier ones would make this test crawl.
    for (int visitor = 0; visitor < 200000; ++visitor) crowd += "v" + std::to_string(visitor % 150000) + ",";
    me->ViewedUsers = crowd;
    panel->SetData(me);
    EXPECT_EQ(panel->ViewsText->GetText(), "150000");

    // Only a blank and the owner are left, so the count becomes a dash instead of 0 and the
    // useless list is emptied in the cloud as well.
    me->ViewedUsers = " ,1";
    panel->SetData(me);
    EXPECT_EQ(panel->ViewsText->GetText(), "-");
    Run(0.5f);
    EXPECT_EQ(Stored(Paths::GetLBUserData("1"))["ViewedUsers"], "");
    panel->ViewsClick();
    EXPECT_EQ(Toast(), "No profile visits yet.");
}

// The owner's device can save its record while a visit it has not seen is already stored. A save
// must carry the owner's own changes, such as the name, and leave the visitor list alone.
TEST_F(ProfileTest, TheOwnersWritesKeepAVisitorThatTheDeviceHasNotHeardOf) {
    Await(Paths::GetLBUserData("1")->Update({{"ViewedUsers", "2"}}));
    const UserRecord me = Qor_CurrentUser::User();
    me->ViewedUsers = "1";
    me->DisplayName = "Annabel";
    // The record passed in says "1" and the cloud says "2". The new name goes through, but the
    // list must stay "2", or the visit would be lost.
    EXPECT_TRUE(Await(Qor_UserManager::UpdateUserToServer(me)));
    EXPECT_EQ(Stored(Paths::GetLBUserData("1"))["DisplayName"], "Annabel");
    EXPECT_EQ(Stored(Paths::GetLBUserData("1"))["ViewedUsers"], "2");
    // Its own list names nobody but itself, and is cleared only where the stored one does too.
    panel->SetData(me);
    Run(0.5f);
    EXPECT_EQ(Stored(Paths::GetLBUserData("1"))["ViewedUsers"], "2");
    // With the stored list naming only the owner too, there is no visit to lose, and the same
    // SetData now clears it.
    Await(Paths::GetLBUserData("1")->Update({{"ViewedUsers", "1"}}));
    me->ViewedUsers = "1";
    panel->SetData(me);
    Run(0.5f);
    EXPECT_EQ(Stored(Paths::GetLBUserData("1"))["ViewedUsers"], "");
}

// Covers the three outcomes in turn: a player without a team, a player whose team id matches no
// known team, and a team that can be opened. The first two end in different toasts.
TEST_F(ProfileTest, ATapOnThePlayersTeamOpensTheTeamOrSaysWhyNot) {
    Await(Paths::GetLBTeamData("T")->Set({{"TeamID", "T"}, {"TeamName", "Owls"}, {"TeamScore", 5}, {"Member", 1},
        {"TeamUserIDs", "2"}, {"Leader", "2"}}));
    PutUser("2", {{"DisplayName", "Bea"}, {"TeamID", "T"}});
    PutUser("3", {{"DisplayName", "Cleo"}, {"TeamID", "gone"}});
    // Both lookups must succeed first. Without this wait, Bea's team could be missing merely
    // because it had not arrived, and her tap would end like Cleo's.
    RunUntil([] { return Qor_AllTeams::GetTeamDetail("T") && Qor_AllUsers::GetUserDetail("3"); });
    panel->SetData(Qor_AllUsers::GetUserDetail("1"));
    panel->OnClickTeamName();
    EXPECT_EQ(Toast(), "Anna is not in any team!");
    panel->SetData(Qor_AllUsers::GetUserDetail("3"));
    panel->OnClickTeamName();
    EXPECT_EQ(Toast(), "Cant Find User Team Info!");

    panel->SetData(Qor_AllUsers::GetUserDetail("2"));
    panel->OnClickTeamName();
    Run(2);
    ASSERT_TRUE(AboutJoinTeamPopup::THIS);
    ASSERT_TRUE(AboutJoinTeamPopup::THIS->teamDetail);
    EXPECT_EQ(AboutJoinTeamPopup::THIS->teamDetail->TeamName, "Owls");
}

// Five characters are still shown whole. At seven, the two that are hidden appear as seven stars,
// so the number of stars is not the number of hidden characters.
TEST(AboutUserCard, ShowsOnlyTheFirstFiveCharactersOfALongerId) {
    for (const auto& [id, shown] :
        std::vector<std::pair<std::string, std::string>>{{"", ""}, {"12345", "12345"}, {"1234567", "12345*******"}})
        EXPECT_EQ(Qor_AboutUserPopup::MaskedId(id), shown) << id;
}

TEST_F(ProfileTest, TheShortCardForgetsAMissingTeamOnlyInItsOwnCopyAndLeadsToAKnownOne) {
    Await(Paths::GetLBTeamData("T")->Set({{"TeamID", "T"}, {"TeamName", "Owls"}, {"TeamDESC", "Night shift"},
        {"TeamScore", 5}, {"Member", 1}, {"TeamUserIDs", "2"}, {"Leader", "2"}}));
    PutUser("2", {{"DisplayName", "Bea"}, {"TeamID", "T"}, {"ReachLevel", 44}, {"Help", 6}, {"Request", 3},
                     {"AvtarPic", 3}, {"AvtarFrame", 2}, {"IsPurchasedCookPass", true}});
    PutUser("3", {{"DisplayName", "Cleo"}, {"TeamID", "gone"}});
    RunUntil([] { return Qor_AllTeams::GetTeamDetail("T") && Qor_AllUsers::GetUserDetail("3"); });
    int opened = 0, closed = 0;
    // Both actions only count, so the test can later tell a card that came back from one that was
    // opened anew.
    OpenAboutUser(Qor_AllUsers::GetUserDetail("3"), [&] { ++opened; }, [&] { ++closed; });
    Run(1.5f);
    const Ref<Qor_AboutUserPopup> card = Qor_AboutUserPopup::THIS;
    ASSERT_TRUE(card);
    // The popup keys and class names cross over: AboutUserCard is the key of this
    // Qor_AboutUserPopup, while the key Qor_AboutUserPopup opens the full profile panel.
    EXPECT_TRUE(Qor_PopupManager::THIS->CheckIsPopupOn(SelectPopup::AboutUserCard));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(card->userData.TeamID->GetText(), "---");
    EXPECT_FALSE(card->teamTab.Parent->IsActiveSelf());
    EXPECT_FALSE(card->teamTab.ViewBtn->IsActiveSelf());
    // The card blanks the team id in its own copy, and ShowTeamDetail below then finds no team to
    // go to. Blanking it in the shared record would change that player for every other screen.
    EXPECT_EQ(card->userDetail->TeamID, "");
    EXPECT_EQ(Qor_AllUsers::GetUserDetail("3")->TeamID, "gone") << "the cache's record is not the card's to change";
    card->ShowTeamDetail();
    EXPECT_TRUE(Qor_PopupManager::THIS->CheckIsPopupOn(SelectPopup::AboutUserCard)) << "no team, nowhere to go";

    // Refills the open card directly, without another OpenAboutUser, so what was hidden for Cleo
    // has to be shown again for Bea.
    card->SetData(Qor_AllUsers::GetUserDetail("2"));
    EXPECT_EQ(card->userData.DisplayName->GetText(), "Bea");
    EXPECT_EQ(card->userData.ID->GetText(), "2");
    // The picture and the frame of the record both, with the widget filled too.
    EXPECT_EQ(card->userData.AvtarPic->sprite, TeamModule().AvtarSpritePicList[3]);
    EXPECT_EQ(card->userData.AvtarFrame->sprite, TeamModule().AvtarFrameList[2]);
    EXPECT_EQ(card->userData.profilePicture->userDetail->ID, "2");
    EXPECT_EQ(card->userData.ReachLevel->GetText(), "44");
    EXPECT_EQ(card->userData.Help->GetText(), "6");
    EXPECT_EQ(card->userData.RequestHeart->GetText(), "3");
    EXPECT_EQ(card->teamTab.nametextbox->GetText(), "Owls");
    EXPECT_TRUE(card->teamTab.ViewBtn->IsActiveSelf());

    // The team opens in place of the card, which comes back when the team closes.
    card->ShowTeamDetail();
    Run(2);
    // Giving way to the team popup counts as closing, so the close action runs here, although the
    // card will come back.
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(AboutJoinTeamPopup::THIS->teamDetail);
    EXPECT_EQ(AboutJoinTeamPopup::THIS->teamDetail->TeamName, "Owls");
    EXPECT_FALSE(Qor_PopupManager::THIS->CheckIsPopupOn(SelectPopup::AboutUserCard));
    AboutJoinTeamPopup::THIS->CloseClick();
    Run(2);
    // Closing the team popup alone brings the card back; nothing here asks for it again.
    EXPECT_TRUE(Qor_PopupManager::THIS->CheckIsPopupOn(SelectPopup::AboutUserCard));
    EXPECT_EQ(opened, 1) << "each action runs once";

    // A teammate's card does not lead to the player's own team.
    Qor_CurrentUser::User()->TeamID = "T";
    card->ShowTeamDetail();
    EXPECT_EQ(Toast(), "It's your Team!");
    EXPECT_TRUE(Qor_PopupManager::THIS->CheckIsPopupOn(SelectPopup::AboutUserCard));
}

TEST_F(ProfileTest, TheProfileButtonOpensTheOwnProfileOnlyForASignedInPlayer) {
    Node& button = Spawn(View("MyProfile").With<Qor_ProfileBtnClickScript>());
    // Logging out first checks that the tap ends in a message and leaves the profile popup off.
    Qor_GameUtilities::SetLogout();
    button.Get<Qor_ProfileBtnClickScript>()->OnClick();
    Run(1.5f);
    EXPECT_EQ(Toast(), "Login To Edit Your Profile !");
    EXPECT_FALSE(Qor_PopupManager::THIS->CheckIsPopupOn(SelectPopup::Qor_AboutUserPopup));

    Qor_GameUtilities::SetLogin();
    button.Get<Qor_ProfileBtnClickScript>()->OnClick();
    // The second tap lands before the first has finished. Together they must leave one open popup
    // showing the player's own record.
    button.Get<Qor_ProfileBtnClickScript>()->OnClick();
    Run(1.5f);
    EXPECT_TRUE(Qor_PopupManager::THIS->CheckIsPopupOn(SelectPopup::Qor_AboutUserPopup));
    ASSERT_TRUE(panel->userInfo);
    EXPECT_EQ(panel->userInfo->ID, "1");
    EXPECT_TRUE(panel->isUserMe);
}

TEST_F(ProfileTest, TheProfileButtonStillOpensAfterItsScreenWasLeftWhileTheFriendsLoaded) {
    Node& friendsNode = Spawn(View("Friends").With<Qor_GameFriendsManager>());
    const Ref<Qor_GameFriendsManager> friends = friendsNode.Get<Qor_GameFriendsManager>();
    // Marks the friends as still loading, so the first tap finds them unready.
    friends->isInitializing = true;
    Node& button = Spawn(View("MyProfile").With<Qor_ProfileBtnClickScript>());
    Qor_GameUtilities::SetLogin();
    button.Get<Qor_ProfileBtnClickScript>()->OnClick();
    Run(0.5f);
    // Switching the button off stands for leaving the screen while that tap is pending. Anything
    // the tap set to mark itself as busy must not outlive it, or the second tap below would be
    // ignored.
    button.SetActive(false);
    Run();
    button.SetActive(true);
    friends->isInitializing = false;
    friends->isInitialized = true;
    button.Get<Qor_ProfileBtnClickScript>()->OnClick();
    Run(1.5f);
    EXPECT_TRUE(Qor_PopupManager::THIS->CheckIsPopupOn(SelectPopup::Qor_AboutUserPopup));
}

TEST_F(ProfileTest, AScreenThatOpensAProfileOverItselfHearsItsShowingAndHidingOnce) {
    int opened = 0, closed = 0;
    panel->SetOpenAction([&] { ++opened; });
    panel->SetCloseAction([&] { ++closed; });
    // The popup is shown and hidden twice, yet both counts stay at 1: an action is used up when it
    // runs, so a later opening does not call back a screen that asked about an earlier one.
    for (int time = 0; time < 2; ++time) {
        Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::Qor_AboutUserPopup, false);
        Run(1.5f);
        panel->CloseClick();
        Run(1.5f);
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(ProfileTest, TheEditorRefusesABadNameAndStoresNothingThenSavesTheChoicesToTheRecord) {
    Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::Qor_EditProfilePopup, false);
    Run(2);
    struct Case {
        std::string name, refusal;
    };
    // The names fail for different reasons: only blanks, 1 character, 13 characters, and a
    // placeholder that is not accepted as a real name. Each is one step outside the rule it tests.
    for (const auto& [name, refusal] :
        std::vector<Case>{{"   ", "Invalid Characters!"}, {"A", "Please EnterName in upto 2-12 Characters!"},
            {"ThirteenChars", "Please EnterName in upto 2-12 Characters!"},
            {"UserName", "Please Update Your Name First!"}}) {
        // Lifts the field's own limit so that all 13 characters of ThirteenChars reach the check
        // in SaveChangesClick instead of being cut off while they are entered.
        editor->EditName->characterLimit = 0;
        editor->EditName->SetText(name);
        editor->SaveChangesClick();
        EXPECT_EQ(Toast(), refusal) << name;
        // The saved name is read after each refusal, since a message alone would not show that
        // nothing was stored.
        EXPECT_EQ(SPrefs::GetString(Qor_DBKeys::Login_UserName), "Anna") << name;
    }

    editor->EditName->SetText("Annabel");
    editor->SelectProfileClick(5, WhichBlock::ProfileBlock);
    editor->SelectFrameClick(2);
    // Entry 2 of the dropdown is stored as the word "Female", not as a number, unlike the picture
    // and the frame.
    editor->OnGenderDropdownValueChanged(2);
    editor->SaveChangesClick();
    // A second tap as the popup goes saves nothing.
    editor->EditName->SetText("Annabelle");
    // Annabelle has 9 characters and would pass the name check, so only the save already made can
    // turn it away. The stored name below must still be Annabel.
    editor->SaveChangesClick();
    Run(1);
    EXPECT_EQ(Toast(), "Your Profile has been Updated!");
    EXPECT_EQ(SPrefs::GetString(Qor_DBKeys::Login_UserName), "Annabel");
    const CloudSnapshot stored = Stored(Paths::GetLBUserData("1"));
    EXPECT_EQ(stored["DisplayName"], "Annabel");
    EXPECT_EQ(stored["AvtarPic"], 5);
    EXPECT_EQ(stored["AvtarFrame"], 2);
    EXPECT_EQ(stored["Gender"], "Female");
}

TEST_F(ProfileTest, OnlyTheSeasonPassesHoldersMayTakeTheLastFrame) {
    Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::Qor_EditProfilePopup, false);
    Run(2);
    const Ref<Qor_SelectBlock> passFrame = editor->FrameList.back();
    EXPECT_TRUE(passFrame->blockdata.islocked);
    passFrame->OnClick();
    EXPECT_EQ(Toast(), "Only For Didov Pass User!");

    Qor_CurrentUser::User()->IsPurchasedCookPass = true;
    // The lock is worked out when the block is enabled, so a pass gained while it is on screen
    // shows only after the next OnEnable. The test calls it by hand for that reason.
    passFrame->OnEnable();
    EXPECT_FALSE(passFrame->blockdata.islocked);
}

TEST_F(ProfileTest, ANameIsGoldenForAPassHolderLitForThePlayerAndPlainForOthers) {
    PutUser("3", {{"DisplayName", "Cleo"}, {"IsPurchasedCookPass", true}});
    Run(0.5f);
    Node& row = Spawn(View("Rows").With<Canvas>().Children(PlayerRankRow())).Child(0);
    const Ref<Qor_UserNameTextUI> label = row.GetInChildren<Qor_UserNameTextUI>();
    // Fills the same row anew for each player and returns the colour of the name. Because the
    // label is reused, every call must replace the look left by the player before.
    const auto colorOf = [&](const std::string& id) {
        ShowPlayerRank(row, 1, Qor_AllUsers::GetUserDetail(id), 10);
        return label->userNameText->Style().color;
    };
    const Color plain = label->defaultTextPreset.textColor, mine = label->myNameTextPreset.textColor,
                golden = label->passPurchasedHighlightTextPreset.textColor;
    EXPECT_EQ(colorOf("2"), plain);
    EXPECT_EQ(colorOf("1"), mine);
    EXPECT_EQ(colorOf("3"), golden);
    EXPECT_EQ(label->userNameText->GetText(), "Cleo");
    Qor_AllUsers::GetUserDetail("1")->IsPurchasedCookPass = true;
    EXPECT_EQ(colorOf("1"), golden) << "the player's own pass outshines the player's look";

    const Font goldenFont = label->userNameText->Style().font;
    // The label still shows Anna with her pass. A colour set from outside must not take the gold
    // away.
    label->SetUserNameColor(Color::Hex(0x123456));
    EXPECT_EQ(label->userNameText->Style().color, golden);
    // A new material does change the colour, here to white, but the font of the golden look stays.
    label->SetUserNameMaterial(kit::type::Small(), true);
    EXPECT_EQ(label->userNameText->Style().font, goldenFont);
    EXPECT_EQ(label->userNameText->Style().color, Color::White());

    // No user has this id, so there is no pass to look up and the plain look returns, even though
    // the label was golden before.
    label->SetUserName("Nobody", "404");
    EXPECT_EQ(label->userNameText->Style().color, plain);
    // This label has no text to write to. SetUserName has to cope with that and must not create
    // one.
    Node& bare = Spawn(View("Bare").With<Qor_UserNameTextUI>());
    bare.Get<Qor_UserNameTextUI>()->SetUserName("Anna", "1");
    EXPECT_FALSE(bare.Get<Qor_UserNameTextUI>()->userNameText);
}

class PickerPositions : public ServicesTest {
protected:
    PickerPositions() : ServicesTest(std::nullopt) {}
};

TEST_F(PickerPositions, ProgressOpensPositionsBeyondTheFirstTwoHundredOnly) {
    struct Case {
        int level, stored, count, open;
    };
    // At least 200 positions are open, even for a list of 34, so the result is not a bound on the
    // list. Level 2500 opens 250 of 300 and level 5000 all 300. At level 100 the stored 240 is
    // higher than the level gives and wins, so opened positions stay open.
    for (const auto& [level, stored, count, open] :
        std::vector<Case>{{0, 0, 34, 200}, {2500, 0, 300, 250}, {5000, 0, 300, 300}, {100, 240, 300, 240}}) {
        SPrefs::SetInt(Qor_DBKeys::Level, level);
        EXPECT_EQ(Qor_EditProfilePopup::GetMinMaxIndex(stored, count), open) << level << " " << stored;
    }
}

/// Pictures from a web server on loopback.
class PictureLoaderTest : public OnlineTest {
protected:
    PictureLoaderTest() {
        // The handler runs on the server's thread while the test reads the count on its own, which
        // is why requests is atomic. Failed requests are counted too.
        server.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            ++requests;
            if (request.path != "/face.png") return void(response.status = 404);
            response.set_content(picture, "image/png");
        });
        Node& node = Spawn(View("Face").With<Canvas>().Children(
            View("Setter").With<Qor_ProfilePictureSetter>().Children(View("Image").With<Image>())));
        setter = node.GetInChildren<Qor_ProfilePictureSetter>();
        setter->imageToUpdate = node.Find("Image")->Get<Image>();
        Run();
    }

    void Load(const std::string& address) {
        setter->LoadImageUsingTask(address);
        // A load ends in one of two ways, a picture set or the image hidden, and waiting for only
        // one would hang on the other. A picture left from before also ends the wait, so clear it
        // first when the wait has to mean a new one.
        RunUntil([&] { return setter->imageToUpdate->sprite || !setter->imageToUpdate->GetNode().IsActiveSelf(); });
        Run(0.2f);
    }

    // Members are destroyed in reverse order, so the server goes before the picture and the
    // counter that its handler uses. Keep these two declared above it.
    const std::string picture = Assets::Require("pictures/noto/star.png");
    std::atomic<int> requests = 0;
    LoopbackServer server;
    Ref<Qor_ProfilePictureSetter> setter;
};

TEST_F(PictureLoaderTest, AWebPictureIsFetchedOnceAndAnAddressOfThisDeviceNever) {
    for (const std::string address : {"file:///etc/passwd", "/data/user/0/secret.png", "C:\\face.png"}) {
        // The refusal is immediate: the image is hidden without running the scene, so nothing is
        // read from the device first.
        setter->LoadImageUsingTask(address);
        EXPECT_FALSE(setter->imageToUpdate->GetNode().IsActiveSelf()) << address;
    }
    ExpectError("not a web address");

    Load(server.Url("/face.png"));
    EXPECT_TRUE(setter->imageToUpdate->GetNode().IsActiveSelf());
    EXPECT_TRUE(setter->imageToUpdate->sprite);
    // Clearing the picture makes the next check prove that the cache filled it again, not that it
    // was never removed.
    setter->imageToUpdate->sprite = {};
    Load(server.Url("/face.png"));
    EXPECT_TRUE(setter->imageToUpdate->sprite);
    EXPECT_EQ(requests, 1) << "the second came from the cache";

    Load(server.Url("/missing.png"));
    EXPECT_FALSE(setter->imageToUpdate->GetNode().IsActiveSelf());

    // This loader asks whether the device is online before it looks in its cache. The picker's
    // loader, tested next, does it the other way round.
    Device::Get().SetOnline(false);
    setter->LoadImageUsingTask(server.Url("/face.png"));
    EXPECT_FALSE(setter->imageToUpdate->GetNode().IsActiveSelf()) << "offline, even a held picture hides";
}

TEST_F(PictureLoaderTest, ThePickersLoaderShowsAHeldPictureOfflineAndHidesItsBlockWhenItHasNone) {
    Node& block = Spawn(View("Block").With<Canvas>().Children(
        View("Account").With<Qor_NewProfilePicScript>().Children(View("Image").With<Image>())));
    const Ref<Qor_NewProfilePicScript> loader = block.GetInChildren<Qor_NewProfilePicScript>();
    loader->imageToUpdate = block.Find("Image")->Get<Image>();
    Run();
    loader->LoadImageUsingTask(server.Url("/face.png"));
    // The first load has to finish online, as it is what puts the picture in the cache for the
    // offline part.
    RunUntil([&] { return static_cast<bool>(loader->imageToUpdate->sprite); });

    Device::Get().SetOnline(false);
    loader->imageToUpdate->sprite = {};
    loader->LoadImageUsingTask(server.Url("/face.png"));
    // Checked without running the scene, so a held picture has to be set within the call itself.
    EXPECT_TRUE(loader->imageToUpdate->sprite) << "held, so shown offline";
    EXPECT_EQ(requests, 1);
    loader->LoadImageUsingTask(server.Url("/other.png"));
    // The node that goes is the loader's own, with the image inside it, so the picker shows no
    // empty block.
    EXPECT_FALSE(loader->GetNode().IsActiveSelf()) << "nothing held, and offline";
}

TEST_F(PictureLoaderTest, AnAvatarOfZeroShowsTheAccountsPictureOverTheFirstAvatarAndAnotherHidesIt) {
    Node& widget = Spawn(View("Widget").With<Canvas>().Children(ProfilePicture({.opensProfile = false})));
    Run();
    // Hides the fixture's member of the same name within this test; the server still hands out
    // that member's bytes.
    const Ref<Qor_ProfilePictureController> picture = widget.GetInChildren<Qor_ProfilePictureController>();
    auto cook = std::make_shared<Qor_LBUserDetail>();
    cook->ID = "5";
    cook->ProfilePicURL = server.Url("/face.png");
    Qor_AllUsers::AddOrUpdateUserToAllUser(cook);
    // Set by hand because this record was added directly and no load of users has run in this
    // test.
    Qor_AllUsers::isUsersLoaded = true;

    picture->SetData(cook);
    const Ref<Image> account = picture->profilePicture->imageToUpdate;
    // Looks at the parents as well, since the account's picture can be hidden by switching off a
    // node above the image.
    RunUntil([&] { return account->GetNode().IsActiveInHierarchy(); });
    EXPECT_EQ(picture->AvtarImgSprite->sprite, TeamModule().AvtarSpritePicList[0]);
    EXPECT_TRUE(account->sprite);

    // Any picture other than 0 is a chosen avatar. The account's picture must vanish at once,
    // although it is loaded and its address is still in the record.
    cook->AvtarPic = 3;
    picture->SetData(cook);
    EXPECT_FALSE(account->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(picture->AvtarImgSprite->sprite, TeamModule().AvtarSpritePicList[3]);
}

}  // namespace
}  // namespace dm
