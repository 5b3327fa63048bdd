/*
 * Checks a timed duel from its stored record through to its popups and its card on the events
 * page. Most duel tests store a running duel, add won levels, move the test clock and then have
 * the duel work out its score and state again. The opponent's points follow from the elapsed time,
 * so moving the clock is enough to make it score. Records and points live in the preferences,
 * which is why loops that start several duels set the points back to zero first. The match event
 * with its bot is driven separately, by setting its record and calling its update.
 */
#include "game/events/team/vuru_davura/duel.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/assets/data.hpp"
#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "engine/ui/image.hpp"
#include "events_test.hpp"
#include "game/events/framework/starter.hpp"
#include "game/events/team/vuru_davura/duel_event.hpp"
#include "game/events/team/vuru_davura/duel_popup.hpp"
#include "game/events/team/vuru_davura/entry_points.hpp"
#include "game/events/team/vuru_davura/level_panels.hpp"
#include "game/events/team/vuru_davura/result_popup.hpp"
#include "game/events/team/vuru_davura/vuru_davura_layout.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/install.hpp"
#include "game/ui/kit/displays.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

using Duel = Qor_MeowBattleController;
using enum EventState;

/// On a day of the duel, at its level, with the schedule stored.
class VuruDavuraTest : public EventsTest {
protected:
    const Qor_MeowBattle_Scriptable data = LoadData<Qor_MeowBattle_Scriptable>("events/vuru_davura");

    VuruDavuraTest() {
        // The level is stored before the timer is spawned, and the frames afterwards let the timer
        // work before a test begins.
        SPrefs::SetInt(Qor_DBKeys::Level, 55);
        Spawn<Qor_WeekMonthlyEventTimer>(Duel::EventKey, CalendarOf(Duel::EventKey));
        RunFrames();
    }

    // Member initialisers run in order of declaration and before the constructor's body. So `data`
    // must stay declared above this line, and the duel is spawned before the level and schedule
    // are stored.
    Duel& duel = Spawn<Duel>(data);

    /// A running duel against an opponent who scores every `pace` seconds.
    void Start(int pace = 150) {
        // Activating creates the record in memory. The pace is changed only afterwards, so the
        // record has to be saved again or the stored duel would keep the pace it was given at
        // activation.
        duel.ActivateZivevozorEdoru(true);
        duel.zivevozorEdoruUsersClass->OpponentUser.LevelTime = pace;
        duel.SaveDataKey();
    }
    void Wins(int levels) {
        // Levels are counted through the static entry, not through `duel`, so this also covers the
        // checks made when a level is won.
        for (int i = 0; i < levels; ++i) Qor_MeowBattleScoreCollect::IncreaseScore();
    }
};

TEST_F(VuruDavuraTest, TheOpponentScoresByItsPaceUpToTheEndAndNeverPastAHundred) {
    // The duel lasts 30 minutes, or 1800 seconds: a pace of 150 gives 12 points and 310 gives 5,
    // rounded down. Counting all 45 minutes would give 18 and 8. A pace of 0 yields no points and
    // must not be divided by.
    for (const auto& [pace, points] : {std::pair{150, 12}, {310, 5}, {0, 0}}) {
        Start(pace);
        clock.Advance(TimeSpan::FromMinutes(45));
        duel.UpdateScore();
        EXPECT_EQ(duel.OppponentScore, points) << pace;
    }
    // A day at one point a second would be 86400, which is held at 100. Negative time gives 0, not
    // a negative score.
    EXPECT_EQ(Duel::GetBotScore(3600 * 24, 1), 100);
    EXPECT_EQ(Duel::GetBotScore(-40, 10), 0);
}

TEST_F(VuruDavuraTest, EveryElevenPacesAreThePoolInSomeOrder) {
    auto paces = Duel::GetBotTimers(22);
    // The two halves are sorted and compared apart, because the order inside a round is free but
    // each round must use every pace once. Sorting all 22 together would miss a pace that came
    // twice in one round and not at all in the other.
    std::vector<int> first(paces.begin(), paces.begin() + 11), second(paces.begin() + 11, paces.end());
    std::ranges::sort(first);
    std::ranges::sort(second);
    const std::vector<int> pool{150, 160, 170, 180, 200, 220, 230, 240, 260, 280, 310};
    EXPECT_EQ(first, pool);
    EXPECT_EQ(second, pool);
}

TEST_F(VuruDavuraTest, OnlyMorePointsAtTheEndWin) {
    // At the default pace the opponent ends on 12, so 13 levels win and 12, a draw, lose. After 20
    // minutes 13 levels are already ahead, but the state stays Running until the end.
    for (const auto& [levels, minutes, state] :
        {std::tuple{13, 31, Win}, {12, 31, Loss}, {3, 31, Loss}, {13, 20, Running}}) {
        // Points of the case before are still banked, so they are cleared before the new duel
        // starts.
        SPrefs::SetInt(Duel::ScoreKey, 0);
        Start();
        Wins(levels);
        clock.Advance(TimeSpan::FromMinutes(minutes));
        duel.UpdateScore();
        EXPECT_EQ(duel.eventState, state) << levels << " levels after " << minutes;
    }
}

TEST_F(VuruDavuraTest, ALevelWonAfterTheEndDoesNotTurnALossIntoAWin) {
    Start();
    // Twelve equals the opponent's final score, so one more level would tip the duel if it were
    // counted.
    Wins(12);
    clock.Advance(TimeSpan::FromMinutes(31));
    // The state was last worked out while the duel ran.
    Wins(1);
    // The late level is neither banked nor scored, and collecting it is what moves the state on
    // from Running, as nothing else updates the duel after the clock moves.
    EXPECT_EQ(SPrefs::GetInt(Duel::ScoreKey), 12);
    EXPECT_EQ(duel.eventState, Loss);
}

TEST_F(VuruDavuraTest, AWonDuelIsClaimedOnceAndStillAfterTheDayOfTheEvent) {
    Start();
    Wins(13);
    clock.Advance(TimeSpan::FromHours(24));
    // This makes sure the day of the event has really passed; otherwise the claim below would
    // prove nothing about late claims.
    ASSERT_FALSE(EventStore::IsEventUnlockedAndActive(Duel::EventKey));
    EXPECT_TRUE(duel.TakeWonClaim());
    // Taking the claim removes the stored record, and that is what makes the second claim fail.
    EXPECT_FALSE(SPrefs::HasKey(Duel::DataKey));
    EXPECT_FALSE(duel.TakeWonClaim());

    Start();
    clock.Advance(TimeSpan::FromMinutes(31));
    // A lost duel gives no claim, and asking must leave its record in place.
    EXPECT_FALSE(duel.TakeWonClaim());
    EXPECT_TRUE(SPrefs::HasKey(Duel::DataKey));
}

TEST_F(VuruDavuraTest, AnEndTooFarAheadOfTrustedTimeEndsTheDuel) {
    Start();
    // A duel lasts 30 minutes, so an end 32 minutes away cannot belong to one that has begun and
    // counts as over. Half a minute beyond the length is still accepted.
    SPrefs::SetString(Duel::TimerKey, std::to_string(Qor_GameUtilities::Now().AddMinutes(32).ticks));
    EXPECT_TRUE(duel.IsStartTimerOver());
    SPrefs::SetString(Duel::TimerKey, std::to_string(Qor_GameUtilities::Now().AddMinutes(30.5).ticks));
    EXPECT_FALSE(duel.IsStartTimerOver());
}

TEST_F(VuruDavuraTest, AStoredDuelThatCannotBeReadIsDroppedAndAnotherPlayersIsKept) {
    // The texts are broken JSON, an array where an object is expected, an object lacking most
    // fields, and a complete looking record with the lowest 64-bit number as its date.
    for (const char* text : {"{broken", "[1, 2]", R"({"StartDate": 4})",
             R"({"StartDate": -9223372036854775808, "End30MinTime": 1, "CurrentUser": {"UserID": "GuestID"}})"}) {
        SPrefs::SetString(Duel::DataKey, text);
        // The question has a side effect: it deletes a record it cannot read, so one bad text
        // cannot block later duels.
        EXPECT_FALSE(duel.HasDataKey()) << text;
        EXPECT_FALSE(SPrefs::HasKey(Duel::DataKey)) << text;
    }
    Start();
    // A copy of a valid record is changed only in its user ID, so the ID alone decides. The answer
    // is no, but the text stays stored for its owner.
    auto stranger = *duel.zivevozorEdoruUsersClass;
    stranger.CurrentUser.UserID = "918273645";
    SPrefs::SetString(Duel::DataKey, ToJson(stranger));
    EXPECT_FALSE(duel.HasDataKey());
    EXPECT_TRUE(SPrefs::HasKey(Duel::DataKey));
}

TEST_F(VuruDavuraTest, BankedPointsBelowTheStartCountAsNone) {
    Start();
    // With 7 at the start and 4 banked the difference would be -3. The score is held at 0 and the
    // start is lowered to 4, so that the two agree again.
    duel.zivevozorEdoruUsersClass->CurrentUser.StartScore = 7;
    duel.SaveDataKey();
    SPrefs::SetInt(Duel::ScoreKey, 4);
    duel.UpdateScore();
    EXPECT_EQ(duel.CurrentScore, 0);
    EXPECT_EQ(duel.zivevozorEdoruUsersClass->CurrentUser.StartScore, 4);
}

TEST_F(VuruDavuraTest, AMatchRecordThatCannotBeReadCountsAsNone) {
    const int64_t start = Qor_GameUtilities::Now().ticks;
    EXPECT_EQ(Qor_MeowBattleStaticClass::GetTotalScore("{bad", start), 0);
    EXPECT_EQ(Qor_MeowBattleStaticClass::GetTotalScore(R"({"EventStartDate": "x"})", start), 0);

    auto& event = Spawn<Qor_MeowBattleEvent>(data);
    event.eventStartDateTime = Qor_GameUtilities::Now();
    // Times past the calendar would overflow the arithmetic on them.
    const std::string thisInterval = std::to_string(start);
    // The first two texts spoil the interval's date. The third has a good one and a match under
    // way but an impossible match date, and it too is replaced by a fresh record with no match.
    for (const std::string& text :
        {std::string(R"({"EventStartDate": [[[]]]})"), std::string(R"({"EventStartDate": -9223372036854775808})"),
            R"({"StartedMatchNumber": 1, "MatchStartDate": -9223372036854775807, "EventStartDate": )" + thisInterval +
                "}"}) {
        Qor_CurrentUser::User()->ZivevozorEdoruPrefsDataString = text;
        // The record in memory is dropped so that initialising has to read the user's text again
        // in each round.
        event.zivevozorEdoruPrefsPlayerPrefs.reset();
        event.InitializeBasicEvent();
        ASSERT_TRUE(event.zivevozorEdoruPrefsPlayerPrefs) << text;
        EXPECT_EQ(event.zivevozorEdoruPrefsPlayerPrefs->EventStartDate, start) << text;
        EXPECT_EQ(event.zivevozorEdoruPrefsPlayerPrefs->MatchStartDate, 0) << text;
        EXPECT_EQ(event.zivevozorEdoruEventMatchState, ZivevozorEdoruEventMatchState::READY_TO_START_MATCH) << text;
    }
}

TEST_F(VuruDavuraTest, ARecordOfTheSameIntervalIsKeptWithinADayAndAHalf) {
    auto& event = Spawn<Qor_MeowBattleEvent>(data);
    event.eventStartDateTime = Qor_GameUtilities::Now();
    for (const auto& [hours, kept] : {std::pair{25, true}, {27, false}}) {
        // The total of 9 marks the old record, since a fresh one does not carry it. A record begun
        // 25 hours before the event's start is kept and one of 27 hours is not.
        const Qor_MeowBattleClasses old{
            .EventStartDate = event.eventStartDateTime.AddHours(-hours).ticks, .TotalScore = 9};
        Qor_CurrentUser::User()->ZivevozorEdoruPrefsDataString = ToJson(old);
        event.zivevozorEdoruPrefsPlayerPrefs.reset();
        event.InitializeBasicEvent();
        EXPECT_EQ(event.zivevozorEdoruPrefsPlayerPrefs->TotalScore == 9, kept) << hours;
    }
}

TEST_F(VuruDavuraTest, AMatchUnderWayTakesItsEntryOfTheListAndTheLastOnceItRunsOut) {
    auto& event = Spawn<Qor_MeowBattleEvent>(data);
    ASSERT_EQ(data.matchRewardsClassMap.size(), 3u);
    // Match numbers start at 1 and entries at 0, so match 3 takes entry 2. Match 4 has no entry of
    // its own and stays on the last one instead of reading past the list.
    for (const auto& [match, entry] : {std::pair{1, 0}, {2, 1}, {3, 2}, {4, 2}}) {
        event.zivevozorEdoruPrefsPlayerPrefs = Qor_MeowBattleClasses{.StartedMatchNumber = match};
        // The state is set by hand, without an update, so the index depends on nothing but the
        // match number.
        event.zivevozorEdoruEventMatchState = ZivevozorEdoruEventMatchState::MATCH_ONGOING;
        EXPECT_EQ(event.GetRewardIndex(), entry) << match;
        EXPECT_EQ(event.GetMinuteIndex(), entry) << match;
    }
}

TEST_F(VuruDavuraTest, ABotIsFittedOnlyToAMatchUnderWayWithoutARealOpponentAndRefittedWhenItsDataChange) {
    auto& event = Spawn<Qor_MeowBattleEvent>(data);
    // Five minutes ago is recent enough for the update to find the match still running, which
    // fitting a bot requires.
    const int64_t started = Qor_GameUtilities::Now().AddMinutes(-5).ticks;
    event.zivevozorEdoruPrefsPlayerPrefs = Qor_MeowBattleClasses{.EventStartDate = started,
        .MatchStartDate = started,
        .StartedMatchNumber = 1,
        .botScoreIncreasePerMinute = 2,
        .botIndex = 1,
        .botRandomSeed = 7};
    event.UpdateEvent();
    ASSERT_EQ(event.zivevozorEdoruEventMatchState, ZivevozorEdoruEventMatchState::MATCH_ONGOING);
    ASSERT_TRUE(event.zivevozorEdoruBot);
    EXPECT_EQ(event.zivevozorEdoruBot->Seed(), 7);

    // Only the seed changes here, and an update must notice that the bot it holds no longer fits
    // the record.
    event.zivevozorEdoruPrefsPlayerPrefs->botRandomSeed = 8;
    event.UpdateEvent();
    ASSERT_TRUE(event.zivevozorEdoruBot);
    EXPECT_EQ(event.zivevozorEdoruBot->Seed(), 8);

    // The old bot is removed first, so the check is that the update fits no new one once a real
    // opponent is named.
    event.zivevozorEdoruBot.reset();
    event.zivevozorEdoruPrefsPlayerPrefs->Opponent_UserId = "402913377";
    event.UpdateEvent();
    EXPECT_FALSE(event.zivevozorEdoruBot);

    // A seed alone is not enough: with no match started, no bot is fitted.
    event.zivevozorEdoruPrefsPlayerPrefs = Qor_MeowBattleClasses{.EventStartDate = started, .botRandomSeed = 7};
    event.UpdateEvent();
    EXPECT_FALSE(event.zivevozorEdoruBot);
}

TEST_F(VuruDavuraTest, TheIntroPlaysOnlyWhileTheDuelRunsAndEndsByItself) {
    // The intro holds back touches through the canvas controller, so one is spawned with a hidden
    // node as its input blocker.
    View canvas("Canvas");
    canvas.Append(View().Hidden().Into(canvas.Add<Qor_UICanvasController>().InputBlocker));
    Spawn(std::move(canvas));
    // At 10 minutes the duel runs and the intro shows. At 31 it is over, so the panel stays hidden
    // and input is never held back.
    for (const auto& [minutes, shows] : {std::pair{10, true}, {31, false}}) {
        SPrefs::SetInt(Duel::ScoreKey, 0);
        Start();
        clock.Advance(TimeSpan::FromMinutes(minutes));
        Node& level = Spawn(vuru_davura::LevelIntro());
        const auto& intro = *level.Get<Qor_MeowBattle_GamePlayStartPanel>();
        // After 1.5 seconds a playing intro is still on screen. The later check, 3.7 seconds in,
        // expects it gone and input given back without a tap.
        RunSeconds(1.5f);
        EXPECT_EQ(intro.mainPanel->IsActiveSelf(), shows) << minutes;
        EXPECT_EQ(Qor_UICanvasController::CanInteractWithUi(), !shows) << minutes;
        // The rest plays at double speed once both sides have arrived.
        RunSeconds(2.2f);
        EXPECT_FALSE(intro.mainPanel->IsActiveSelf()) << minutes;
        EXPECT_TRUE(Qor_UICanvasController::CanInteractWithUi()) << minutes;
        // The level is destroyed and frames are run before the next round, so that the old intro
        // does not act on the shared canvas.
        level.Destroy();
        RunFrames();
    }
}

TEST_F(VuruDavuraTest, InALanguageReadFromTheRightThePlayerStandsOnTheRight) {
    auto& result = Spawn<Qor_MeowBattle_WinPopup>();
    Spawn(vuru_davura::ResultPopup(result));
    result.detector->GetNode().SetActive(true);
    RunFrames();
    // The place among the siblings stands for the side: 0 is first, on the left, and 2 is last, on
    // the right.
    const auto place = [&] { return result.CurrentProfileParent->SiblingIndex(); };
    EXPECT_EQ(place(), 0);
    Language::Set("ar");
    EXPECT_EQ(place(), 2);
    EXPECT_EQ(result.slider->fill->fill, Image::Fill::Leftwards);
    // Going back is checked too, since the order and the fill must follow the language in both
    // directions and not just flip once.
    Language::Set("en");
    EXPECT_EQ(place(), 0);
    EXPECT_EQ(result.slider->fill->fill, Image::Fill::Rightwards);
}

/// Where a text's letters are drawn.
Rect InkOf(Text& text) {
    // The bounds of the letters are used because a text's node may be wider than what it draws,
    // which would hide a gap or report a false overlap.
    return text.GetNode().LocalToWorld().Bounds(text.InkBounds());
}

TEST_F(VuruDavuraTest, TheWinnersCrownDropsOntoThePictureClearOfTheQuote) {
    auto& result = Spawn<Qor_MeowBattle_WinPopup>();
    Spawn(vuru_davura::ResultPopup(result));
    result.detector->GetNode().SetActive(true);
    result.QuoteText->SetTerm(Qor_MeowBattle_PlayerAreaPopup::LossQuote);
    // The quote has to be laid out before its letters are measured; the rectangle is then kept for
    // the whole animation.
    RunFrames();
    const Rect quote = InkOf(*result.QuoteText);
    const Ref<Node> crown = result.OpponentCrownObject;
    crown->SetActive(true);
    result.winPopUpAnimator->Play(result.opponentWinAnimation);
    // Every frame is checked because the crown moves: it could cross the quote on its way and
    // still end clear of it.
    for (int frame = 1; frame <= 45; ++frame) {
        RunFrames();
        ASSERT_FALSE(crown->WorldRect().Overlaps(quote)) << "frame " << frame;
    }
    // Without this the loop would also pass for a crown that never came near the picture.
    EXPECT_TRUE(crown->WorldRect().Overlaps(result.OpponentProfileParent->WorldRect())) << "it lands on the picture";
}

TEST_F(VuruDavuraTest, TheEntryPriceStandsBesideItsCoin) {
    auto& popup = Spawn<Qor_MeowBattle_PlayerAreaPopup>();
    Spawn(vuru_davura::DuelPopup(popup, data));
    popup.detector->GetNode().SetActive(true);
    // The two prices differ in width, so the coin's distance must follow the drawn letters. For a
    // coin 40 wide the gap has to stay under 10.
    for (const char* price : {"500", "Free!"}) {
        popup._priceText->SetText(price);
        RunFrames(2);
        const Rect coin = popup._coinImage->WorldRect();
        EXPECT_LT(InkOf(*popup._priceText).min.x - coin.max.x, coin.Width() / 4) << price;
    }
}

TEST_F(VuruDavuraTest, AFinishedMatchGivesTheEventsCardItsAction) {
    auto& event = Spawn<Qor_MeowBattleEvent>(data);
    Spawn<Qor_EventsStarterController>().AllMyOnlineEventsGameObject.push_back(event);
    auto& conditions = Spawn<Qor_MeowBattleEventConditions>();
    // A match begun 10 minutes ago still runs and gives no action, while one begun 40 minutes ago
    // has ended and does.
    for (const auto& [minutesAgo, acts] : {std::pair{10, false}, {40, true}}) {
        const int64_t started = Qor_GameUtilities::Now().AddMinutes(-minutesAgo).ticks;
        // The timer of the round before is dropped, so the update judges the match by the new
        // record.
        event.zivevozorEdoruMatchTimer.reset();
        event.zivevozorEdoruPrefsPlayerPrefs =
            Qor_MeowBattleClasses{.EventStartDate = started, .MatchStartDate = started, .StartedMatchNumber = 1};
        event.UpdateEvent();
        // Clearing the action means that only the following `SetStatus` can have set it.
        conditions.thisEvent.eventAction = {};
        conditions.SetStatus();
        EXPECT_EQ(static_cast<bool>(conditions.thisEvent.eventAction), acts) << minutesAgo;
    }
}

/// The duel's card on the Events page and the start check, over a schedule of the duel's days or of the whole week.
struct DuelCard {
    Ref<Qor_WeekMonthlyEventTimer> schedule;
    Ref<Text> time;
    Ref<Qor_MeowBattleEventButtonUI> ui;
};

class VuruDavuraCardTest : public VuruDavuraTest {
protected:
    // `event` is declared further down, but its initialiser has run by the time this body does, so
    // the reference is valid here.
    VuruDavuraCardTest() { Spawn<Qor_EventsStarterController>().AllMyOnlineEventsGameObject.push_back(event); }

    DuelCard Card(bool weekly) {
        EventSchedule days = CalendarOf(Duel::EventKey);
        // Only this local schedule is changed, and it is passed on when the timer is spawned
        // below.
        if (weekly) days.timerType = TimerType::Weekly;
        DuelCard card;
        auto& schedule = Spawn<Qor_WeekMonthlyEventTimer>(Duel::EventKey, days);
        card.schedule = schedule;
        // One text is handed to both the card and the schedule, so two timers can write to it. The
        // tests use this to find out which of them does.
        Node& node = Spawn(View("Card").Children(View("Time").With<Text>().Into(card.time).Into(schedule.TimerTextAr)));
        schedule.UnlockedButton = Spawn(View("HomeButton"));
        schedule.LockedButton = Spawn(View("Padlock"));
        // The start check is shared by all cards of a test and is pointed at the newest schedule
        // each time.
        check.timeScript = schedule;
        RunFrames();
        auto& ui = node.Add<Qor_MeowBattleEventButtonUI>();
        // The references are set straight after the component is added, before any further frame
        // runs.
        ui.zivevozorEdoruEvent = event;
        ui.weekMonthlyEventTimer = schedule;
        ui.timerText = card.time;
        card.ui = ui;
        return card;
    }

    Qor_MeowBattleEvent& event = Spawn<Qor_MeowBattleEvent>(data);
    Qor_MeowBattleStartCheck& check = Spawn<Qor_MeowBattleStartCheck>(data);
};

TEST_F(VuruDavuraCardTest, ItCountsDownWithTheEventsOwnTimerWhereThatHasAWindowAndElseWithItsSchedule) {
    for (const bool weekly : {true, false}) {
        SCOPED_TRACE(weekly ? "weekly" : "on the duel's days");
        const DuelCard card = Card(weekly);
        // Before the event has a timer the card keeps its schedule's.
        event.onlineEventTimer.reset();
        card.ui->SetUI();
        EXPECT_EQ(card.time->GetText(), card.schedule->TimerString);

        check.SaveStartAndEndTime();
        Run(0.6f);
        ASSERT_TRUE(event.onlineEventTimer);
        // The event gets a timer in both cases, but only the weekly schedule gives it a window to
        // count down. A timer that does not tick leaves the card to its schedule.
        EXPECT_EQ(event.onlineEventTimer->IsTicking(), weekly);
        EXPECT_EQ(card.time->GetText(), weekly ? event.onlineEventTimer->TimerString : card.schedule->TimerString);
        // The two strings must differ, or the comparison above could not tell which timer wrote
        // the card.
        if (weekly) EXPECT_NE(event.onlineEventTimer->TimerString, card.schedule->TimerString) << "two clocks";
        // Where the event's timer writes the card, its schedule no longer does.
        card.schedule->SetTimerString("12m 00s");
        EXPECT_EQ(card.time->GetText(), weekly ? event.onlineEventTimer->TimerString : "12m 00s");

        // A window judged again gives the event a new timer, which keeps the card.
        check.SaveStartAndEndTime();
        const auto texts = event.onlineEventTimer->Texts();
        EXPECT_NE(std::ranges::find(texts, card.time), texts.end());
        // Both nodes go at once, so that the old card and schedule are gone before the next round
        // reuses the same event and start check.
        card.ui->GetNode().DestroyNow();
        card.schedule->GetNode().DestroyNow();
    }
}

TEST_F(VuruDavuraCardTest, ATapAsksTheDuelWhileTheCardIsOpenAndTheScheduleBehindItsPadlock) {
    View shared("Shared");
    // The toast is read through its controller's global instance, so the shared interface has to
    // exist before any tap.
    InstallSharedUi(shared.GetNode());
    Show(std::move(shared));
    const auto toast = [] { return Qor_ToastMessageController::THIS->toastMessage->message->GetText(); };
    // The weekly and monthly texts differ in spacing and final stop as well as in wording, and the
    // comparison is exact.
    for (const auto& [weekly, over] : {std::pair(true, "Vuru Davura  has been finished, Please wait for next week"),
             {false, "Vuru Davura has been finished, Please wait for next month."}}) {
        SCOPED_TRACE(weekly ? "weekly" : "on the duel's days");
        const DuelCard card = Card(weekly);
        card.schedule->title = "Vuru Davura";
        // An open card passes the tap on to the start check through this event, and the duel
        // answers with its own toast.
        card.schedule->UnlockButtonClickEvent = Call(check, &Qor_MeowBattleStartCheck::UnlockedBtnClick);
        // With no duel window in the scene, each way in says why.
        card.ui->OnCardTap();
        EXPECT_EQ(toast(), Duel::OverToast);
        // With the padlock showing, the same tap is answered by the schedule, which names the
        // event by the title set above.
        card.schedule->LockedButton->SetActive(true);
        card.ui->OnCardTap();
        EXPECT_EQ(toast(), over);
        card.ui->GetNode().DestroyNow();
        card.schedule->GetNode().DestroyNow();
    }
}

TEST_F(VuruDavuraCardTest, ItShowsItsPadlockWhileTheHomeButtonIsHidden) {
    const DuelCard card = Card(false);
    check.SaveStartAndEndTime();
    Run(0.6f);
    EXPECT_FALSE(card.schedule->LockedButton->IsActiveSelf());

    // Hiding the home button is the only change, so the padlock must follow from it when the card
    // is refreshed. The refresh must not switch the button back on.
    card.schedule->UnlockedButton->SetActive(false);
    card.ui->SetUI();
    EXPECT_TRUE(card.schedule->LockedButton->IsActiveSelf());
    EXPECT_FALSE(card.schedule->UnlockedButton->IsActiveSelf());
}

TEST_F(VuruDavuraTest, AScoreOnABoundDoesNotPickThatMap) {
    ZivevozorEdoruBotSelectorCriteria criteria;
    criteria.zivevozorEdoruScoreBotTypeMaps = {
        {{0, 10}, {BotType::EASY}}, {{10, 20}, {BotType::PRO}}, {{5, 30}, {BotType::HARD}}};
    // Bounds are exclusive and the first map that holds the score wins. 5 lies inside 0 to 10 and
    // only on the edge of 5 to 30. 10 is on the edge of the first two maps, which leaves the
    // third. 15 is inside the last two, and the earlier one is taken.
    EXPECT_EQ(criteria.SelectBot(5), static_cast<int>(BotType::EASY));
    EXPECT_EQ(criteria.SelectBot(10), static_cast<int>(BotType::HARD));
    EXPECT_EQ(criteria.SelectBot(15), static_cast<int>(BotType::PRO));
}

}  // namespace
}  // namespace dm
