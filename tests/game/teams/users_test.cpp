/*
 * Drives the users, teams, boards and sign-in through their own calls, then checks what ended up
 * in the cloud documents, the local caches and the saved settings. Most tests connect, plant
 * records as other players would have written them, go online as player 1, and only then act. Work
 * is asynchronous: Await takes a task to its result, while Run lets time pass so that listeners
 * can bring cloud changes into the caches, which is why cache checks tend to follow a Run. Faults
 * are armed before the call that is to meet them, and the error they cause is claimed with
 * ExpectError. The managers and caches are static, so a test that needs a fresh load resets their
 * flags or removes their entries by hand.
 */
#include <limits>

#include "engine/render/picture.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/view.hpp"
#include "game/backend/account/sign_in.hpp"
#include "game/backend/cloud_save/save_sync.hpp"
#include "game/core/db_keys.hpp"
#include "game/teams/data/dummy_data.hpp"
#include "game/teams/data/hooks.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/users/team_users.hpp"
#include "game/teams/data/users/user_lookups.hpp"
#include "game/teams/data/users/users_listener.hpp"
#include "game/teams/online_test.hpp"
#include "services/device/device.hpp"
#include "services/faults.hpp"
#include "support/hostile_cloud.hpp"
#include "support/thread_work.hpp"

namespace dm {
namespace {

using namespace Qor_UserManager;
using Qor_CurrentUser::User;
using testing::ElementsAre;
using namespace std::string_literals;
using testing::UnorderedElementsAre;
using OnlineUsers = OnlineTest;

// Keeps the order of the list, so ElementsAre on the result checks a ranking and
// UnorderedElementsAre only who is in it.
std::vector<std::string> Ids(const UserList& users) {
    std::vector<std::string> ids;
    for (const UserRecord& user : users) ids.push_back(user->ID);
    return ids;
}

// A player whose game wrote her record a little before this game read it plays as much as one whose record changes
// later; one whose record is older is away.
TEST_F(OnlineUsers, PlayersWhoseRecordsWereWrittenLatelyCountOnlineFromTheFirstRead) {
    // The records must lie in the cloud before GoOnline, so that they arrive with the first read
    // and not as later changes.
    Connect();
    const int64_t now = clock.UtcNow().UnixSeconds();
    PutUser("2", {{"LastUpdateTime", now - 60}});
    PutUser("3", {{"LastUpdateTime", now - 2 * 3600}});
    PutUser("4", {{"LastUpdateTime", now + 25}});
    GoOnline();
    EXPECT_TRUE(Qor_AllUsers::IsUserOnline("1")) << "the player";
    EXPECT_TRUE(Qor_AllUsers::IsUserOnline("2"));
    EXPECT_FALSE(Qor_AllUsers::IsUserOnline("3")) << "two hours away";
    EXPECT_TRUE(Qor_AllUsers::IsUserOnline("4")) << "stamped ahead, as every writer stamps";
    // The three planted records and the player's own: being away does not keep a record out of the
    // cache.
    EXPECT_EQ(Qor_AllUsers::Users.size(), 4u);
}

// A path is asked for first without a cloud and then with ids that are empty or hold a slash. An
// id goes into the path as one segment: "T/Messages/2" would turn the six segments of a chat
// document into eight and name something else, so no path comes back.
TEST_F(OnlineUsers, NoPathBeforeTheCloudStartsNorForAnUnsafeId) {
    EXPECT_FALSE(Paths::GetLBUserData("1"));
    Connect();
    EXPECT_THAT(Paths::GetChatUserDoc("T", "1")->Path(),
        ElementsAre("FBLeaderBoard", "LeaderBoard", "LBChat", "T", "Messages", "1"));
    EXPECT_FALSE(Paths::GetLBTeamData(""));
    EXPECT_FALSE(Paths::GetChatUserDoc("T/Messages/2", "1"));
    EXPECT_FALSE(Paths::GetLBLifeUserData("../1"));
}

// Signs in with no name and no stored record, so the name has to be made up: "UserN" and three
// digits.
TEST_F(OnlineUsers, AFirstSignInCreatesTheWholeDocument) {
    LogIn("1", "");
    SPrefs::SetInt("CurrentLevelActiveNo", 12);
    Qor_CommonSigninManager::userRecordDue();
    Run(1);
    const CloudSnapshot stored = Stored(Paths::GetLBUserData("1"));
    // Counts the fields of the document, since a first write that sent only the changed ones would
    // still pass the checks below.
    EXPECT_EQ(stored.fields.size(), 44);
    EXPECT_EQ(stored["ReachLevel"], 12);
    EXPECT_THAT(stored["DisplayName"].ToString(), testing::MatchesRegex("UserN[0-9]{3}"));
    // Compares the pointers: the current user and the cache must share one record, or a change to
    // one would not show in the other.
    EXPECT_EQ(User(), Qor_AllUsers::GetUserDetail("1"));
}

// Four sign-ins over one stored record: without an id, with the user's read failing, with the
// team's read failing, and with nothing failing. The first two must report failure; the last two
// differ only in whether the team is unreadable or known to be absent.
TEST_F(OnlineUsers, ASignInThatCannotReadOrHasNoIdChangesNothing) {
    Connect();
    PutUser("1", {{"Help", 77}, {"TeamID", "T"}});
    LogIn("", "Anna");
    EXPECT_FALSE(Await(CreateOrUpdateCurrentUserDetails()));

    LogIn("1", "Anna");
    Faults::Get().Arm("cloud.read");
    EXPECT_FALSE(Await(CreateOrUpdateCurrentUserDetails()));
    EXPECT_FALSE(Qor_CurrentUser::IsCurrentUserLoaded());

    // This time the user's record is read and the fault strikes the read of the team, so the
    // sign-in itself succeeds.
    Faults::Get().Arm("cloud.read", 1, 1);
    EXPECT_TRUE(Await(CreateOrUpdateCurrentUserDetails()));
    ExpectError("The cloud database failed");
    EXPECT_EQ(Stored(Paths::GetLBUserData("1"))["Help"], 77);
    EXPECT_EQ(Stored(Paths::GetLBUserData("1"))["TeamID"], "T") << "a team that cannot be read is kept";

    // With no fault left the read of T gives a definite answer, that there is no such team, and
    // only then may the stored TeamID be emptied.
    EXPECT_TRUE(Await(CreateOrUpdateCurrentUserDetails()));
    EXPECT_EQ(Stored(Paths::GetLBUserData("1"))["TeamID"], "") << "a team that does not exist is left";
}

// The first account leaves its team in the settings of the device, and the second signs in over
// them.
TEST_F(OnlineUsers, AnotherAccountDoesNotInheritTheTeam) {
    GoOnline();
    FoundTeam("T");
    UpdatedUserIfRequire(true);
    // The setting must really hold T at this point, or the second sign-in would have nothing to
    // inherit and the test would prove nothing.
    ASSERT_EQ(SPrefs::GetString("CurrentUser_TeamID"), "T");
    PutUser("2");

    LogIn("2", "Bert");
    Qor_SaveUserDataScript::progressReset();
    EXPECT_TRUE(Await(CreateOrUpdateCurrentUserDetails()));
    Run(0.2f);
    EXPECT_EQ(Stored(Paths::GetLBUserData("2"))["TeamID"], "");
    EXPECT_EQ(Stored(Paths::GetLBUserData("1"))["TeamID"], "T");
}

// The settings hold score 9 for period 100 on both boards. Daily: the cloud's period 200 is newer,
// so its score 2 replaces the higher 9. Weekly: both are of period 100, so the higher score wins,
// 9 over 3.
TEST_F(OnlineUsers, ASignInTakesTheScoreOfTheNewerPeriodAndTheHigherOfTheSame) {
    Connect();
    PutUser("1", {{"DailyLeaderBoardDate", 200}, {"DailyLeaderBoardScore", 2}, {"WeeklyLeaderBoardDate", 100},
                     {"WeeklyLeaderBoardScore", 3}});
    for (const std::string board : {"Daily", "Weekly"}) {
        // The settings keep the date as text while the record keeps it as a number, so the merge
        // has to compare across the two forms.
        SPrefs::SetString(board + "LeaderBoardDate", "100");
        SPrefs::SetInt(board + "LeaderBoardScore", 9);
    }
    LogIn("1", "Anna");
    Await(CreateOrUpdateCurrentUserDetails());
    EXPECT_EQ(SPrefs::GetString("DailyLeaderBoardDate"), "200");
    EXPECT_EQ(SPrefs::GetInt("DailyLeaderBoardScore"), 2);
    EXPECT_EQ(SPrefs::GetInt("WeeklyLeaderBoardScore"), 9);
}

TEST_F(OnlineUsers, ASyncKeepsTheJoinDateAndWhicheverNameExistsAndSendsOnlyChanges) {
    GoOnline();
    // Longer than any month, so a join date taken again from the clock could not come out as the
    // same month.
    clock.Advance(TimeSpan::FromDays(45));
    // With the name gone from the settings, the sync has to put it back from the record; further
    // down the record's name is cleared and the settings supply it.
    SPrefs::DeleteKey("UserName");
    const int64_t version = Stored(Paths::GetLBUserData("1")).version;
    // Both the request count and the document's version are watched: the first shows that nothing
    // was asked of the cloud, the second that nothing was written by another way.
    const int writes = Qor_APIHandler::FirebaseUpdateRequestCount;
    UpdatedUserIfRequire(false);
    EXPECT_EQ(Qor_APIHandler::FirebaseUpdateRequestCount, writes);
    EXPECT_EQ(Stored(Paths::GetLBUserData("1")).version, version);
    EXPECT_EQ(SPrefs::GetString("UserName"), "Anna");

    User()->DisplayName.clear();
    User()->IsPurchasedCookPass = true;
    SPrefs::SetInt("FrameKey", 8);
    // The record says the pass was bought but this hook denies it, and frame 8 is then stored as
    // 0.
    online_hooks::ownsSeasonPass = [] { return false; };
    UpdatedUserIfRequire(false);
    const CloudSnapshot stored = Stored(Paths::GetLBUserData("1"));
    EXPECT_EQ(stored["DisplayName"], "Anna");
    EXPECT_EQ(stored["UserJoinDate"], "03/2026");
    EXPECT_EQ(stored["AvtarFrame"], 0);
}

// Each key is damaged on its own with text that is no date. All three must be deleted, but only
// the last two cause a new upload.
TEST_F(OnlineUsers, ADamagedBoardOrTournamentDateIsDeletedAndTheRecordSentAgain) {
    GoOnline();
    for (const char* key : {"TeamTreasureScore_Date", "DailyLeaderBoardDate", "TeamTournamentScore_Date"}) {
        // Read anew for each key, because the upload for one key raises the version that the next
        // is compared with.
        const int64_t version = Stored(Paths::GetLBUserData("1")).version;
        SPrefs::SetString(key, "soon");
        UpdatedUserIfRequire(false);
        EXPECT_FALSE(SPrefs::HasKey(key)) << key;
        const bool sent = Stored(Paths::GetLBUserData("1")).version != version;
        // The s suffix makes this a comparison of text; without it two character pointers would be
        // compared.
        EXPECT_EQ(sent, key != "TeamTreasureScore_Date"s) << key;
    }
}

// Her level reaches the cache while its upload fails, and a later change of somebody else's record
// must not sort her by the old level.
TEST_F(OnlineUsers, APlayerWhoseRiseCouldNotBeSentStandsByHerNewLevelOnTheBoards) {
    Connect();
    PutUser("2", {{"ReachLevel", 30}});
    PutUser("3", {{"ReachLevel", 20}});
    SPrefs::SetInt("CurrentLevelActiveNo", 10);
    GoOnline();
    UpdatedUserIfRequire(true);
    Run(0.2f);
    ASSERT_THAT(Ids(Qor_AllUsers::GetGlobalUsersList()), ElementsAre("2", "3", "1"));

    SPrefs::SetInt("CurrentLevelActiveNo", 50);
    // Armed after the first upload has gone through, so the cloud still holds level 10 while the
    // game is at 50.
    Faults::Get().Arm("cloud.write");
    UpdatedUserIfRequire(false);
    Run(0.2f);
    ExpectError("The cloud database failed");
    // Another player's change comes through the listener, and the cache is put in order again.
    PutUser("3", {{"ReachLevel", 25}});
    RunUntil([] { return Qor_AllUsers::GetUserDetail("3")->reachLevel == 25; });
    Run(0.2f);
    // The levels are now 50, 30 and 25. Had the cache kept the level that the cloud holds for her,
    // 10, she would still be last.
    EXPECT_THAT(Ids(Qor_AllUsers::GetGlobalUsersList()), ElementsAre("1", "2", "3"));
    // The count must agree with the new order: of 50, 30 and 25 only hers is above 40.
    EXPECT_EQ(Qor_AllUsers::Users.CountAbove(40), 1u);
}

TEST_F(OnlineUsers, ResettingTheCloudSaveWithoutItsComponentDoesNothing) {
    GoOnline();
    // Takes the instance out and holds it, so it can be put back at the end. The check between
    // uses EXPECT, which does not leave the test on failure, so the restoring line is still
    // reached.
    const Ref<Qor_SaveUserDataScript> save = std::exchange(Qor_SaveUserDataScript::THIS, {});
    EXPECT_FALSE(Await(Qor_CurrentUser::ResetMyUserData()));
    Qor_SaveUserDataScript::THIS = save;
}

// The second call finishes with true while the first is still running, so its answer does not mean
// that the records are there. User 2 is looked up only after the first has ended.
TEST_F(OnlineUsers, ASecondStartOfTheListenerIsAnsweredAtOnce) {
    Connect();
    PutUser("2");
    const Task<bool> first = Qor_AllUsersListener::WaitUserListenig();
    const Task<bool> second = Qor_AllUsersListener::WaitUserListenig();
    EXPECT_FALSE(first.IsDone());
    EXPECT_TRUE(second.IsDone() && second.Result());
    EXPECT_TRUE(Await(first));
    EXPECT_TRUE(Qor_AllUsers::GetUserDetail("2"));
}

TEST_F(OnlineUsers, ATeamsMembersCountAsLoadedOnlyOnceEachOfTheirRecordsHasBeenHeard) {
    GoOnline();
    for (const char* id : {"2", "3"}) PutUser(id, {{"TeamID", "V"}});
    // Nobody has a record under the last two, and the first of them names no document.
    Await(Paths::GetLBTeamData("V")->Set(
        CloudMap{{"TeamID", "V"}, {"Leader", "2"}, {"TeamUserIDs", "2,3,a/b,9"}, {"TeamScore", 10}}));
    // Both must have come through the listener before they are erased; one that arrived afterwards
    // would fill the cache without the load under test.
    RunUntil([] { return Qor_AllTeams::GetTeamDetail("V") && Qor_AllUsers::Users.contains("3"); });
    for (const char* id : {"2", "3"}) Qor_AllUsers::Users.erase(id);
    Qor_LoadTeamUsersFromFirebase::IsUsersOfTeamsDataLoaded = false;
    // One failed read is enough to keep the flag down, since a lost record cannot be told from one
    // that has yet to come.
    Faults::Get().Arm("cloud.read", 1);
    Await(Qor_LoadTeamUsersFromFirebase::LoadUsersOfTeams({"V"}));
    ExpectError("The cloud database failed");
    EXPECT_FALSE(Qor_LoadTeamUsersFromFirebase::IsUsersOfTeamsDataLoaded) << "a teammate's record was lost";
    Await(Qor_LoadTeamUsersFromFirebase::LoadUsersOfTeams({"V"}));
    // The flag goes up although 9 and a/b brought no record: a read that finds nothing is an
    // answer, a read that fails is not.
    EXPECT_TRUE(Qor_LoadTeamUsersFromFirebase::IsUsersOfTeamsDataLoaded);
    EXPECT_TRUE(Qor_AllUsers::Users.contains("2") && Qor_AllUsers::Users.contains("3"));
}

// Each way for a load to end early must still complete its task, and the overlay must come down
// with it.
TEST_F(OnlineUsers, FailedReadsAndGoingOfflineLeaveNobodyWaiting) {
    EXPECT_TRUE(Await(Qor_LoadTeamUsersFromFirebase::LoadUsersData({"7"}))) << "before the cloud has started";
    Connect();
    Faults::Get().Arm("cloud.read", 3);
    EXPECT_TRUE(Await(Qor_LoadTeamUsersFromFirebase::LoadUsersData({"7", "", "a/b"})));

    // The load is left running with its overlay up, so that the loss of the connection has
    // something to end.
    const Task<bool> abandoned = Qor_APIHandler::LoadAllUser();
    EXPECT_TRUE(Qor_LoaderController::THIS->IsActive());
    Device::Get().SetOnline(false);
    EXPECT_FALSE(Await(abandoned));
    EXPECT_FALSE(Qor_LoaderController::THIS->IsActive());

    Device::Get().SetOnline(true);
    const Task<bool> soon = Qor_APIHandler::LoadAllUser();
    EXPECT_TRUE(soon.IsDone() && !soon.Result()) << "within a second of the last start, it ends at once";
    EXPECT_FALSE(Qor_LoaderController::THIS->IsActive());
    // Lets the second since the last start go by, so that the next call starts a real load.
    Run(1.1f);
    // The two calls overlap: the second must wait for the first, so the first is already done,
    // with true, when its result is read.
    const Task<bool> first = Qor_APIHandler::LoadAllUser();
    EXPECT_TRUE(Await(Qor_APIHandler::LoadAllUser())) << "it waits for the load under way";
    EXPECT_TRUE(first.Result());
    EXPECT_FALSE(Qor_LoaderController::THIS->IsActive());
    // Claims the error of the reads that were made to fail near the start of the test.
    ExpectError("The cloud database failed");
}

// Checks who may take the overlay down: its timeout after a failed load, nobody but its owner when
// it was already up, and the load itself when the load raised it.
TEST_F(OnlineUsers, AFailedLoadLeavesTheOverlayToItsOwnTimeoutAndARunTakesDownOnlyItsOwn) {
    GoOnline();
    const Ref<Qor_LoaderController> overlay = Qor_LoaderController::THIS;
    // Reset before each load here, since a set flag would say that the users are already there.
    Qor_AllUsers::isUsersLoaded = false;
    Qor_APIHandler::IsCommingSoon = true;
    EXPECT_FALSE(Await(Qor_APIHandler::LoadAllUser()));
    EXPECT_TRUE(overlay->IsActive());
    // Just past ten seconds, the time after which the overlay goes down by itself.
    Run(10.1f);
    EXPECT_FALSE(overlay->IsActive());

    Qor_APIHandler::IsCommingSoon = false;
    overlay->On();
    EXPECT_TRUE(Await(Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(false)));
    EXPECT_TRUE(overlay->IsActive()) << "a quiet run leaves the overlay alone";
    Qor_AllUsers::isUsersLoaded = false;
    EXPECT_TRUE(Await(Qor_APIHandler::LoadAllUser()));
    EXPECT_TRUE(overlay->IsActive()) << "the overlay that was up is somebody else's";
    // Taken down by hand first, so that the next load raises the overlay itself and has to lower
    // it again.
    overlay->Off();
    Qor_AllUsers::isUsersLoaded = false;
    const Task<bool> load = Qor_APIHandler::LoadAllUser();
    EXPECT_TRUE(overlay->IsActive());
    EXPECT_TRUE(Await(load));
    EXPECT_FALSE(overlay->IsActive());
}

// Today's scores are 8 for 4 and 5 for both 3 and 2, and the tie goes to 3, whose level 30 beats
// 10. User 5 has 99 but is dated before today, so that score does not count.
TEST_F(OnlineUsers, BoardsHoldThisPeriodsScoresWithTiesByLevel) {
    Connect();
    // The period is the start of the day in ticks, so one tick less already belongs to the day
    // before.
    const int64_t today = clock.UtcNow().Date().ticks;
    const auto put = [&](const char* id, int level, int score, int64_t date, const char* country) {
        PutUser(id, {{"ReachLevel", level}, {"DailyLeaderBoardScore", score}, {"DailyLeaderBoardDate", date},
                        {"Country", country}});
    };
    put("2", 10, 5, today, "India");
    put("3", 30, 5, today, "Japan");
    put("4", 20, 8, today, "India");
    put("5", 400, 99, today - 1, "India");
    put("1234567", 1, 99, today, "India");
    // Fields of the wrong type, a null name, a huge text and a team id that is no valid id: the
    // record must still load, and it does turn up among the nearer users below.
    PutUser("6",
        {{"ReachLevel", "high"}, {"DisplayName", nullptr}, {"UserBio", std::string(500'000, 'x')}, {"TeamID", "a/b"}});
    GoOnline();

    EXPECT_THAT(Ids(Qor_AllUsers::GetGlobalUsersOfDailyLeaderboardList()), ElementsAre("4", "3", "2"));
    EXPECT_THAT(Ids(Qor_AllUsers::GetLocalUsersOfDailyLeaderboardList()), ElementsAre("4", "2"));
    // User 2, at level 10, is close to 15 but is named in the last argument and must be left out.
    // The order of the result is not part of the check.
    EXPECT_THAT(Qor_HelperFunctions::GetNearerUsers(15, 3, {"2"}), UnorderedElementsAre("3", "4", "6"));
}

// The first load of 500 records is still under way when one of them is changed and another
// deleted. Older data that the load brings in afterwards must neither lower 599 again nor bring
// 598 back.
TEST_F(OnlineUsers, ALiveChangeOvertakesALongFirstLoadAndIsNotUndoneByIt) {
    Connect();
    CloudBatch crowd;
    const int64_t now = clock.UtcNow().UnixSeconds();
    for (int id = 100; id < 600; ++id)
        crowd.Set(*Paths::GetLBUserData(std::to_string(id)), {{"ReachLevel", 5}, {"LastUpdateTime", now + 1}});
    Await(crowd.Commit());
    GoOnline();
    // Shows that the load has not reached 599 yet; if it had, nothing would be overtaken.
    ASSERT_FALSE(Qor_AllUsers::GetUserDetail("599"));

    PutUser("599", {{"ReachLevel", 6}});
    Await(Paths::GetLBUserData("598")->Delete());
    Run(0.2f);
    EXPECT_TRUE(Qor_AllUsers::GetUserDetail("599"));
    // Long enough for the first load to finish, which is when a stale level 5 could overwrite the
    // 6.
    Run(3);
    EXPECT_EQ(Qor_AllUsers::GetUserDetail("599")->reachLevel, 6);
    // 500 planted, less the deleted 598, plus the player's own record.
    EXPECT_EQ(Qor_AllUsers::Users.size(), 500);
}

TEST_F(OnlineUsers, ARecordWhoseTimeAnotherMovedBackLeavesTheCacheButThePlayerKeepsTheirOwnAndTheirTeam) {
    GoOnline();
    FoundTeam("T");
    PutUser("2", {{"ReachLevel", 6}});
    Run(0.2f);
    ASSERT_TRUE(Qor_AllUsers::GetUserDetail("2"));

    // Puts text where a number belongs, in the player's own record and in another's alike, so that
    // only whose record it is makes the difference.
    for (const char* id : {"1", "2"}) Await(Paths::GetLBUserData(id)->Update({{"LastUpdateTime", "long ago"}}));
    Run(0.5f);
    EXPECT_FALSE(Qor_AllUsers::GetUserDetail("2"));
    EXPECT_EQ(User()->ID, "1");
    EXPECT_EQ(User()->TeamID, "T");
    EXPECT_TRUE(Qor_CurrentTeam::I_Am_TeamLeader());
}

// Covers two ways for a team to go: its document deleted directly after its count was set to 0,
// and a deletion through the manager, which must also clear the team in the player's record.
TEST_F(OnlineUsers, ADeletedTeamIsFoundNowhereEvenIfItWasEmptiedFirst) {
    GoOnline();
    FoundTeam("T");
    EXPECT_TRUE(Qor_CurrentTeam::I_Am_TeamLeader());
    EXPECT_EQ(Qor_CurrentTeam::Team(), Qor_AllTeams::GetTeamDetail("T"));

    Await(Paths::GetLBTeamData("T")->Update({{"Member", 0}}));
    Run(0.2f);
    // Out of the cache, the team has to be looked for in the cloud, where a count of 0 must not
    // make it pass for deleted.
    Qor_AllTeams::RemoveTeam("T");
    EXPECT_TRUE(Await(Qor_TeamManager::GetTeamFromServerByTeamID("T")));
    Await(Paths::GetLBTeamData("T")->Delete());
    Run(0.2f);
    EXPECT_FALSE(Await(Qor_TeamManager::GetTeamFromServerByTeamID("T")));
    // The current team becomes a blank record and not a null one, so callers can go on reading its
    // fields.
    EXPECT_EQ(Qor_CurrentTeam::Team()->TeamID, "");

    FoundTeam("U");
    Await(Qor_TeamManager::DeleteTeamFromServer("U"));
    EXPECT_FALSE(Await(Qor_TeamManager::GetTeamFromServerByTeamID("U")));
    EXPECT_EQ(Stored(Paths::GetLBUserData("1"))["TeamID"], "");
}

// The written counts say the opposite of the lists: Busy claims 1 member and lists two, Lone
// claims 5 and lists one. A deletion that went by the count would remove Busy and keep Lone.
TEST_F(OnlineUsers, ADeletedUserTakesAlongATeamThatListsNobodyElseWhateverCountIsWrittenInIt) {
    Connect();
    PutUser("2", {{"TeamID", "Busy"}});
    PutUser("3", {{"TeamID", "Busy"}});
    PutUser("4", {{"TeamID", "Lone"}});
    // Any player may write the counts.
    Await(Paths::GetLBTeamData("Busy")->Set({{"TeamID", "Busy"}, {"TeamUserIDs", "2,3"}, {"Member", 1}}));
    Await(Paths::GetLBTeamData("Lone")->Set({{"TeamID", "Lone"}, {"TeamUserIDs", "4"}, {"Member", 5}}));
    GoOnline();
    Await(DeleteUserRecord("2"));
    Await(DeleteUserRecord("4"));
    Run(0.5f);
    EXPECT_TRUE(Stored(Paths::GetLBTeamData("Busy")).exists) << "3 is still in it";
    EXPECT_FALSE(Stored(Paths::GetLBTeamData("Lone")).exists);
    EXPECT_FALSE(Stored(Paths::GetLBUserData("2")).exists);
}

// The list opens with forty empty pieces, more than the 30 members a team holds, and pads the
// player's id with forty spaces. If blanks took up places or ids were not trimmed, player 1 would
// seem unlisted and lose her team at the start.
TEST_F(OnlineUsers, BlanksThatAPeerPadsATeamsListWithNameNobodyAndTakeNoMembersPlaceAtTheStart) {
    Connect();
    PutUser("1", {{"DisplayName", "Anna"}, {"TeamID", "T"}});
    PutUser("2", {{"TeamID", "T"}});
    // Any player may rewrite the list so long as it takes nobody in or out, and blanks name nobody.
    Await(Paths::GetLBTeamData("T")->Set({{"TeamID", "T"}, {"Leader", "2"},
        {"TeamUserIDs", std::string(40, ',') + "2, , ," + std::string(40, ' ') + "1"}, {"Member", 2}}));
    GoOnline();
    EXPECT_EQ(User()->TeamID, "T");
    EXPECT_EQ(Qor_CurrentTeam::Team()->TeamID, "T");
    EXPECT_EQ(Stored(Paths::GetLBUserData("1"))["TeamID"], "T");
    EXPECT_THAT(Ids(Qor_AllUsers::GetUsersInTeam("T")), UnorderedElementsAre("1", "2"));
}

TEST_F(OnlineUsers, TheCurrentTeamIsRetakenFromTheCacheOnlyOnlineAndTakesItsLeadersCountryOnlyThere) {
    // Before anything is loaded there is still a team to read, with a default country and with the
    // player neither its leader nor its co-leader.
    Qor_CurrentTeam::Initialize();
    EXPECT_EQ(Qor_CurrentTeam::Team()->Country, "India");
    EXPECT_FALSE(Qor_CurrentTeam::I_Am_TeamLeader());
    EXPECT_FALSE(Qor_CurrentTeam::I_Am_CoTeamLeader());
    GoOnline();
    FoundTeam("T");
    SPrefs::SetString(Qor_DBKeys::Country, "Peru");
    // If the device's country were India too, the checks on the country below could not tell a
    // change from none.
    ASSERT_NE(Qor_GameUtilities::GetCurrentCountry(), "India");
    // A separate copy put into the cache in place of the old record, so that comparing pointers
    // shows whether the current team was taken anew.
    auto newer = std::make_shared<Qor_TeamDetail>(*Qor_AllTeams::GetTeamDetail("T"));
    newer->CoLeader = "   ";
    Qor_AllTeams::AddOrUpdateTeamToAllTeam(newer);

    Device::Get().SetOnline(false);
    Qor_CurrentTeam::UpdateTeam();
    EXPECT_NE(Qor_CurrentTeam::Team(), newer) << "offline, the team stays as it was";
    Device::Get().SetOnline(true);
    Qor_CurrentTeam::UpdateTeam();
    EXPECT_EQ(Qor_CurrentTeam::Team(), newer);
    EXPECT_EQ(newer->Country, Qor_GameUtilities::GetCurrentCountry());
    EXPECT_FALSE(Qor_CurrentTeam::IsCurrentTeamHasCoLeader()) << "blanks name nobody";
    // Gives an upload time to arrive, so that the unchanged country in the cloud means that none
    // was sent.
    Run(0.5f);
    EXPECT_EQ(Stored(Paths::GetLBTeamData("T"))["Country"], "India") << "only the next upload sends it";
}

// Reads the team once from the cloud, lets the listener bring a newer one, then empties the cache
// again. The last fetch must give "New"; handing out the record of the first read would give
// "Old".
TEST_F(OnlineUsers, ATeamReadByIdIsLaterHandedOutAsTheCacheLastHeldItNotAsItWasRead) {
    GoOnline();
    const auto named = [](const std::string& name) {
        return CloudMap{{"TeamID", "V"}, {"TeamName", name}, {"Member", 1}, {"TeamUserIDs", "9"}, {"TeamScore", 5}};
    };
    Await(Paths::GetLBTeamData("V")->Set(named("Old")));
    Run(0.2f);
    Qor_AllTeams::RemoveTeam("V");
    ASSERT_EQ(Await(Qor_TeamManager::GetTeamFromServerByTeamID("V"))->TeamName, "Old");
    Await(Paths::GetLBTeamData("V")->Set(named("New")));
    Run(0.2f);
    EXPECT_EQ(Await(Qor_TeamManager::GetTeamFromServerByTeamID("V"))->TeamName, "New");
    Qor_AllTeams::RemoveTeam("V");
    EXPECT_EQ(Await(Qor_TeamManager::GetTeamFromServerByTeamID("V"))->TeamName, "New");
}

// Starts a change and deletes the document before awaiting it, once for a team and once for a user
// being admitted. Both must fail, must not bring the document back, and must leave no half of
// their work behind.
TEST_F(OnlineUsers, AChangeOfARecordDeletedBetweenItsTriesFailsAndKeepsNothingOfTheEarlierTry) {
    GoOnline();
    FoundTeam("T");
    // A copy with a name of its own: had the first try's read been put into the caller's record,
    // the stored name would have replaced this one.
    const TeamRecord team = std::make_shared<Qor_TeamDetail>(*Qor_AllTeams::GetTeamDetail("T"));
    team->TeamName = "as this device saw it";
    // Each change reads the record, which is deleted before it writes: its next try finds nothing.
    const Task<bool> changed = Qor_TeamManager::ChangeTeam(team, [](Qor_TeamDetail& stored) { ++stored.Help; });
    const Task<> teamGone = Paths::GetLBTeamData("T")->Delete();
    EXPECT_FALSE(Await(changed));
    ASSERT_TRUE(teamGone.Succeeded());
    EXPECT_EQ(team->TeamName, "as this device saw it");
    EXPECT_FALSE(Stored(Paths::GetLBTeamData("T")).exists);

    FoundTeam("U");
    PutUser("3");
    const UserRecord cleo = Await(FetchUser("3"));
    const TeamRecord other = Qor_AllTeams::GetTeamDetail("U");
    ASSERT_TRUE(other && cleo);
    // Admitting touches the user's record and the team's. With the user gone the team's list must
    // not name her either, or it would hold a member without a record.
    const Task<Qor_TeamManager::Admitting> taken = Qor_TeamManager::AdmitMember(other, *cleo);
    const Task<> userGone = Paths::GetLBUserData("3")->Delete();
    EXPECT_EQ(Await(taken), Qor_TeamManager::Admitting::Failed);
    ASSERT_TRUE(userGone.Succeeded());
    EXPECT_FALSE(Stored(Paths::GetLBUserData("3")).exists);
    EXPECT_EQ(
        Stored(Paths::GetLBTeamData("U"))[Qor_TeamDetail::TeamUserIDs_Path].ToString().find('3'), std::string::npos);
}

// A leader's write may store any total, and the joiner's level comes from her record: the join stays a count that the
// cloud takes from one who does not lead the team.
TEST_F(OnlineUsers, AJoinKeepsTheTeamsTotalACountWhateverThePeersWroteOfItOrOfTheLevel) {
    // The four cases: a total at the largest int stays there and does not overflow; a huge level
    // adds 200 at most, 5 + 200 = 205; a negative total counts as 0, so -7 and level 3 give 3; a
    // negative level adds nothing, so 5 stays 5.
    GoOnline();
    constexpr int Most = std::numeric_limits<int32_t>::max();
    for (const auto& [total, level, expected] :
        std::vector<std::tuple<int, int, int>>{{Most, 40, Most}, {5, Most, 205}, {-7, 3, 3}, {5, -50, 5}}) {
        const std::string id = fmt::format("T{}_{}", total, level);
        Await(Paths::GetLBTeamData(id)->Set(
            CloudMap{{"TeamID", id}, {"Leader", "9"}, {"Member", 1}, {"TeamUserIDs", "9"}, {"TeamScore", total}}));
        const TeamRecord team = Await(Qor_TeamManager::GetTeamFromServerByTeamID(id));
        ASSERT_TRUE(team);
        Qor_LBUserDetail joiner;
        joiner.ID = "5";
        joiner.reachLevel = level;
        EXPECT_EQ(Await(Qor_TeamManager::AddTeamMember(team, joiner)), Qor_TeamManager::Joining::Joined);
        EXPECT_EQ(Stored(Paths::GetLBTeamData(id))["TeamScore"], CloudValue(expected)) << id;
        // The caller's record must show the same total as the cloud without another read.
        EXPECT_EQ(team->TeamScore, expected) << id;
    }
}

// An upload of her level may have failed before she joins: her record takes it with the join, which the cloud counts
// by it, and never goes back to a lower one.
TEST_F(OnlineUsers, AJoinWritesTheJoinersLevelIntoHerRecordWhereItHoldsLess) {
    GoOnline();
    // The record keeps the higher level, 12 over 10 and then 15 over 12, while the team's total
    // grows by the joiner's own 12 both times, from 20 to 32.
    for (const auto& [stored, level, expected] : std::vector<std::tuple<int, int, int>>{{10, 12, 12}, {15, 12, 15}}) {
        const std::string id = fmt::format("W{}", stored);
        // Written anew each round with an empty team, since the join of the first round leaves her
        // in W10.
        PutUser("1", {{"DisplayName", "Anna"}, {"TeamID", ""}, {"ReachLevel", stored}});
        Await(Paths::GetLBTeamData(id)->Set(
            CloudMap{{"TeamID", id}, {"Leader", "9"}, {"Member", 1}, {"TeamUserIDs", "9"}, {"TeamScore", 20}}));
        const TeamRecord team = Await(Qor_TeamManager::GetTeamFromServerByTeamID(id));
        ASSERT_TRUE(team);
        Qor_LBUserDetail joiner;
        joiner.ID = "1";
        joiner.reachLevel = level;
        EXPECT_EQ(Await(Qor_TeamManager::AddTeamMember(team, joiner)), Qor_TeamManager::Joining::Joined);
        const CloudSnapshot record = Stored(Paths::GetLBUserData("1"));
        EXPECT_EQ(record["TeamID"], CloudValue(id));
        EXPECT_EQ(record["ReachLevel"], CloudValue(expected)) << id;
        EXPECT_EQ(Stored(Paths::GetLBTeamData(id))["TeamScore"], CloudValue(20 + level)) << id;
    }
}

// A tester's shortcut may set her game's level past the last, which her record keeps as the last: her join and her
// leave move the team's total by what her record keeps, so that it ends where it began.
TEST_F(OnlineUsers, AJoinAndALeaveOfAPlayerPastTheLastLevelMoveTheTeamsTotalByWhatHerRecordKeeps) {
    GoOnline();
    PutUser("1", {{"DisplayName", "Anna"}, {"TeamID", ""}, {"ReachLevel", 20}});
    Await(Paths::GetLBTeamData("P")->Set(
        CloudMap{{"TeamID", "P"}, {"Leader", "9"}, {"Member", 1}, {"TeamUserIDs", "9"}, {"TeamScore", 30}}));
    const TeamRecord team = Await(Qor_TeamManager::GetTeamFromServerByTeamID("P"));
    ASSERT_TRUE(team);
    Qor_LBUserDetail tester;
    tester.ID = "1";
    // Past what a record keeps: the join adds MostLevelsKept, and taking out the raw 260 would
    // remove more than was added and miss the 30 it began with.
    tester.reachLevel = 260;
    EXPECT_EQ(Await(Qor_TeamManager::AddTeamMember(team, tester)), Qor_TeamManager::Joining::Joined);
    EXPECT_EQ(Stored(Paths::GetLBTeamData("P"))["TeamScore"], CloudValue(30 + Qor_LBUserDetail::MostLevelsKept));
    // Holds its own copy of the player, because the change is applied while the task runs and may
    // be applied again on another try.
    const auto takeOut = [tester](Qor_TeamDetail& stored) { Qor_TeamManager::TakeOutOfTeam(stored, tester, {"9"}); };
    ASSERT_TRUE(Await(Qor_TeamManager::ChangeTeam(team, takeOut, tester.ID)));
    EXPECT_EQ(Stored(Paths::GetLBTeamData("P"))["TeamScore"], CloudValue(30));
    EXPECT_EQ(team->TeamScore, 30);
}

// A leader's list may hold a piece that names nobody among its first thirty: those past them count all the same.
TEST_F(OnlineUsers, ATeamThatListsAFullTeamOfIdsPastAPieceThatNamesNobodyIsFullToAJoin) {
    GoOnline();
    // Gives 32 pieces that name 31 ids. The first thirty pieces hold just 29 ids, because the tab
    // takes one place, so a count that stopped there would let player 50 in.
    std::string ids = "1,\t,2";
    for (int id = 3; id <= 31; ++id) ids += "," + std::to_string(id);
    Await(Paths::GetLBTeamData("V")->Set(
        CloudMap{{"TeamID", "V"}, {"Leader", "1"}, {"Member", 30}, {"TeamUserIDs", ids}}));
    const TeamRecord team = Await(Qor_TeamManager::GetTeamFromServerByTeamID("V"));
    ASSERT_TRUE(team);
    Qor_LBUserDetail joiner;
    joiner.ID = "50";
    EXPECT_EQ(Await(Qor_TeamManager::AddTeamMember(team, joiner)), Qor_TeamManager::Joining::Full);
    EXPECT_EQ(Stored(Paths::GetLBTeamData("V"))["TeamUserIDs"], CloudValue(ids));
}

// The generated records go to the cloud and are then looked up in the caches, so this covers the
// way out and the way back. The count, the list and the loaded members must all come to 30.
TEST_F(OnlineUsers, GeneratedPlayersAndTheirTeamComeBackThroughTheListeners) {
    GoOnline();
    DummyData dummies;
    dummies.GenerateDummyUsers(40);
    while (dummies.AllTeamList.empty()) dummies.GenerateDummyTeams();
    dummies.LoadUsersAndTeamsOnServer();
    Run(1);
    const TeamRecord team = Qor_AllTeams::GetTeamDetail(dummies.AllTeamList[0]->TeamID);
    ASSERT_TRUE(team);
    EXPECT_EQ(Qor_AllTeams::GetTeamMemberCountAndCheckForMismatch(team), 30);
    Await(Qor_LoadTeamUsersFromFirebase::LoadUsersOfTeam(team->TeamID));
    EXPECT_EQ(Qor_AllTeams::GetTeamMembers(team->TeamID).size(), 30);
}

TEST_F(OnlineUsers, GeneratedListsHoldEachIdOnceAndNoneThatIsEmptyOrDotted) {
    DummyData dummies;
    const auto user = [](std::string id) {
        auto made = std::make_shared<Qor_LBUserDetail>();
        made->ID = std::move(id);
        return made;
    };
    // One of the four may stay: the second 7 is a duplicate, and the other two are refused for
    // being empty and for holding a dot.
    for (const char* id : {"7", "7", "", "1.5"}) dummies.AddUserIfNotExist(user(id));
    dummies.AddUserIfNotExist(nullptr);
    EXPECT_THAT(Ids(dummies.AllUserList), ElementsAre("7"));

    const auto team = std::make_shared<Qor_TeamDetail>();
    team->TeamID = "T";
    dummies.AddTeamIfNotExist(team);
    // A different object with the same id, so it must be the id and not the pointer that marks a
    // duplicate.
    dummies.AddTeamIfNotExist(std::make_shared<Qor_TeamDetail>(*team));
    dummies.AddTeamIfNotExist(nullptr);
    ASSERT_EQ(dummies.AllTeamList.size(), 1u);
    // The list holds this same object, so clearing its id here also leaves the listed team without
    // one.
    team->TeamID.clear();
    dummies.AddTeamIfNotExist(team);
    EXPECT_TRUE(dummies.AllTeamList.empty()) << "a listed team that has lost its id is taken off";
}

// Asking for 3 members gives 5, and asking for 31 gives 30, so the three teams bring 5 + 5 + 30
// users.
TEST_F(OnlineUsers, RivalTeamsHoldFiveOrMoreOfTheirOwnUsersLedByTheStrongestAndOpenFromTheAskedLevel) {
    DummyData dummies;
    dummies.GenerateRivalTeams(2, 3);
    dummies.GenerateRivalTeams(1, 31);
    ASSERT_EQ(dummies.AllTeamList.size(), 3u);
    EXPECT_EQ(dummies.AllUserList.size(), 5u + 5u + 30u);
    for (const TeamRecord& team : dummies.AllTeamList) {
        UserList members;
        std::ranges::copy_if(dummies.AllUserList, std::back_inserter(members),
            [&](const UserRecord& user) { return user->TeamID == team->TeamID; });
        EXPECT_EQ(team->Member, std::ssize(members));
        // One comma between each two ids: with n ids there are n - 1 commas, and a blank or
        // trailing piece would break the equality.
        EXPECT_EQ(std::ranges::count(team->TeamUserIDs, ',') + 1, team->Member);
        EXPECT_EQ(team->Leader, (*std::ranges::max_element(members, {}, &Qor_LBUserDetail::reachLevel))->ID);
        EXPECT_EQ(team->RequiredLevel, 10);
    }
    EXPECT_EQ(dummies.AllTeamList[2]->Member, 30) << "no more than a team holds";
}

/// As in the shipped game, where the cloud file is worked on a thread of its own.
class OnlineUsersOnAThread : public OnlineTest {
protected:
    OnlineUsersOnAThread() : OnlineTest(std::nullopt) {}
};

TEST_F(OnlineUsersOnAThread, HugeRecordsAndLongNamesCostNoLongFrame) {
    Connect();
    for (int id = 10; id < 40; ++id) PutUser(std::to_string(id), {{"DisplayName", std::string(1'000'000, 'n')}});
    // The s suffix keeps the zero bytes inside the literal, where a plain C string would end at
    // the first of them.
    PlantRow(scratch.path / "cloud.db", "FBLeaderBoard/LeaderBoard/LBData",
        {"9", "\x81\xa1x\xdb\x06\x40\x00\x00"s + std::string(100 << 20, 'x')});
    LogIn("1", "Anna");
    const Task<bool> load = Qor_APIHandler::LoadAllUser();
    // A frame's work, in the bytes that the main thread allocates for it: the records come to it once, and what it
    // keeps of their names is short.
    const size_t records = 30 * 1'000'000;
    // The largest amount allocated in a single frame is what counts, since a sum over all frames
    // would hide one long one.
    size_t most = 0;
    while (!load.IsDone()) {
        const size_t before = BytesAllocatedHere();
        Run();
        most = std::max(most, BytesAllocatedHere() - before);
    }
    // The names come to 30,000,000 bytes, so the limit is 45,000,000. A second copy of them all
    // within one frame would reach 60,000,000.
    EXPECT_LT(most, records + records / 2);
    ExpectError("LBData/9 is passed over");
    EXPECT_FALSE(Qor_AllUsers::GetUserDetail("9"));
    ASSERT_TRUE(Qor_AllUsers::GetUserDetail("10"));
    EXPECT_EQ(Qor_AllUsers::GetUserDetail("10")->DisplayName, std::string(30, 'n'));
    // A name cut to 30 characters could still hold on to its buffer of a million bytes, which its
    // length alone would not show.
    EXPECT_LT(Qor_AllUsers::GetUserDetail("10")->DisplayName.capacity(), 100);
}

TEST(HelperFunctions, ASpriteOfATextureCoversAllOfItAtAHundredPixelsToAUnit) {
    Bitmap texture(300, 150);
    // Marks the last pixel, so that a sprite cut short by a row or a column would be noticed.
    texture.At(299, 149) = {200, 10, 10, 255};
    const Sprite sprite = Qor_HelperFunctions::GetSpriteFromTexcture(texture);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite.GetPicture()->pixels, Vec2(300, 150));
    EXPECT_EQ(sprite.GetPicture()->bitmap.At(299, 149), texture.At(299, 149));
    View view;
    // 300 by 150 pixels at a hundred to the unit make 3 by 1.5 units.
    EXPECT_EQ(view.Add<SpriteRenderer>(sprite).WorldBounds().Size(), Vec2(3, 1.5f));

    // A texture with no width, no height or neither has nothing to show, and the sprite that comes
    // back must test as false.
    for (const Bitmap& empty : {Bitmap(), Bitmap(0, 20), Bitmap(20, 0)})
        EXPECT_FALSE(Qor_HelperFunctions::GetSpriteFromTexcture(empty));
}

}  // namespace
}  // namespace dm
