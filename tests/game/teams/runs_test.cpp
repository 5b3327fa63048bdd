/*
 * Plays two runs of the game one after the other in a single process and checks that the second
 * starts from first values, whatever the first left in static state. The first run sits in an
 * inner block, so its destructor ends it before the second is constructed. The first run changes
 * state by direct assignment or through the game's own calls, and the second reads it back. The
 * last test stays within one run and checks what signing out forgets.
 */
#include "engine/scene/time.hpp"
#include "game/ads/ad_settings.hpp"
#include "game/ads/ads_master.hpp"
#include "game/ads/interstitial_pacing.hpp"
#include "game/ads/provider/ad_unit.hpp"
#include "game/backend/account/sign_in.hpp"
#include "game/backend/backend_test.hpp"
#include "game/backend/config/remote_config_manager.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_session.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/global_variables.hpp"
#include "game/core/my_db.hpp"
#include "game/core/scene_controller.hpp"
#include "game/economy/offers/offers.hpp"
#include "game/economy/treasure/treasure.hpp"
#include "game/events/framework/level_play_info.hpp"
#include "game/events/solo/builder_mission/builder_mission.hpp"
#include "game/events/solo/rush/score_counters.hpp"
#include "game/events/team/squad_league/board.hpp"
#include "game/events/team/squad_league/squad_league.hpp"
#include "game/events/team/team_treasure/team_treasure.hpp"
#include "game/events/team/team_treasure/team_treasure_data.hpp"
#include "game/events/team/vuru_davura/duel.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/home/daily_quests/daily_quests.hpp"
#include "game/teams/chat_fixture.hpp"
#include "game/teams/data/chat/chat_listener.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/chat/team_chat.hpp"
#include "game/teams/data/lives/lives_mail.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/ui/join/about_join_popup.hpp"
#include "game/teams/ui/lives/free_lives.hpp"
#include "game/teams/ui/lives/lives_inbox.hpp"
#include "game/teams/ui/team_popup/leave_team.hpp"
#include "game/teams/ui/team_popup/team_popup.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/loader/loader.hpp"
#include "game/ui/loader/loader_layout.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/rewards/install.hpp"
#include "services/faults.hpp"

namespace dm {
namespace {

/// One run of the game, from its start to its end, on a cloud of its own: a driver's or a test's process plays
/// several one after another.
template <class Device>
class GameRun : public Device {
public:
    // TestBody is pure virtual in gtest's base class, so this empty one lets a fixture be created
    // as a plain object. gtest calls SetUp and TearDown only for tests it runs itself, so here a
    // run begins and ends with its constructor and destructor. The using line makes the fixture's
    // members callable from the test bodies.
    void TestBody() override {}
    using Device::Await, Device::clock, Device::Run, Device::RunUntil, Device::Spawn;
};

// Adds the chat and sign-in calls, so it fits only fixtures that have both, as ChatFixture and
// OnlineTest do.
template <class Device>
class OnlineRun final : public GameRun<Device> {
public:
    using Device::Chat, Device::GoOnline;
};

// Opens up Doc and Start, so that a test can store config values first and start the backend on
// them afterwards.
class ConfigRun final : public GameRun<BackendTest> {
public:
    using BackendTest::Doc, BackendTest::Start;
};

TEST(Runs, TheNextRunInTheProcessConnectsToItsOwnCloudAndKnowsNoneOfTheLastRunsPlayersTeamsOrChat) {
    {
        OnlineRun<ChatFixture> first;
        // These asserts prove that the first run really filled the caches. Without them the empty
        // caches of the second run would prove nothing.
        ASSERT_TRUE(Qor_FirebaseInit::IsFirebaseInitDone());
        ASSERT_TRUE(Qor_AllUsers::GetUserDetail("2"));
        ASSERT_TRUE(Qor_AllTeams::GetTeamDetail("T"));
        ASSERT_EQ(Qor_CurrentTeam::Team()->TeamID, "T");
        Qor_CurrentTeam_ChatManager::ListenMyTeamChat("T");
        first.Await(Qor_Team_Chat_Operations::PostMessage({.UserID = "2",
            .TeamID = "T",
            .Messagetime = 10,
            .Messagetype = MessageType::ChatType,
            .Message = "hello"}));
        ASSERT_THAT(first.Chat(), testing::ElementsAre("Bob: hello"));
    }

    OnlineRun<OnlineTest> second;
    // Checked before GoOnline, since signing in fills some of this state again.
    EXPECT_FALSE(Qor_FirebaseInit::IsFirebaseInitDone()) << "the last run's connection was to another cloud";
    EXPECT_FALSE(Qor_CurrentUser::IsCurrentUserLoaded());
    EXPECT_TRUE(Qor_CurrentTeam::Team()->TeamID.empty());
    EXPECT_TRUE(Qor_AllUsers::Users.empty());
    EXPECT_TRUE(Qor_AllTeams::Teams.empty());
    EXPECT_TRUE(Qor_TeamChatHistory::CurrentTeamChatHistoryData.empty());

    // The same ids on this cloud are other players, whose documents start again from their first versions.
    second.GoOnline("1", "Cleo");
    EXPECT_EQ(Qor_CurrentUser::User()->DisplayName, "Cleo");
    EXPECT_TRUE(Qor_CurrentUser::User()->TeamID.empty());
    EXPECT_FALSE(Qor_AllUsers::GetUserDetail("2"));
    // Id "2" was Bob in the first run. Dan is written straight to this run's cloud under the same
    // id, so the name that reaches the cache tells which cloud it came from.
    second.Await(Qor_FirebaseDocumentPaths::GetLBUserData("2")->Set(
        {{"DisplayName", "Dan"}, {"ReachLevel", 5}, {"LastUpdateTime", second.clock.UtcNow().UnixSeconds() + 1}}));
    // Set finishes when the cloud has the document; the cache gets it in a later step, so the test
    // has to keep running frames until it is there.
    second.RunUntil([] { return Qor_AllUsers::GetUserDetail("2") != nullptr; });
    EXPECT_EQ(Qor_AllUsers::GetUserDetail("2")->DisplayName, "Dan");
}

TEST(Runs, TheNextRunCountsOnlyItsOwnWinsForTheQuestsAndWaitsForItsOwnConfigsAdUnits) {
    {
        GameRun<ServicesTest> first;
        // The wins go through the game's own counting, while the ad ids and the config flag are
        // set directly. All of them are static, so they outlive the block unless a new run resets
        // them.
        for (int win = 0; win < 3; ++win) Qor_DailyQuest::IncreaseScore(true);
        Qor_AdsMaster::admobRewardIds = {"first"};
        Qor_FirebaseRemoteConfigManager::IsInitlized = true;
    }
    GameRun<ServicesTest> second;
    EXPECT_EQ(Qor_DailyQuest::CompleteLevels, 0);
    EXPECT_EQ(Qor_DailyQuest::levelWinInSequnce, 0);
    EXPECT_TRUE(Qor_AdsMaster::admobRewardIds.empty());
    EXPECT_FALSE(Qor_FirebaseRemoteConfigManager::IsInitlized);
}

TEST(Runs, TheNextRunBanksNoneOfThePointsOfALevelThatTheLastRunLeftUnfinished) {
    {
        GameRun<ServicesTest> first;
        // Points and flags are set as they stand in the middle of a level, and nothing collects
        // them before the run ends.
        TeamTournamentScoreCollect::IsEventActiveAndUnlocked = TeamTresureScoreCollect::IsEventActiveAndUnlocked = true;
        TeamTournamentScoreCollect::ScoreAmount = TeamTresureScoreCollect::ScoreAmount = 3;
        Qor_MeowBattleScoreCollect::ScoreAmount = 2;
    }
    GameRun<ServicesTest> second;
    EXPECT_EQ(TeamTournamentScoreCollect::GetScoreAmount(), 0);
    EXPECT_EQ(TeamTresureScoreCollect::GetScoreAmount(), 0);
    EXPECT_EQ(Qor_MeowBattleScoreCollect::GetScoreAmount(), 0);
    EXPECT_FALSE(TeamTournamentScoreCollect::IsEventActiveAndUnlocked);
    EXPECT_FALSE(TeamTresureScoreCollect::IsEventActiveAndUnlocked);
}

TEST(Runs, TheNextRunBanksNoneOfTheLastRunsBoostersCombosOrEventItemsAndHasSeenNoneOfItsScenes) {
    {
        GameRun<ServicesTest> first;
        // Each value set in this block differs from its first value, so a static that was not
        // reset shows up below.
        Qor_LevelPlayInfoData::ShuffleUse = Qor_LevelPlayInfoData::ComboCollect = 4;
        Qor_LevelPlayInfoData::TotalLevelsPlayed = Qor_LevelPlayInfoData::levelwin = 3;
        Qor_MagicRushScoreCollect::ScoreAmount = 2;
        Qor_StarRushScoreCollect::LastResetedScore = 5;
        Qor_BuilderMission::currentDropType = EventGoalTarget::Hint;
        Qor_BuilderMission::CurrentScore = 3;
        Qor_MyDB::LatestSelectedLevel = 40;
        Qor_MyDB::IsSeasonPassOnGoing = Qor_MyDB::IsSeasonPassKeyCollectedFromLevel = true;
        Qor_MyDB::IsPiggyBankAvailable = true;
        Qor_SquadLeague_InfoPopupController::IsOpenOnce = Qor_TeamPopup::IsViewTeam = true;
        Qor_LifeSendGetManager::livesRequest = Qor_FreeLivesPanelUI::livesRequest = 2;
    }
    GameRun<ServicesTest> second;
    // Both calls bank whatever score is pending. They have to come before the checks, because
    // points left from the first run would only then reach the stored score and the mission's
    // progress.
    Qor_MagicRushScoreCollect::CollectIncreasedScore();
    Qor_BuilderMission::CollectIncreasedScore();
    EXPECT_EQ(Qor_MyDB::GetIntData(Qor_DBKeys::BlastScore), 0);
    EXPECT_EQ(Qor_StarRushScoreCollect::LastResetedScore, 0) << "no banking of the last run is left to show";
    EXPECT_EQ(Qor_BuilderMission::Progress(), 0);
    EXPECT_EQ(Qor_BuilderMission::currentDropType, EventGoalTarget::None);
    for (const int counter : {Qor_LevelPlayInfoData::ShuffleUse, Qor_LevelPlayInfoData::ComboCollect,
             Qor_LevelPlayInfoData::TotalLevelsPlayed, Qor_LevelPlayInfoData::levelwin, Qor_MyDB::LatestSelectedLevel,
             Qor_LifeSendGetManager::livesRequest, Qor_FreeLivesPanelUI::livesRequest})
        EXPECT_EQ(counter, 0);
    for (const bool flag :
        {Qor_MyDB::IsSeasonPassOnGoing, Qor_MyDB::IsSeasonPassKeyCollectedFromLevel, Qor_MyDB::IsPiggyBankAvailable,
            Qor_SquadLeague_InfoPopupController::IsOpenOnce, Qor_TeamPopup::IsViewTeam})
        EXPECT_FALSE(flag);
}

TEST(Runs, TheNextRunShowsAnInterstitialOnceItsOwnGapHasPassed) {
    {
        GameRun<ServicesTest> first;
        // The first run leaves behind a gap of its own, a late closing time and 30 extra seconds;
        // any one of them would shift the second run's first interstitial.
        Qor_LevelCompleteAds::SetConfigValue(30);
        // Ten minutes in, an interstitial closes.
        Time::Skip(600);
        Qor_LevelCompleteAds::_Cheat_TimeToShowAd();
        Qor_LevelCompleteAds::AddExtraTimeInAdShow(30);
        ASSERT_FALSE(Qor_LevelCompleteAds::IsTimeToShowAd());
        Qor_AdChecker::InterstitialAdStatus = Qor_AdChecker::BannerAdVisiblity = AdStatus::ShowSuccess;
    }
    GameRun<ServicesTest> second;
    EXPECT_EQ(Qor_LevelCompleteAds::ShowInterstialAfter_Seconds, Qor_LevelCompleteAds::DefaultGap)
        << "until its own config says";
    // The limit is probed from both sides: DefaultGap - 1 seconds is too early, and the two
    // further seconds make DefaultGap + 1. Neither check rests on what happens at the exact
    // second.
    Time::Skip(Qor_LevelCompleteAds::DefaultGap - 1);
    EXPECT_FALSE(Qor_LevelCompleteAds::IsTimeToShowAd());
    Time::Skip(2);
    EXPECT_TRUE(Qor_LevelCompleteAds::IsTimeToShowAd());
    EXPECT_EQ(Qor_AdChecker::InterstitialAdStatus, AdStatus::None);
    EXPECT_EQ(Qor_AdChecker::BannerAdVisiblity, AdStatus::None);
}

TEST(Runs, ASignInThatTheLastRunLeftOnTheProvidersSheetLetsTheNextRunSignIn) {
    // Starts a sign-in and looks for the provider's sheet half a second later. Nothing answers the
    // sheet, so the first run ends with that sign-in still pending; if it still counted as under
    // way, the second run's tap would open no sheet.
    const auto sheetOpens = [](GameRun<ServicesTest>& run) {
        run.Spawn(LoaderLayout());
        run.Run();
        Qor_CommonSigninManager::GoogleSignin();
        run.Run(0.5f);
        return bool(World::Get().Root().Find("Sheet"));
    };
    {
        GameRun<ServicesTest> first;
        ASSERT_TRUE(sheetOpens(first));
        Qor_GoogleSignManager::UserID = "anna@example.test";
    }
    GameRun<ServicesTest> second;
    EXPECT_TRUE(Qor_GoogleSignManager::UserID.empty());
    EXPECT_TRUE(sheetOpens(second));
}

TEST(Runs, TheNextRunTakesTapsAtOnceWaitsForItsOwnStartAdsAndCountsItsOwnTries) {
    using namespace Qor_GameUtilities;
    {
        GameRun<ServicesTest> first;
        // The run ends as a scene loads, in a level of the timed mode that it has failed twice.
        Qor_SceneController::LoadStartFromOutSide();
        // This leaves three traces that the second run is checked for: the timed mode, a pending
        // selection and the number of tries.
        Qor_GameSession::Select(12, PlayareaMode::TimerMode);
        Qor_GameSession::NumberOfTried = 2;
        // Pending is the first value of both. Loaded would claim an ad that the new run has not
        // fetched.
        StartBannerAdStatus = StartAppOpenAdStatus = StartAdStatus::Loaded;
    }
    GameRun<ServicesTest> second;
    EXPECT_FALSE(Qor_SceneController::IsLoadingState()) << "the Level button would do nothing";
    EXPECT_EQ(Qor_GameSession::SelectedLevelMode, PlayareaMode::NormalMode);
    EXPECT_FALSE(Qor_GameSession::HasPendingLevelSelection);
    EXPECT_EQ(Qor_GameSession::NumberOfTried, 0);
    EXPECT_EQ(StartAppOpenAdStatus, StartAdStatus::Pending) << "it would show one that has not loaded";
    EXPECT_EQ(StartBannerAdStatus, StartAdStatus::Pending);
}

TEST(Runs, TheNextRunOpensTheNoAdsOfferAndClaimsTeamRewardsOnlyByItsOwnPlay) {
    {
        GameRun<ServicesTest> first;
        // An interstitial has closed, and the league's and the treasure's boards had a claim to show.
        Qor_NoAdsPanelController::IsAutoOpenActive = true;
        // Nothing in the second run raises these flags, so one that reads true there can only come
        // from here.
        Qor_SquadLeague_PlayAreaPopupController::hasClaimRewardAvailable = true;
        Qor_SquadTreasureMainPopUp::hasClaimRewardAvailable = true;
    }
    GameRun<ServicesTest> second;
    EXPECT_FALSE(Qor_NoAdsPanelController::IsAutoOpenActive) << "the offer would open by itself before any ad";
    EXPECT_FALSE(Qor_SquadLeague_PlayAreaPopupController::hasClaimRewardAvailable);
    EXPECT_FALSE(Qor_SquadTreasureMainPopUp::hasClaimRewardAvailable);
}

TEST(Runs, TheNextRunGoesOnTheConfigsFirstValuesUntilItsOwnAreAppliedAndTakesNoneOfAnotherDevices) {
    using namespace Qor_GameUtilities;
    // Used twice on the second run: before its start, where it catches values kept from the first
    // run, and after a start whose fetch fails, where it catches a failure that changes them.
    const auto firstValues = [] {
        EXPECT_TRUE(Qor_AdsMaster::CanShowBannerAd);
        EXPECT_TRUE(Qor_AdsMaster::CanShowAppOpenAd);
        EXPECT_FALSE(Qor_AdsMaster::interstitialshowonpopup);
        EXPECT_TRUE(CanShowAppOpenStartAd) << "the start would show no app-open ad";
        EXPECT_EQ(StartAdsWaitTime, 10) << "the start would wait for its ads as long as the last run's config said";
        EXPECT_FALSE(greatejobshowintertial);
        EXPECT_TRUE(VideoBalloonAvailable);
        EXPECT_EQ(VideoBalloonTime, 10);
        EXPECT_EQ(Globalvariables::DiscountValue, 0);
    };
    {
        ConfigRun first;
        // Each stored value is the opposite of, or different from, the one firstValues expects: 30
        // against 10 for the wait, 20 against 10 for the balloon, and 30 against 0 for the
        // discount. The switches are spelled in several ways, such as "no", "off" and "True".
        first.Doc({"RemoteConfig", "Values"})
            .Set({{"banner_ad", "False"}, {"app_open_ad", "no"}, {"interstitial_on_popup", "yes"},
                {"app_open_ad_at_start", "False"}, {"start_ads_wait_time", 30}, {"great_job_interstitial", "True"},
                {"video_balloon", "off"}, {"video_balloon_time", 20}, {"discount_percentage", 30}});
        first.Start();
        // Two samples show that the config was applied; otherwise there would be nothing for the
        // second run to forget.
        ASSERT_EQ(StartAdsWaitTime, 30);
        ASSERT_EQ(Globalvariables::DiscountValue, 30);
        // The player turned the chats off, and a tester let the clock be changed.
        Globalvariables::IsChatEnabled = false;
        Globalvariables::CheatAllowTimeChange = true;
    }
    // Another device, whose fetch fails.
    ConfigRun second;
    firstValues();
    EXPECT_TRUE(Globalvariables::IsChatEnabled) << "the chats are on at every start";
    EXPECT_FALSE(Globalvariables::CheatAllowTimeChange);
    // The fault must be armed before Start, which does the fetch.
    Faults::Get().Arm("config");
    second.Start();
    // A failed fetch still ends with the config marked as initialized, so what waits for it can go
    // on with the first values.
    ASSERT_TRUE(Qor_FirebaseRemoteConfigManager::IsInitlized);
    firstValues();
}

TEST(Runs, TheNextRunOffersNoExtraTimeShowsItsOwnBannerAndFinishesNoneOfTheLastRunsLeaveOrPopups) {
    // Declared outside both runs because the close action holds a reference to it and the count is
    // read after the first run has gone.
    int closed = 0;
    {
        GameRun<ServicesTest> first;
        // A level given up; a start banner shown; a shop that found its country; a popup to go back to the player's
        // card; a leave of the team under way as the run ends.
        Qor_TopPanel::IsSHowWatchAd = true;
        Qor_AdsMaster::IsLastStartBannerShowing = true;
        Qor_GameUtilities::adsPlatform = "Admob";
        Qor_GameUtilities::detectedCountry = "FR";
        AboutJoinTeamPopup::SetCloseAction([&closed] { ++closed; });
        first.Spawn<Qor_PopupManager>();
        first.Run();
        Qor_CurrentUser::User()->TeamID = "T";
        // No frame runs after this call, so the leave is still unfinished when the block closes.
        LeaveTeam(nullptr);
        ASSERT_TRUE(Qor_LeaveCurrentTeam::IsLeaving());
    }
    GameRun<ServicesTest> second;
    EXPECT_FALSE(Qor_TopPanel::IsSHowWatchAd) << "its first level would open with an offer of extra time";
    EXPECT_FALSE(Qor_AdsMaster::IsLastStartBannerShowing) << "its start would show no banner";
    EXPECT_EQ(Qor_GameUtilities::adsPlatform, "IronSource");
    EXPECT_EQ(Qor_GameUtilities::GetCurrentCountry(), Qor_DBKeys::DefaultCountry)
        << "the device's own until its store's";
    EXPECT_FALSE(Qor_LeaveCurrentTeam::IsLeaving()) << "its player could not leave a team";
    // The action must be dropped without being called: the check on closed shows that ending a run
    // does not fire it.
    EXPECT_FALSE(AboutJoinTeamPopup::CloseAction);
    EXPECT_EQ(closed, 0);
}

TEST(Runs, TheNextRunsSideTreasuresStartAgainAtTheirFirstOffers) {
    // One TreasureData serves both runs, so the return to the first offer cannot come from a fresh
    // object; the new run has to bring it about.
    TreasureData treasure;
    treasure.panels.resize(3);
    // Panel 1 is the one read through SidePanels::Coin. Its offers give 10 and then 20 coins, so
    // the amount at index 0 tells how far the panel has advanced: 20 after one Advance.
    for (int coins : {10, 20}) treasure.panels[1].push_back({.giveRewards = {{RewardTypes::Coin, coins}}});
    const auto firstCoins = [&] { return treasure.Offer(SidePanels::Coin, 0).giveRewards.at(0).Amount; };
    {
        GameRun<ServicesTest> first;
        treasure.Advance(SidePanels::Coin);
        ASSERT_EQ(firstCoins(), 20);
    }
    GameRun<ServicesTest> second;
    EXPECT_EQ(firstCoins(), 10);
}

TEST(Runs, TheNextRunsFirstChestAsksForItsInterstitialWhateverTheLastRunsAd) {
    // Plays one chest from opening to closing and returns how often an interstitial was asked for.
    // The scene brings its own input blocker and reward UI, so the helper works the same in either
    // run.
    const auto chestAsks = [](GameRun<ServicesTest>& run) {
        View scene("Scene");
        scene.Append(View().Hidden().Into(scene.Add<Qor_UICanvasController>().InputBlocker));
        InstallRewardUi(scene.GetNode());
        Node& shown = run.Spawn(std::move(scene));
        // Without a yes from this hook, a count of zero could just mean that popups show no
        // interstitials.
        ui_hooks::showsInterstitialsOnPopups.AnswerWith(shown, [] { return true; });
        int asked = 0;
        ui_hooks::interstitialWanted.Add(shown, [&asked] { ++asked; });
        run.Run();
        RewardChest().PlayRewardChestAnimation(RewardChestType::BRONZE, {{RewardTypes::Hint, 1}}, "", {}, false);
        // The opening gets two seconds before the close button is pressed, and the closing gets
        // four, so a late request is still counted.
        run.Run(2);
        RewardChest().OnCloseButtonClick();
        run.Run(4);
        return asked;
    };
    {
        GameRun<ServicesTest> first;
        ASSERT_EQ(chestAsks(first), 1);
        // A feature shows an ad of its own, and the run ends before its chest.
        Qor_RewardChestClaimUI::SetCanStopAdForOneClose();
    }
    GameRun<ServicesTest> second;
    EXPECT_EQ(chestAsks(second), 1);
}

// Counts once when the awaited task is done. Callers drop the returned Task, so the coroutine runs
// on by itself; the counter comes as a pointer, which is copied into the coroutine's frame.
Task<> Resumes(Task<> answer, int* resumed) {
    co_await answer;
    ++*resumed;
}

TEST(Runs, WhatTheLastRunLeftWaitingGoesNoFurtherInTheNext) {
    // The promise and the event are declared outside both runs and outlive the first, so they can
    // still fire in the second. The three ways of waiting on them are a coroutine, a Then and an
    // event handler.
    const Promise<> lateAnswer;
    Event<> process;
    int resumed = 0, handled = 0, heard = 0;
    {
        GameRun<ServicesTest> first;
        Resumes(lateAnswer.GetTask(), &resumed);
        // Forever() ties the handler to no node, so only the end of the run can drop it.
        lateAnswer.GetTask().Then(Forever(), [&](const Task<>&) { ++handled; });
        process.Add(Forever(), [&] { ++heard; });
    }
    GameRun<ServicesTest> second;
    lateAnswer.Resolve();
    process();
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(heard, 0);

    // The run's own go on.
    const Promise<> answer;
    // The same calls made within the second run do work, which shows that the zeros above come
    // from the change of run. A new promise is needed because lateAnswer is already resolved.
    Resumes(answer.GetTask(), &resumed);
    process.Add(Forever(), [&] { ++heard; });
    answer.Resolve();
    process();
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(heard, 1);
}

using SignOut = ChatFixture;

TEST_F(SignOut, ForgetsThePlayersRecordTeamAndChatAndPaysTheDeviceNoMoreOfHerMails) {
    // Both listeners have to be on before the logout, so that there is something for it to stop.
    Qor_CurrentTeam_ChatManager::ListenMyTeamChat("T");
    Qor_LifeDocListener::ListenLivesMails("1");
    Await(Qor_Team_Chat_Operations::PostMessage(
        {.UserID = "2", .TeamID = "T", .Messagetime = 10, .Messagetype = MessageType::ChatType, .Message = "hi"}));
    ASSERT_THAT(Chat(), testing::ElementsAre("Bob: hi"));

    Qor_GameUtilities::SetLogout();
    Qor_GameDelegates::RaiseOnLogout();
    EXPECT_FALSE(Qor_CurrentUser::IsCurrentUserLoaded());
    EXPECT_TRUE(Qor_CurrentTeam::Team()->TeamID.empty());
    EXPECT_TRUE(Chat().empty());
    EXPECT_FALSE(Qor_CurrentTeamChatListener::IsTeamChatListenerActive());

    // Bob's help for Anna waits in her document for her next sign-in, on whichever device.
    const int coins = Coins();
    ASSERT_TRUE(Await(Qor_LifeReqSendGetFunctionality::AddLifeRequest("1", "2", 50)));
    // Gives a listener that was still on the time to collect the help. It would raise the coins
    // and could empty the document, hence the two checks.
    Run(1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Stored(Paths::GetLBLifeUserData("1")).fields.size(), 1u);
}

}  // namespace
}  // namespace dm
