#include "game/events/team/team_treasure/team_treasure.hpp"

#include <limits>

#include "../events_test.hpp"
#include "engine/animation/animator.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/team_keys.hpp"
#include "game/events/team/common/member_list.hpp"
#include "game/events/team/common/team_chest.hpp"
#include "game/events/team/common/team_members.hpp"
#include "game/events/team/team_treasure/paid_claims.hpp"
#include "game/events/team/team_treasure/start_check.hpp"
#include "game/events/team/team_treasure/team_treasure_layout.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/team_users.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/teams/online_test.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/install.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/rewards/install.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/faults.hpp"

namespace dm {
namespace {

using Popup = Qor_SquadTreasureMainPopUp;

Qor_SquadTreasureData TreasureData() {
    return {.boxes = {{500, 0.2f, {{RewardTypes::Coin, 300}}}, {1500, 0.6f, {{RewardTypes::Coin, 900}}},
                {3000, 1, {{RewardTypes::Coin, 29}}}},
        .rankRewards = {{RewardTypes::Hint, 3}, {RewardTypes::Hint, 2}, {RewardTypes::Hint, 1}}};
}

/// Anna of the bakers with four teammates, in a round that runs from Monday to Thursday.
class TeamTreasureTest : public EventsTest {
protected:
    TeamTreasureTest() {
        View scene("Scene");
        scene.Append(View().Hidden().Into(scene.Add<Qor_UICanvasController>().InputBlocker));
        InstallRewardUi(scene.GetNode());
        Spawn(std::move(scene));
        SPrefs::SetInt(Qor_DBKeys::Level, 50);
        auto entry = ParseJson<EventCalender_GoogleSheet>(R"({"StartDay": "Monday", "EndDay": "Thursday"})");
        entry.UnlockedAt = 30;
        check.timeScript = Spawn<Qor_WeekMonthlyEventTimer>(Qor_DBKeys::TeamTreasureEvent, entry);
        popup.startCheck = check;
        check.mainPopup = popup;
        RunFrames();

        SPrefs::SetString(Qor_DBKeys::UserUniqueIDForDataSave, "me");
        SPrefs::SetString(TeamChatModuleCommonStringKeys::CurrentUser_TeamID, "bakers");
        Qor_GameUtilities::SetLogin();
        Qor_CurrentUser::SetCurrentUser(Member("me", 0));
        for (const char* id : {"bea", "carl", "dan", "eve"}) Member(id, 0);
        auto team = std::make_shared<Qor_TeamDetail>();
        team->TeamID = "bakers";
        team->Member = 5;
        team->TeamUserIDs = "me,bea,carl,dan,eve";
        Qor_AllTeams::Teams["bakers"] = team;
        Qor_AllUsers::isUsersLoaded = Qor_AllTeams::isTeamsLoaded = true;
        Qor_LoadTeamUsersFromFirebase::IsUsersOfTeamsDataLoaded = true;
        // The records in the cloud decide which of a player's games takes a box.
        Await(Qor_FirebaseInit::InitFirebase());
        for (const std::string id : {"me", "bea"})
            Await(Qor_FirebaseDocumentPaths::GetLBUserData(id)->Set(CloudMap{{"ID", CloudValue(id)}}));
        popup.NewSetUp();
    }

    /// Taps the box, and waits for her record's answer.
    void Open(int box) {
        popup.OpenBox(box);
        Run(0.5f);
    }
    void Close() {
        popup.ClosePopup();
        Run(0.5f);
    }
    /// Her claims as her record in the cloud holds them.
    TeamTreasurePaidClaims CloudClaims() {
        const CloudSnapshot stored = Await(Qor_FirebaseDocumentPaths::GetLBUserData("me")->Get());
        return TeamTreasurePaidClaims::Read(stored["TeamTreasureClaims"].ToString(), "of the cloud")
            .value_or(TeamTreasurePaidClaims{});
    }

    static UserRecord Member(const std::string& id, int stars) {
        auto user = Qor_AllUsers::GetUserDetail(id);
        if (!user) {
            user = std::make_shared<Qor_LBUserDetail>();
            user->ID = user->DisplayName = id;
            user->TeamID = "bakers";
            Qor_AllUsers::AddOrUpdateUserToAllUser(user);
        }
        // The player's own stars are the device's, which reach the player's record.
        for (const UserRecord& record : {user, id == "me" ? Qor_CurrentUser::User() : user}) {
            record->TeamTreasureScore = stars;
            record->TeamTreasureScoreUpdateDate = stars > 0 ? Qor_GameUtilities::Now().ticks : 0;
        }
        if (id == "me") SPrefs::SetInt(Qor_DBKeys::TeamTreasureScore, stars);
        return user;
    }

    static TeamTreasureUsersClass Stored() {
        return ParseJson<TeamTreasureUsersClass>(SPrefs::GetString(Qor_DBKeys::TeamTreasureDataKey));
    }

    static Qor_SquadTreasureData Data() { return TreasureData(); }

    static int Coins() { return Qor_MyDB::GetRewardData(RewardTypes::Coin); }

    /// Her ten stars and Bea's 490 reach the first box. When her round began.
    int64_t ReachTheFirstBox() {
        Member("me", 10);
        Member("bea", 490);
        popup.NewSetUp();
        return Stored().StartDate;
    }
    /// Her record holds the first box of her round as taken by the claim of `token`.
    void TakenInHerRecord(int64_t start, const char* token) {
        TeamTreasurePaidClaims held{.userID = "me", .rounds = {{.StartDate = start}}};
        held.rounds[0].Take(0, token);
        Await(Qor_FirebaseDocumentPaths::GetLBUserData("me")->Update({{"TeamTreasureClaims", ToJson(held)}}));
    }
    /// The next run's popup, which settles the claims that heard no answer as it starts.
    Popup& StartAgain() {
        Popup& next = Spawn<Popup>(Data());
        next.startCheck = check;
        Run(0.5f);
        return next;
    }

    /// She takes the first box in reach. The coins that she held before it.
    int TakeTheFirstBox() {
        ReachTheFirstBox();
        const int coins = Coins();
        Open(1);
        EXPECT_EQ(Coins(), coins + 10);
        return coins;
    }

    Qor_SquadTreasureEventStartCheck& check = Spawn<Qor_SquadTreasureEventStartCheck>();
    Popup& popup = Spawn<Popup>(Data());
};

TEST_F(TeamTreasureTest, TheRosterFollowsTheTeamAndEveryRefreshIsStoredChangedOrNot) {
    ASSERT_EQ(Stored().eventGrpUsers.size(), 5u);
    EXPECT_EQ(Stored().eventGrpUsers.front().UserID, "me");
    Member("bea", 40);
    Qor_AllUsers::GetUserDetail("carl")->TeamID = "cooks";
    // Fay joins; Gus only names the team in his own record.
    Member("fay", 7);
    Qor_AllTeams::GetTeamDetail("bakers")->TeamUserIDs += ",fay";
    Member("gus", 900);
    popup.NewSetUp();
    const auto roster = Stored().eventGrpUsers;
    std::vector<std::string> ids;
    for (const auto& user : roster) ids.push_back(user.UserID);
    EXPECT_EQ(ids, (std::vector<std::string>{"me", "bea", "dan", "eve", "fay"}));
    EXPECT_EQ(roster[1].ReachScore, 40);

    Member("dan", 60);
    popup.NewSetUp();
    EXPECT_EQ(Stored().eventGrpUsers[2].ReachScore, 60) << "a refresh without a change of roster is kept too";
    EXPECT_EQ(popup.GetRank("me"), 3);
    EXPECT_EQ(popup.GetRank("eve"), 4) << "equal stars keep the roster's order";
    EXPECT_EQ(popup.GetTeamScore(), 107);
}

TEST_F(TeamTreasureTest, ABoxIsStoredAsTakenInTheFrameThatPaysIt) {
    Member("me", 10);

    Member("bea", 490);
    popup.NewSetUp();
    ASSERT_TRUE(popup.boxes[0].isUnlocked);
    const int coins = Coins();
    Open(1);
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_TRUE(Stored().claims[0]);
    Open(1);
    Run(3);
    EXPECT_EQ(Coins(), coins + 10);
}

// The popup goes, as its scene does, while her claim of a box is on its way: the answer pays the box all the same.
TEST_F(TeamTreasureTest, ABoxWhosePopupGoesBeforeItsClaimIsAnsweredIsPaidAsTheAnswerComes) {
    Member("me", 10);
    Member("bea", 490);
    popup.NewSetUp();
    const int coins = Coins();
    popup.OpenBox(1);
    popup.GetNode().DestroyNow();
    Run(0.5f);
    EXPECT_EQ(Coins(), coins + 10);
}

// The cloud refuses her claim, as a flood of writes: nothing of it was written. She is told that it went wrong, not
// that she is offline; the box is offered again, waits for no answer, and taken again pays once, and not again at the
// next start.
TEST_F(TeamTreasureTest, ABoxWhoseClaimTheCloudRefusesIsOfferedAgainAndPaysOnceTakenAgain) {
    View shared("Shared");
    InstallSharedUi(shared.GetNode());
    Show(std::move(shared));
    ReachTheFirstBox();
    const int coins = Coins();
    Faults::Get().Arm("cloud.refusal");
    Open(1);
    ExpectError("Too many writes");
    EXPECT_EQ(Qor_ToastMessageController::THIS->toastMessage->message->GetText(),
        "Something Went Wrong ! Please Try Again Later !");
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(popup.boxes[0].isClaimed);
    EXPECT_FALSE(Stored().claims[0]);
    EXPECT_TRUE(CloudClaims().rounds.empty());
    EXPECT_FALSE(SPrefs::HasKey(TeamTreasureClaims::AwaitedKey));

    Open(1);
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_TRUE(popup.boxes[0].isClaimed);
    StartAgain().NewSetUp();
    Open(1);
    EXPECT_EQ(Coins(), coins + 10);
}

/// A claim of the first box that a run sent and heard no answer to, and the token that her record holds for the box by
/// the next start.
struct AwaitedAnswer {
    const char* name;
    /// None: the claim never reached the record, and nobody took the box.
    const char* stored;
    int paid;
};

class TeamTreasureSettleTest : public TeamTreasureTest, public testing::WithParamInterface<AwaitedAnswer> {};

TEST_P(TeamTreasureSettleTest, AClaimThatHeardNoAnswerPaysAtTheNextStartOnlyIfItsOwnTokenTookTheBox) {
    const int64_t start = ReachTheFirstBox();
    TeamTreasureClaims::Awaited().Await({.userID = "me", .StartDate = start, .box = 0}, "mine");
    if (GetParam().stored) TakenInHerRecord(start, GetParam().stored);
    const int coins = Coins();

    // The next run's popup settles it as it starts, and again as it opens.
    Popup& next = StartAgain();
    EXPECT_EQ(Coins(), coins + GetParam().paid);
    EXPECT_FALSE(SPrefs::HasKey(TeamTreasureClaims::AwaitedKey)) << "settled, either way";
    EXPECT_EQ(Stored().claims[0], GetParam().stored != nullptr)
        << "the box is taken in the round, by one game or another";
    Await(TeamTreasureClaims::Settle([](int64_t, int) { return Rewards{{RewardTypes::Coin, 10}}; },
        [](const Rewards&, const Action&) { FAIL() << "paid again"; }));
    next.NewSetUp();
    Open(1);
    EXPECT_EQ(Coins(), coins + (GetParam().stored ? GetParam().paid : 10))
        << "a box nobody took is the player's to take";
}

INSTANTIATE_TEST_SUITE_P(Tokens, TeamTreasureSettleTest,
    testing::Values(AwaitedAnswer{"ItsOwn", "mine", 10}, AwaitedAnswer{"AnotherGames", "theirs", 0},
        AwaitedAnswer{"AnOlderGames", "", 0}, AwaitedAnswer{"None", nullptr, 0}),
    [](const testing::TestParamInfo<AwaitedAnswer>& info) { return std::string(info.param.name); });

// A claim sent again after its answer was lost goes with the lost one's token, which her record may hold yet: refused,
// it still waits to be settled from her record, which pays it once.
TEST_F(TeamTreasureTest, ARefusedClaimOfABoxWhoseEarlierAnswerWasLostStillPaysOnceAsTheRecordHoldsIt) {
    const int64_t start = ReachTheFirstBox();
    TeamTreasureClaims::Awaited().Await({.userID = "me", .StartDate = start, .box = 0}, "mine");
    const int coins = Coins();
    Faults::Get().Arm("cloud.refusal");
    Open(1);
    ExpectError("Too many writes");
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(SPrefs::HasKey(TeamTreasureClaims::AwaitedKey));
    // The earlier claim reached her record after all.
    TakenInHerRecord(start, "mine");
    StartAgain();
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_FALSE(SPrefs::HasKey(TeamTreasureClaims::AwaitedKey));
}

TEST_F(TeamTreasureTest, AWholeRecordUpdateLeavesTheClaimsAsTheRecordHoldsThem) {
    TakeTheFirstBox();
    const std::string claims = ToJson(CloudClaims());
    Qor_CurrentUser::User()->TeamTreasureClaims.clear();
    Await(Qor_UserManager::UpdateUserToServer(Qor_CurrentUser::User()));
    EXPECT_EQ(ToJson(CloudClaims()), claims);
}

/// Where the player's games hold what was paid to her: her cloud record, and the device that paid.
struct PaidHeldBy {
    const char* name;
    bool cloud, device;
};

class TeamTreasurePaidTest : public TeamTreasureTest, public testing::WithParamInterface<PaidHeldBy> {
protected:
    /// The device's round is gone, as a sign-out, a leave or another game of the player's leaves it, and of what was
    /// paid only what the parameter names is held.
    void LoseTheRound() {
        SPrefs::DeleteKey(Qor_DBKeys::TeamTreasureDataKey);
        SPrefs::DeleteKey(Qor_DBKeys::TeamTreasureScore);
        if (!GetParam().cloud) Qor_CurrentUser::User()->TeamTreasureClaims.clear();
        if (!GetParam().device) SPrefs::DeleteKey(PaidKey);
    }

    static constexpr auto PaidKey = "TeamTreasurePaidClaims_me";
};

TEST_P(TeamTreasurePaidTest, ABoxTakenInTheRoundIsNotPaidAgainInItForARecordBegunAfresh) {
    const int coins = TakeTheFirstBox();
    const TeamTreasurePaidClaims cloud = CloudClaims();
    EXPECT_EQ(cloud.userID, "me");
    ASSERT_EQ(cloud.rounds.size(), 1u);
    EXPECT_EQ(cloud.rounds[0].claims, (std::vector<bool>{true}));
    EXPECT_FALSE(cloud.rounds[0].TakenBy(0).value_or("").empty()) << "with the token of the claim that took it";
    EXPECT_EQ(ToJson(cloud), Qor_CurrentUser::User()->TeamTreasureClaims);
    EXPECT_EQ(SPrefs::GetString(PaidKey), Qor_CurrentUser::User()->TeamTreasureClaims) << "kept in the same frame";

    // A day on, her stars begin again with the new record, and ten more of them share the boxes once more.
    GoTo("2026-03-03T12:00:00Z");
    LoseTheRound();
    popup.NewSetUp();
    ASSERT_TRUE(SPrefs::HasKey(Qor_DBKeys::TeamTreasureDataKey));
    Member("me", 10);
    popup.NewSetUp();
    ASSERT_TRUE(popup.boxes[0].isUnlocked);
    EXPECT_TRUE(popup.boxes[0].isClaimed);
    EXPECT_TRUE(Stored().claims[0]);
    Open(1);
    Close();
    Run(3);
    EXPECT_EQ(Coins(), coins + 10);
    Run(0.5f);
    EXPECT_TRUE(CloudClaims().rounds.at(0).TakenBy(0)) << "the cloud holds what it paid";

    // In the next round the box is the player's to take again.
    GoTo("2026-03-09T10:00:00Z");
    check.timeScript->CheckEventIsActiveNew();
    Qor_SquadTreasureController::ClearDataKey();
    popup.NewSetUp();
    Member("me", 10);
    Member("bea", 490);
    popup.NewSetUp();
    Open(1);
    EXPECT_EQ(Coins(), coins + 20);
}

TEST_P(TeamTreasurePaidTest, AfterTheRoundAStaleRecordOfItPaysNeitherItsBoxesNorThePlaceAgain) {
    Member("me", 10);
    Member("bea", 400);
    Member("carl", 100);
    popup.NewSetUp();
    const std::string round = SPrefs::GetString(Qor_DBKeys::TeamTreasureDataKey);
    GoTo("2026-03-06T10:00:00Z");
    check.timeScript->CheckEventIsActiveNew();
    popup.SetTeamTreasureQuote();
    const int coins = Coins(), hints = Qor_MyDB::GetRewardData(RewardTypes::Hint);
    Close();
    ASSERT_EQ(Coins(), coins + 10);
    ASSERT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Hint), hints + 1);

    // The player's other game kept the round as it was before the settlement, and counted Bea's stars higher: the
    // second box that its count reaches is paid, and neither the first nor the place again.
    LoseTheRound();
    auto stale = ParseJson<TeamTreasureUsersClass>(round);
    stale.eventGrpUsers[1].ReachScore = 1400;
    SPrefs::SetString(Qor_DBKeys::TeamTreasureDataKey, ToJson(stale));
    ASSERT_TRUE(popup.HasDataKey());
    popup.SetTeamTreasureQuote();
    Close();
    Run(3);
    EXPECT_EQ(Coins(), coins + 10 + 30);
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Hint), hints + 1);
}

TEST_F(TeamTreasureTest, ABoxTheCloudNeverHeardOfStaysTakenAfterAnotherAccountOnTheDeviceTakesOne) {
    const int coins = TakeTheFirstBox();
    // Offline, her record never went up, and a sign-out forgets it.
    Qor_CurrentUser::User()->TeamTreasureClaims.clear();
    const auto signIn = [](const std::string& id) {
        SPrefs::SetString(Qor_DBKeys::UserUniqueIDForDataSave, id);
        Qor_CurrentUser::SetCurrentUser(Qor_AllUsers::GetUserDetail(id));
    };

    // Bea signs in on the device, and her round begins with the box to take.
    signIn("bea");
    popup.NewSetUp();
    Member("bea", 490);
    SPrefs::SetInt(Qor_DBKeys::TeamTreasureScore, 490);
    popup.NewSetUp();
    Open(1);
    ASSERT_EQ(Coins(), coins + 20) << "Bea takes her own box";

    // Back on the device, the player finds her box taken in the round begun afresh.
    signIn("me");
    popup.NewSetUp();
    Member("me", 10);
    popup.NewSetUp();
    EXPECT_TRUE(popup.boxes[0].isClaimed);
    Open(1);
    Close();
    Run(3);
    EXPECT_EQ(Coins(), coins + 20);
}

INSTANTIATE_TEST_SUITE_P(Holders, TeamTreasurePaidTest,
    testing::Values(PaidHeldBy{"TheCloudAlone", true, false}, PaidHeldBy{"TheDeviceAlone", false, true}),
    [](const testing::TestParamInfo<PaidHeldBy>& info) { return std::string(info.param.name); });

TEST_F(TeamTreasureTest, AHostileOrDamagedClaimsFieldCountsNoBoxAsTakenAndIsLogged) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::string huge =
        R"({"userID": "me", "rounds": [{"StartDate": 1, "claims": [)" + std::string(1'000'000, 't') + "]}]}";
    std::string longList = R"({"userID": "me", "rounds": [{"StartDate": 1, "claims": [true)";
    for (int box = 0; box < 20; ++box) longList += ", true";
    longList += "]}]}";
    const std::string today = std::to_string(Qor_GameUtilities::Now().ticks);
    const std::string threeRounds = R"({"userID": "me", "rounds": [{"StartDate": )" + today +
                                    R"(, "claims": [true]}, {"StartDate": 2}, {"StartDate": 3}]})";
    for (const std::string& text : {std::string("7"), std::string("\"box\""), std::string("[]"), std::string("null"),
             std::string("{\"rounds\": {\"a\": 1}}"), std::string("{\"rounds\": [{\"claims\": [\"yes\"]}]}"),
             std::string("{\"rounds\": [{\"StartDate\": \"soon\", \"claims\": [true]}]}"),
             std::string("{\"rounds\": ["), std::string("\xff\xfe"), deep, huge, longList, threeRounds}) {
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_FALSE(TeamTreasurePaidClaims::Read(text, "under test"));
        ExpectError("The team treasure's claims under test cannot be read");
    }
    EXPECT_FALSE(TeamTreasurePaidClaims::Read("", "under test")) << "none, and nothing to tell";

    // Her record's field, damaged, leaves every box of the round to take once, and the device's claim stands.
    Member("me", 10);
    Member("bea", 490);
    for (const char* damage : {R"({"userID": "me", "rounds": 5})", R"({"userID": "mallory", "rounds": []})"}) {
        Qor_CurrentUser::User()->TeamTreasureClaims = damage;
        popup.NewSetUp();
    }
    ExpectError("The team treasure's claims of the player's record");
    const int coins = Coins();
    Open(1);
    EXPECT_EQ(Coins(), coins + 10);
    ExpectError("The team treasure's claims of the player's record");
    // Nor do rounds of no date or to come push the device's round out.
    const auto ticks = [](int year) { return std::to_string(DateTime::From(year, 1, 1).ticks); };
    for (const std::string& damage :
        {deep, R"({"userID": "me", "rounds": [{"StartDate": )" + ticks(9000) + R"(, "claims": []}, {"StartDate": )" +
                   ticks(2027) + R"(, "claims": []}]})"}) {
        Qor_CurrentUser::User()->TeamTreasureClaims = damage;
        SPrefs::DeleteKey(Qor_DBKeys::TeamTreasureDataKey);
        popup.NewSetUp();
        Member("me", 10);
        popup.NewSetUp();
        Open(1);
        EXPECT_EQ(Coins(), coins + 10);
        EXPECT_TRUE(Stored().claims[0]);
    }
    ExpectError("The team treasure's claims of the player's record cannot be read");
}

TEST_F(TeamTreasureTest, AfterTheRoundOnlyAQualifiedMemberIsPaidAndThePlacePaysWithAnyBox) {
    Member("me", 10);
    Member("bea", 400);
    Member("carl", 100);
    popup.NewSetUp();
    GoTo("2026-03-06T10:00:00Z");
    check.timeScript->CheckEventIsActiveNew();
    ASSERT_FALSE(popup.SetTeamTreasureQuote());
    const int coins = Coins(), hints = Qor_MyDB::GetRewardData(RewardTypes::Hint);
    Close();
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Hint), hints + 1) << "the third place, with one line of boxes";
    EXPECT_FALSE(SPrefs::HasKey(Qor_DBKeys::TeamTreasureDataKey));
}

TEST_F(TeamTreasureTest, AfterTheRoundAMemberWithTooFewStarsIsPaidNothing) {
    Member("me", 9);
    Member("bea", 600);
    popup.NewSetUp();
    GoTo("2026-03-06T10:00:00Z");
    check.timeScript->CheckEventIsActiveNew();
    popup.SetTeamTreasureQuote();
    const int coins = Coins();
    Close();
    EXPECT_EQ(Coins(), coins);
}

TEST_F(TeamTreasureTest, TheEndOfTheRoundKeepsTheStarsWhileABoxWaitsForThePlayer) {
    Member("me", 10);
    Member("bea", 490);
    popup.NewSetUp();
    SPrefs::SetInt(Qor_DBKeys::TeamTreasureScore, 10);
    GoTo("2026-03-06T10:00:00Z");
    check.timeScript->CheckEventIsActiveNew();
    popup.EndOfEventReset();
    EXPECT_EQ(SPrefs::GetInt(Qor_DBKeys::TeamTreasureScore), 10);
    EXPECT_TRUE(popup.HasNewsFeedClaim());

    popup.OnClaimed(0);
    popup.EndOfEventReset();
    EXPECT_EQ(SPrefs::GetInt(Qor_DBKeys::TeamTreasureScore), 0);
}

TEST_F(TeamTreasureTest, AfterItsRoundNoRecordStartsAgainAndTheBoxTakenInItIsNotPaidTwice) {
    const int coins = TakeTheFirstBox();
    GoTo("2026-03-06T10:00:00Z");
    check.timeScript->CheckEventIsActiveNew();
    popup.SetTeamTreasureQuote();
    Close();
    ASSERT_FALSE(SPrefs::HasKey(Qor_DBKeys::TeamTreasureDataKey));

    popup.NewSetUp();
    EXPECT_FALSE(SPrefs::HasKey(Qor_DBKeys::TeamTreasureDataKey)) << "a round that is over starts no record";
    Close();
    Run(3);
    EXPECT_EQ(Coins(), coins + 10);
}

TEST_F(TeamTreasureTest, ARoundThatIsOverKeepsItsStarsOnceTheNextRoundRunsAndPaysTheBoxTheyReached) {
    Member("me", 10);
    Member("bea", 490);
    popup.NewSetUp();
    GoTo("2026-03-09T10:00:00Z");
    check.timeScript->CheckEventIsActiveNew();
    ASSERT_TRUE(check.timeScript->IsEventActiveAndUnlocked());
    // The end of the round took the player's stars, and Bea has begun the next round.
    Member("me", 0);
    Member("bea", 3);
    popup.NewSetUp();
    EXPECT_FALSE(popup.IsNewRecord);
    EXPECT_EQ(popup.GetTeamScore(), 500);
    const int coins = Coins();
    Close();
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_FALSE(SPrefs::HasKey(Qor_DBKeys::TeamTreasureDataKey));
}

TEST_F(TeamTreasureTest, AnOpeningThatStopsLeavesNothingOnScreen) {
    Spawn(TeamTreasureScreens(check, popup, Spawn<Qor_SquadTreasure_InfoPopup>(), *check.timeScript));
    Qor_SquadTreasureController::ClearDataKey();
    popup.OpenPopup();
    EXPECT_FALSE(popup.Detector->GetNode().IsActiveSelf()) << "no record, and not asked for by the play button";

    Member("me", 10);
    popup.NewSetUp();
    GoTo("2026-03-06T10:00:00Z");
    check.timeScript->CheckEventIsActiveNew();
    popup.OpenPopup();
    EXPECT_FALSE(popup.Detector->GetNode().IsActiveSelf()) << "after the round, with no box to take";
}

TEST_F(TeamTreasureTest, TheControllerSeesABoxThatThePlayersOwnStarsReachOnlyWhileTheRoundHasNotTakenIt) {
    EXPECT_TRUE(Qor_SquadTreasureController::HasDataKey());
    SPrefs::SetInt(Qor_DBKeys::TeamTreasureScore, 499);
    EXPECT_FALSE(Qor_SquadTreasureController::CanCollectReward());
    SPrefs::SetInt(Qor_DBKeys::TeamTreasureScore, 500);
    EXPECT_TRUE(Qor_SquadTreasureController::CanCollectReward());
    popup.OnClaimed(0);
    EXPECT_FALSE(Qor_SquadTreasureController::CanCollectReward());

    SPrefs::SetString(TeamChatModuleCommonStringKeys::CurrentUser_TeamID, "cooks");
    EXPECT_FALSE(Qor_SquadTreasureController::HasDataKey());
    EXPECT_TRUE(SPrefs::HasKey(Qor_DBKeys::TeamTreasureDataKey)) << "it only looks";
    Qor_SquadTreasureController::ClearDataKey();
    EXPECT_FALSE(SPrefs::HasKey(Qor_DBKeys::TeamTreasureDataKey));
}

TEST_F(TeamTreasureTest, NoTeammatesCountOfStarsTurnsTheTeamsScoreOrAContributionBelowZero) {
    constexpr int Most = std::numeric_limits<int>::max(), Least = std::numeric_limits<int>::min();
    Member("bea", Most);
    Member("carl", Most);
    Member("dan", 7);
    popup.NewSetUp();
    EXPECT_EQ(popup.GetTeamScore(), 3000);

    // A count below the one the round started from is taken as the member's new start.
    Member("dan", Least);
    popup.NewSetUp();
    Member("dan", Most);
    popup.NewSetUp();
    EXPECT_EQ(Stored().eventGrpUsers[3].Contribution(), Most);
    EXPECT_EQ(popup.GetTeamScore(), 3000);
}

TEST_F(TeamTreasureTest, ABoxBouncesWhileItWaitsAndTheBarGivesWayOnceEveryBoxIsTaken) {
    Spawn(TeamTreasureScreens(check, popup, Spawn<Qor_SquadTreasure_InfoPopup>(), *check.timeScript));
    Member("me", 10);
    Member("bea", 2990);
    popup.NewSetUp();
    const TeamChestMark& first = *popup.boxMarks[0];
    ASSERT_EQ(first.State(), TeamEvents::ChestState::Claimable);
    EXPECT_EQ(first.claimGiftBoxAnimator->State(), "GiftBouncing");
    EXPECT_FALSE(first.goal->GetNode().IsActiveSelf()) << "a box within reach no longer shows its goal";

    popup.OnClaimed(0);
    popup.OnClaimed(1);
    popup.SetRewardBoxes();
    EXPECT_EQ(first.State(), TeamEvents::ChestState::Claimed);
    EXPECT_EQ(first.claimGiftBoxAnimator->State(), TeamChestMark::DefaultState);
    EXPECT_EQ(first.openedChestParent->Get<Image>()->material, Material::Grey());
    EXPECT_TRUE(popup.FillerObject->IsActiveSelf());
    EXPECT_FALSE(popup.EndFillerObject->IsActiveSelf());

    popup.OnClaimed(2);
    popup.SetRewardBoxes();
    EXPECT_FALSE(popup.FillerObject->IsActiveSelf());
    EXPECT_TRUE(popup.EndFillerObject->IsActiveSelf());
}

TEST_F(TeamTreasureTest, OpeningThePopupBringsTheMemberListBackToItsTop) {
    Spawn(TeamTreasureScreens(check, popup, Spawn<Qor_SquadTreasure_InfoPopup>(), *check.timeScript));
    Member("me", 10);
    for (int member = 0; member < 8; ++member) Member("cook " + std::to_string(member), member);
    popup.OpenPopup();
    Run(1);
    ScrollView& scroll = *popup.members->scroll;
    scroll.JumpTo(400);
    ASSERT_GT(scroll.Offset(), 0);
    popup.OpenPopup();
    Run(1);
    EXPECT_FLOAT_EQ(scroll.Offset(), 0);
}

TEST_F(TeamTreasureTest, TheStripStandsAtTheGivenPlaceUnlessThatIsPastTheLastMember) {
    Spawn(TeamTreasureScreens(check, popup, Spawn<Qor_SquadTreasure_InfoPopup>(), *check.timeScript));
    popup.SetTeamTreasureUsers();
    RunFrames();
    RankedRows& rows = popup.members->rows;
    popup.SetNotGetingRewardStripAtIndex(2);
    RunFrames();
    EXPECT_EQ(rows.StripAt(), 2);
    ASSERT_EQ(rows.Count(), 6);
    EXPECT_EQ(popup.members->rows.At(2), RankedRows::Strip) << "third, over the third member";
    popup.SetNotGetingRewardStripAtIndex(5);
    EXPECT_EQ(rows.StripAt(), RankedRows::Strip) << "every one of the five members has a share";
    EXPECT_EQ(rows.Count(), 5);
}

TEST_F(TeamTreasureTest, ARowOfADamagedRosterThatNamesNobodySaysItsProfileCannotBeLoaded) {
    View shared("Shared");
    InstallSharedUi(shared.GetNode());
    Show(std::move(shared));
    Spawn(TeamTreasureScreens(check, popup, Spawn<Qor_SquadTreasure_InfoPopup>(), *check.timeScript));
    TeamTreasureUsersClass round = Stored();
    round.eventGrpUsers.push_back({.DisplayName = "Nobody", .ReachScore = 3});
    SPrefs::SetString(Qor_DBKeys::TeamTreasureDataKey, ToJson(round));
    // Offline caches keep the stored roster as it stands.
    Qor_AllUsers::isUsersLoaded = false;
    ASSERT_TRUE(popup.HasDataKey());
    popup.SetTeamTreasureUsers();
    popup.Detector->SetActive(true);
    RunFrames(2);

    const auto tap = [&](const std::string& name) {
        Qor_ToastMessageController::ShowToastMessage("");
        for (const auto& cell : popup.members->scroll->content->Children()) {
            const Node& row = cell->Child(0);
            const auto profile = row.Get<Qor_ProfilePictureController>();
            if (cell->IsActiveSelf() && row.IsActiveSelf() && profile && profile->userDetail &&
                profile->userDetail->DisplayName == name)
                row.Get<Button>()->onClick();
        }
        return Qor_ToastMessageController::THIS->toastMessage->message->GetText();
    };
    EXPECT_EQ(tap("Nobody"), "Data couldn't be loaded!");
    EXPECT_EQ(tap("bea"), "") << "a teammate's row opens her profile";
}

TEST_F(TeamTreasureTest, ATeamTakesPartOnlyWithFiveMembersWhoseOwnRecordsNameItWhateverItsLeaderLists) {
    View shared("Shared");
    InstallSharedUi(shared.GetNode());
    Show(std::move(shared));
    Spawn(TeamTreasureScreens(check, popup, Spawn<Qor_SquadTreasure_InfoPopup>(), *check.timeScript));
    const TeamRecord bakers = Qor_AllTeams::GetTeamDetail("bakers");
    Qor_AllUsers::GetUserDetail("bea")->TeamID = "cooks";
    Qor_AllUsers::GetUserDetail("carl")->TeamID.clear();
    struct Case {
        const char* listed;
        bool known;
        bool plays;
    };
    // Her leader lists Bea of the cooks, Carl of no team, a player nobody has heard of, and herself twice; then the
    // team of five; then that team while its members' records have not been read.
    for (const Case& c : {Case{"me,bea,carl,ghost,me", true, false}, Case{"me,dan,eve,bea,carl", true, false},
             Case{"me,dan,eve,fay,gus", true, true}, Case{"me,dan,eve,fay,gus", false, false}}) {
        for (const char* id : {"fay", "gus"}) Member(id, 0);
        bakers->TeamUserIDs = c.listed;
        Qor_LoadTeamUsersFromFirebase::IsUsersOfTeamsDataLoaded = c.known;
        // Members that could not be loaded are no refusal: the player is told what failed.
        const std::string told = c.plays ? ""
                                 : c.known
                                     ? "Your team must have at least 5 members to participate in the Team Treasure!"
                                     : "Something Went Wrong ! Please Try Again Later !";
        EXPECT_EQ(check.CanPlayEvent(), c.plays) << c.listed;
        Qor_ToastMessageController::ShowToastMessage("");
        EXPECT_EQ(Await(Qor_SquadTreasure_InfoPopup::TeamTest()), c.plays) << c.listed;
        EXPECT_EQ(Qor_ToastMessageController::THIS->toastMessage->message->GetText(), told) << c.listed;
        if (!c.known) continue;
        Qor_ToastMessageController::ShowToastMessage("");
        popup.OpenPopup();
        Run(1);
        EXPECT_EQ(Qor_ToastMessageController::THIS->toastMessage->message->GetText(),
            c.plays ? "" : "Atleast 5 Members in your team to start this Event!")
            << c.listed;
        EXPECT_EQ(popup.Detector->GetNode().IsActiveSelf(), c.plays) << c.listed;
        popup.ClosePopup();
        Run(1);
    }
}

TEST(TeamTreasureBarTest, AnyScoreShowsAndTheBarKeepsBetweenTheBoxesItLiesBetween) {
    const std::vector<TeamTreasureGiftBoxData> boxes{{500, 0.3f, {}}, {1500, 0.6f, {}}, {3000, 1, {}}};
    EXPECT_FLOAT_EQ(Popup::FillFor(0, boxes), 0);
    EXPECT_FLOAT_EQ(Popup::FillFor(1, boxes), 0.05f);
    EXPECT_NEAR(Popup::FillFor(1000, boxes), 1.f / 3, 1e-6);
    EXPECT_FLOAT_EQ(Popup::FillFor(600, boxes), 0.3f);
    EXPECT_FLOAT_EQ(Popup::FillFor(2000, boxes), 2000.f / 3000);
    EXPECT_FLOAT_EQ(Popup::FillFor(9999, boxes), 1);
}

/// Connected to the cloud, which a test process does only once.
using TeamTreasureCloudTest = TeamTreasureTest;

TEST_F(TeamTreasureCloudTest, TheTeamTestCountsTheMembersOfATeamThatTheCacheLacksByTheirRecordsInTheCloud) {
    View shared("Shared");
    InstallSharedUi(shared.GetNode());
    Show(std::move(shared));
    Await(Qor_FirebaseInit::InitFirebase());
    Qor_AllTeams::Teams.erase("bakers");
    for (const std::string id : {"1", "2", "3", "4", "5"}) {
        Qor_AllUsers::Users.erase(id);
        // The fifth names another team in her own record.
        Await(Qor_FirebaseDocumentPaths::GetLBUserData(id)->Set(
            CloudMap{{"ID", CloudValue(id)}, {"TeamID", CloudValue(id == "5" ? "cooks" : "bakers")}}));
    }
    struct Case {
        const char* listed;
        bool plays;
    };
    // Neither the count that any player may write nor the leader's list makes members: their records do.
    for (const Case& c :
        {Case{"1,2,3,4", false}, Case{"1,2,3,4,5", false}, Case{"1,2,3,4,ghost", false}, Case{"1,2,3,4,me", true}}) {
        Await(Qor_FirebaseDocumentPaths::GetLBTeamData("bakers")->Set({{Qor_TeamDetail::TeamID_Path, "bakers"},
            {Qor_TeamDetail::Member_Path, 9}, {Qor_TeamDetail::TeamUserIDs_Path, c.listed}}));
        Qor_TeamManager::Forget("bakers");
        Qor_ToastMessageController::ShowToastMessage("");
        EXPECT_EQ(Await(Qor_SquadTreasure_InfoPopup::TeamTest()), c.plays) << c.listed;
        EXPECT_EQ(Qor_ToastMessageController::THIS->toastMessage->message->GetText(),
            c.plays ? "" : "Your team must have at least 5 members to participate in the Team Treasure!");
    }
    // A member's record that could not be read leaves the team unknown, not too small, until a tap reads it again.
    for (const bool lost : {true, false}) {
        Qor_TeamManager::Forget("bakers");
        Qor_AllUsers::Users.erase("1");
        if (lost) Faults::Get().Arm("cloud.read", 1, 1);
        Qor_ToastMessageController::ShowToastMessage("");
        EXPECT_EQ(Await(Qor_SquadTreasure_InfoPopup::TeamTest()), !lost);
        EXPECT_EQ(Qor_ToastMessageController::THIS->toastMessage->message->GetText(),
            lost ? "Something Went Wrong ! Please Try Again Later !" : "");
    }
    // So does the team's own record, where a team that the cloud holds no longer is too small.
    for (const bool gone : {false, true}) {
        Qor_TeamManager::Forget("bakers");
        if (gone)
            Await(Qor_FirebaseDocumentPaths::GetLBTeamData("bakers")->Delete());
        else
            Faults::Get().Arm("cloud.read", 1, 0);
        Qor_ToastMessageController::ShowToastMessage("");
        EXPECT_FALSE(Await(Qor_SquadTreasure_InfoPopup::TeamTest()));
        EXPECT_EQ(Qor_ToastMessageController::THIS->toastMessage->message->GetText(),
            gone ? "Your team must have at least 5 members to participate in the Team Treasure!"
                 : "Something Went Wrong ! Please Try Again Later !");
    }
    ExpectError("The cloud database failed");
    Qor_TeamManager::Forget("bakers");
}

/// Anna of a team of five that the cloud holds, on a game that has just started in the round, and the event's
/// screens as the home scene holds them.
class TeamTreasureStartTest : public OnlineTest, public testing::WithParamInterface<bool> {
protected:
    TeamTreasureStartTest() {
        SPrefs::SetInt(Qor_DBKeys::Level, 50);
        auto entry = ParseJson<EventCalender_GoogleSheet>(R"({"StartDay": "Monday", "EndDay": "Thursday"})");
        entry.UnlockedAt = 30;
        check.timeScript = Spawn<Qor_WeekMonthlyEventTimer>(Qor_DBKeys::TeamTreasureEvent, entry);
        Spawn(TeamTreasureScreens(check, popup, info, *check.timeScript));
        Run();
        Connect();
        PutTeam("bakers", {"1", "2", "3", "4", "5"});
        LogIn("1", "Anna");
    }

    Qor_SquadTreasureEventStartCheck& check = Spawn<Qor_SquadTreasureEventStartCheck>();
    Popup& popup = Spawn<Popup>(TreasureData());
    Qor_SquadTreasure_InfoPopup& info = Spawn<Qor_SquadTreasure_InfoPopup>();
};

TEST_P(TeamTreasureStartTest, ATapWhoseLoadFailsSaysSoAndTheNextTapLoadsAgainAndPlays) {
    const bool play = GetParam();
    const auto tap = [&] { play ? info.PlayButtonCLick() : check.UnlockedBtnClick(); };
    // The start's read of her own record fails, and with it the load of the players and the teams.
    Faults::Get().Arm("cloud.read");
    EXPECT_EQ(Tapped(tap), "Something Went Wrong ! Please Try Again Later !");
    ExpectError("The cloud database failed");
    EXPECT_FALSE(popup.Detector->GetNode().IsActiveSelf());
    EXPECT_FALSE(info.Detector->GetNode().IsActiveSelf());
    // The next tap loads again, once the loader lets a new start go.
    Run(1.1f);
    EXPECT_EQ(Tapped(tap), "");
    EXPECT_EQ(TeamEvents::MemberCount(), 5);
    // The home button shows the round's information first; its play opens the boxes.
    EXPECT_TRUE((play ? popup.Detector : info.Detector)->GetNode().IsActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Taps, TeamTreasureStartTest, testing::Bool(),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "InformationPopupsPlay" : "HomeButton"; });

}  // namespace
}  // namespace dm
