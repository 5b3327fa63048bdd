/*
 * Shows the duel held by the duel controller and turns button presses and the passing of time into
 * changes of it. Opening loads a stored duel through `NewSetUp`, and `SetEventState` then dresses
 * the window for its state; the main button acts on that same state. A new duel takes the same
 * path, followed by the search animation. A countdown routine runs beside this and, when time is
 * up, hands an open window over to the result popup. `isPopupOpen` is what the countdown goes by,
 * while `IsOpen` looks at the node itself.
 */
#include "game/events/team/vuru_davura/duel_popup.hpp"

#include "base/parse.hpp"
#include "base/random.hpp"
#include "engine/animation/animator.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_field.hpp"
#include "game/backend/time/server_time.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/clip_time.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/prefs.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/team/vuru_davura/duel.hpp"
#include "game/events/team/vuru_davura/entry_points.hpp"
#include "game/events/team/vuru_davura/result_popup.hpp"
#include "game/home/map/level_scene_controller.hpp"
#include "game/home/map/start_steps.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/kit/displays.hpp"
#include "game/ui/rewards/reward_views.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

using Popup = Qor_MeowBattle_PlayerAreaPopup;
using Duel = Qor_MeowBattleController;
using enum EventState;

/// The faces that go by once the opponent is found: a budget lowered by each frame's time, and the wait of a face.
constexpr float ShuffleBudget = 0.2f, ShuffleStep = 0.1f;

// Dereferences the instance unchecked, so the controller must exist. `Offered` tests the instance
// itself and can be called without one.
Duel& TheDuel() {
    return *Duel::instance;
}

Ref<Qor_WeekMonthlyEventTimer> Schedule() {
    const auto check = Qor_MeowBattleStartCheck::instance;
    return check ? check->timeScript : Ref<Qor_WeekMonthlyEventTimer>();
}

DateTime ServerNow() {
    const auto server = Qor_ServerTimeCheckController::instance;
    // Without the server time component the game clock stands in.
    return server ? server->GetServerDateTime() : Qor_GameUtilities::Now();
}

/// The stored name of the player, as the duel window shows it.
std::string PlayerName(const char* fallback) {
    // No stored name at all gives "Current"; a stored but empty one gives the caller's fallback.
    if (!SPrefs::HasKey(Qor_DBKeys::Login_UserName)) return "Current";
    const std::string name = SPrefs::GetString(Qor_DBKeys::Login_UserName, "Player");
    return name.empty() ? fallback : name;
}

}  // namespace

// Moves the bar to the player's share of all points, leaving each side at least `least` of it:
// with 0.3, a score of 3 to 2 gives 0.6, while 1 to 9 gives 0.3 instead of 0.1. No points on
// either side put it in the middle. `least` must not exceed 0.5, or the bounds of the clamp would
// cross.
Tween MoveBalance(const Component& owner, kit::Progress& bar, int current, int opponent, float least) {
    const int sum = current + opponent;
    const float target =
        sum <= 0 ? 0.5f : std::clamp(static_cast<float>(current) / static_cast<float>(sum), least, 1 - least);
    return tween::Value(
        owner, bar.fill->fillAmount, target, 1.2f, [fill = bar.fill](float amount) { fill->fillAmount = amount; })
        .Eased(Ease::Linear)
        .Unscaled();
}

void Popup::Start() {
    // The dash is what remains to be seen when there is no schedule to fill the texts.
    for (const auto& text : TimerTextAr) text->SetText("-");
    if (const auto schedule = Schedule())
        for (const auto& text : TimerTextAr) schedule->AddTimerText(text);
    TestModule->SetActive(CheckStaff_STORE::IsTester());
}

void Popup::RemoveTimers() {
    if (const auto schedule = Schedule())
        for (const auto& text : TimerTextAr) schedule->RemoveTimerText(text);
}

// Empty when there is no controller or nothing to show. `PlayBtnClick` also uses it to learn
// whether a new duel may still start.
Ref<Popup> Popup::Offered() {
    const auto duel = Duel::instance;
    return duel && duel->CanShowDuel() ? instance : Ref<Popup>();
}

void Popup::OpenPlayerAreaPopup() {
    isPopupOpen = true;
    // `HasDataKey` does more than answer: it loads the stored duel, which the rest of the opening
    // reads.
    if (TheDuel().HasDataKey()) {
        RestartRoutine(opening_, OpenPopupIE());
    } else {
        OepnPanel();
        LoopRotateRopeObj(*RewardTag);
        // The countdown may still read the end of a duel that its claim has since forgotten.
        ShowsDuelLength();
    }
    if (const auto schedule = Schedule()) schedule->IsOpenOnceCalled();
}

Routine Popup::OpenPopupIE() {
    // The duel is set up before the panel shows, so the window appears with its names and scores
    // in place.
    NewSetUp(false);
    OepnPanel();
    LoopRotateRopeObj(*RewardTag);
    co_await NextFrame();
}

void Popup::OepnPanel() {
    UpdateTimers();
    // Hides the prize views, and `SetEventState` shows again those in use. In the reverse order
    // the window would open without prizes.
    ResetRewards();
    SetEventState();
    ShowMenu();
    panelAnimator->SetEnabled(false);
}

bool Popup::IsOpen() const {
    return Detector && Detector->IsActiveSelf();
}

void Popup::ShowMenu() {
    Detector->SetActive(true);
}

void Popup::HideMenu() {
    Detector->SetActive(false);
}

// Closing is also what settles a loss: its end time is zeroed and saved, so the next opening
// offers a new duel. A win stays stored and leads on to the result popup, and a running duel goes
// on untouched.
void Popup::ClosePlayerAreaPopup() {
    Duel& duel = TheDuel();
    if (duel.eventState == Loss && duel.zivevozorEdoruUsersClass) {
        duel.zivevozorEdoruUsersClass->End30MinTime = 0;
        duel.SaveDataKey();
        duel.eventState = NotActivate;
    } else if (duel.eventState == Win) {
        // Filled, so that its continue pays what it shows.
        if (const auto result = Qor_MeowBattle_WinPopup::Instance) result->OpenPopUp();
    }
    isPopupOpen = false;
    HideMenu();
}

void Popup::PlayBtnClick() {
    if (Qor_InternetConnection::IsInternetOff())
        return Qor_ToastMessageController::ShowToastMessage("Please Check Your Internet Connection!");
    // The day of duels may have ended while the window stood open: no duel starts, and nothing is paid, until the next.
    if (TheDuel().eventState == NotActivate && !Offered()) {
        ClosePlayerAreaPopup();
        return Qor_ToastMessageController::ShowToastMessage(Duel::OverToast);
    }
    // A charge needs both a visible price and a stored flag that says the start is not free.
    // `SetEventState` writes that flag as it draws the price, so the press costs what the window
    // showed; a missing flag counts as free. With 1200 coins and a fee of 500, 700 are left, and
    // exactly 500 are enough.
    if (_priceGO->IsActiveSelf() && !SPrefs::GetBool(IsEventStartTypeFree, true)) {
        const int fee = TheDuel().Data().EntryFee, coins = Qor_MyDB::GetRewardData(RewardTypes::Coin);
        if (coins < fee) return Qor_ToastMessageController::ShowToastMessage("You don't have enough coins!");
        Qor_MyDB::SaveRewardData(RewardTypes::Coin, std::max(coins - fee, 0));
        Qor_LevelSceneController::UpdateTopUICoinInfo();
    }
    PlayButtonClick();
}

void Popup::PlayButtonClick() {
    switch (TheDuel().eventState) {
        case NotActivate:
            NewSetUp(true);
            // Every start overwrites this time, not just the first of an interval.
            // `IsActivateOnceInAWeek` reads it to decide whether the next start is paid.
            SPrefs::SetString(Duel::FirstStartKey, std::to_string(ServerNow().ticks));
            return;
        case Running: ClosePlayerAreaPopup(); return Qor_ShowPlayPopup::RaiseOnShowPlayPopUp();
        case Win:
        case Loss: return ClosePlayerAreaPopup();
    }
}

void Popup::OnRewardCollect() {
    Duel& duel = TheDuel();
    // A duel of the current interval stays stored with its end zeroed; an older one is deleted.
    // `IsNewRecord` comes from the last `NewSetUp`.
    if (duel.IsNewRecord && duel.zivevozorEdoruUsersClass) {
        duel.zivevozorEdoruUsersClass->End30MinTime = 0;
        // Must precede the closing call below, which would open the result popup again if the
        // state were still Win.
        duel.eventState = NotActivate;
        duel.SaveDataKey();
    } else {
        duel.ClearDataKey();
    }
    ClosePlayerAreaPopup();
}

// With `isReset` a new duel replaces whatever is stored; without it the stored duel is shown, and
// nothing happens if there is none. `ActivateZivevozorEdoru` comes first, since all later steps
// read the duel it provides.
void Popup::NewSetUp(bool isReset) {
    Duel& duel = TheDuel();
    if (!isReset && !duel.HasDataKey()) return;
    duel.ActivateZivevozorEdoru(isReset);
    SetZivevozorEdoruUsers();
    duel.SaveDataKey();
    // In spite of its name the call changes no quote: it tells whether the duel's start lies in
    // the current interval.
    duel.IsNewRecord = SetZivevozorEdoruQuote();
    SetEventState();
    LoopRotateRopeObj(*RewardTag);
    _30MinTimerActivate();
    // The new duel is already saved and running by now, so the seconds of the search come off its
    // time.
    if (isReset) RestartRoutine(search_, OpponentProfileChanger());
}

// The same nodes serve all states, so whatever a case leaves alone keeps the look of the state
// before. A new element that differs between states has to be set in each case.
void Popup::SetEventState() {
    Duel& duel = TheDuel();
    // Judged on points brought up to date: a stored duel shown on a day without duels was last counted long ago,
    // and a win would read as a loss, which closing would end.
    duel.UpdateScore();
    switch (duel.eventState) {
        case Win:
            StartBtnText->SetTerm("Claim");
            _priceGO->SetActive(false);
            RewardTag->SetActive(true);
            SetRewardsData();
            return;
        case Running:
            StartBtnText->SetTerm("Play");
            _priceGO->SetActive(false);
            RewardTag->SetActive(true);
            QuoteText->SetTerm(AfterJoined_StarQuote);
            CurrentProfileParent->SetActive(true);
            OpponentProfileParent->SetActive(true);
            SetRewardsData();
            return;
        case NotActivate: {
            StartBtnText->SetTerm("Start");
            _priceGO->SetActive(true);
            // The answer drives three things that must agree: the stored flag that `PlayBtnClick`
            // charges by, the price text and the coin beside it.
            const bool paid = IsActivateOnceInAWeek();
            SPrefs::SetBool(IsEventStartTypeFree, !paid);
            paid ? _priceText->SetText(std::to_string(duel.Data().EntryFee)) : _priceText->SetTerm("Free!");
            _coinImage->SetActive(paid);
            SetRewardsData();
            RewardTag->SetActive(true);
            QuoteText->SetTerm(Initial_StartQuote);
            CurrentProfileParent->SetActive(true);
            OpponentProfileParent->SetActive(true);
            CurrentName->SetText(PlayerName("Unknown"));
            OpponentName->SetTerm("Opponent");
            CurrentName->GetNode().SetActive(true);
            OpponentNameParent->SetActive(true);
            // An avatar of -1 shows the unknown opponent, and scores of 0 to 0 put the bar in the
            // middle.
            ShowOpponentLook(-1, 0);
            SetSlider(0, 0);
            return;
        }
        case Loss:
            // The window was emptied of its prizes as it opened; the card shows them still, beside the lost duel. A
            // lost duel offers nothing to buy: a price still shown from a start would charge its button's press.
            StartBtnText->SetTerm("Continue");
            _priceGO->SetActive(false);
            QuoteText->SetTerm(LossQuote);
            SetRewardsData();
            return;
    }
}

bool Popup::IsActivateOnceInAWeek() {
    if (!SPrefs::HasKey(Duel::FirstStartKey)) return false;
    // Text that is no number reads as tick 0, the start of the calendar.
    const DateTime started{ParseLong(SPrefs::GetString(Duel::FirstStartKey, "0")).value_or(0)};
    return EventStore::CheckEvent_LastupdateTime(Duel::EventKey, started);
}

void Popup::ResetRewards() {
    for (const auto& view : gameRewardMainUIs) {
        view->GetNode().SetActive(false);
        // Undoes the enlargement that `SetRewardsData` gives a lone prize.
        view->GetNode().SetScale(1);
    }
}

void Popup::SetRewardsData() {
    const Rewards& rewards = TheDuel().Data().EventRewardsList;
    // Stops at the shorter list: prizes beyond the number of views are not shown, and spare views
    // are left as they are, which is why `ResetRewards` hides them on opening.
    for (size_t i = 0; i < rewards.size() && i < gameRewardMainUIs.size(); ++i) {
        gameRewardMainUIs[i]->GetNode().SetActive(true);
        gameRewardMainUIs[i]->SetReward(rewards[i]);
    }
    if (rewards.size() == 1 && !gameRewardMainUIs.empty()) gameRewardMainUIs.front()->GetNode().SetScale(1.5f);
}

void Popup::SetZivevozorEdoruUsers() {
    Duel& duel = TheDuel();
    if (!duel.zivevozorEdoruUsersClass) return;
    // Brings both scores up to date before the bar at the end reads them.
    duel.UpdateScore();
    CurrentProfileParent->SetActive(true);
    OpponentProfileParent->SetActive(true);
    const ZivevozorEdoruUser& opponent = duel.zivevozorEdoruUsersClass->OpponentUser;
    ShowOpponentLook(opponent.Avtar, opponent.Frame);
    CurrentName->SetText(PlayerName("Unknown_"));
    OpponentName->SetText(opponent.DisplayName);
    SetSlider(duel.CurrentScore, duel.OppponentScore);
}

// A negative avatar means an opponent not yet known; the frame is then ignored.
void Popup::ShowOpponentLook(int avatar, int frame) {
    const bool unknown = avatar < 0;
    OpponentProfile->GetNode().SetActive(!unknown);
    UnknownOpponent->SetActive(unknown);
    if (!unknown) OpponentProfile->SetLook(avatar, frame);
}

void Popup::SetSlider(int current, int opponent) {
    CurrentScore->SetText(std::to_string(current));
    OpponentScore->SetText(std::to_string(opponent));
    // Without this, the old animation and the new one would both move the same fill.
    balance_.Kill();
    balance_ = MoveBalance(*this, *slider, current, opponent, 0.3f);
}

void Popup::UpdateTimers() {
    const auto schedule = Schedule();
    if (!schedule) return;
    for (const auto& text : TimerTextAr) text->SetText(schedule->TimerString);
}

// No duel counts as a current one, so the result is true then as well.
bool Popup::SetZivevozorEdoruQuote() const {
    const auto& duel = TheDuel().zivevozorEdoruUsersClass;
    return !duel || EventStore::CheckEvent_LastupdateTime(Duel::EventKey, DateTime{duel->StartDate});
}

void Popup::LoopRotateRopeObj(Node& obj) {
    // A second call starts the rocking over.
    s.Kill();
    // The stopped animation may have left the tag tilted. Each round runs from 0 through 10, -10
    // and 10 back to 0, so it joins the next without a jump.
    obj.SetRotation(0);
    const Ref<Node> tag = obj;
    s = Sequence(*this)
            .Append(tween::Rotate(tag, 10, 1).Eased(Ease::Linear))
            .Append(tween::Rotate(tag, -10, 1).Eased(Ease::Linear))
            .Append(tween::Rotate(tag, 10, 1).Eased(Ease::Linear))
            .Append(tween::Rotate(tag, 0, 1).Eased(Ease::Linear))
            .Loops(Tween::Endless);
}

void Popup::_30MinTimerActivate() {
    // One countdown at a time: the routine clears this flag when it ends, and until then further
    // calls change nothing.
    if (_is30MinTimerStarted) return;
    RestartRoutine(countdown_, Start_30Min_Timer());
}

// Switches the display as well as answering: true means there is nothing to count down and the
// plain duel length is now shown. False takes a duel, an end other than 0 and a stored timer, and
// leaves the texts alone.
bool Popup::ShowsDuelLength() {
    const Duel& duel = TheDuel();
    if (duel.zivevozorEdoruUsersClass && duel.zivevozorEdoruUsersClass->End30MinTime != 0 &&
        SPrefs::HasKey(Duel::TimerKey))
        return false;
    DefaultTimerText->SetActive(true);
    EventMatchTimerTextParent->SetActive(false);
    return true;
}

Routine Popup::Start_30Min_Timer() {
    Duel& duel = TheDuel();
    if (ShowsDuelLength()) {
        _is30MinTimerStarted = false;
        co_return;
    }
    // The duel is present here, as `ShowsDuelLength` returned false. Its end serves as the
    // fallback when the stored timer text is no number.
    const int64_t recordEnd = duel.zivevozorEdoruUsersClass->End30MinTime;
    Qor_DebugFile::DebugMsgWithColor(Format("Start,RunningTime Time: {0}  ,  {1}", DateTime{recordEnd}.ToString(),
                                         Duel::StoredEnd(recordEnd).ToString()),
        "cyan");
    DefaultTimerText->SetActive(false);
    EventMatchTimerTextParent->SetActive(true);
    _is30MinTimerStarted = true;
    while (true) {
        // The end is read at each step, as a tester's tools may move it while the countdown runs.
        const TimeSpan remaining = Duel::StoredEnd(recordEnd) - ServerNow();
        if (remaining.Minutes() > 0 || remaining.Seconds() > 0)
            _30MinTimerText->SetText(Format("{0:00}m {1:00}s", remaining.Minutes(), remaining.Seconds()));
        co_await RealSeconds(1);
        // `remaining` dates from before the wait, so the end shows one step late: at 0.4 seconds
        // left the loop goes on, at -0.6 it finishes after one more second. The range fits the
        // default duel of 30 minutes; a remainder of 31 or more ends the countdown just as a
        // negative one does.
        if (remaining.TotalMinutes() >= 0 && remaining.TotalMinutes() < 31) continue;
        _is30MinTimerStarted = false;
        _30MinTimerText->SetTerm("Finished");
        duel.UpdateScore();
        SetEventState();
        // If the player has closed the window meanwhile, no result pops up; the duel is settled at
        // a later opening.
        if (isPopupOpen && (duel.eventState == Win || duel.eventState == Loss)) {
            if (const auto result = Qor_MeowBattle_WinPopup::Instance) result->OpenPopUp();
            // The window is hidden directly, because `ClosePlayerAreaPopup` would end a lost duel
            // at once and open the result of a won one a second time.
            isPopupOpen = false;
            HideMenu();
        }
        co_return;
    }
}

Routine Popup::OpponentProfileChanger() {
    // Input stays blocked until the release near the end, so an early exit added in between must
    // release it too.
    Qor_UICanvasController::BlockInput(true);
    const Vec2 range = TheDuel().Data().animationFindOpponentTimeRange;
    // This is show only: `NewSetUp` has already drawn the opponent into the window, and the wait
    // merely covers the animation.
    const float searchSeconds = Random().Range(range.x, range.y);
    OpponentNameParent->SetActive(false);
    OpponentProfile->GetNode().SetActive(true);
    UnknownOpponent->SetActive(false);
    panelAnimator->SetEnabled(true);
    if (!opponentFindingAnimationID.empty()) panelAnimator->Play(opponentFindingAnimationID);
    QuoteText->SetTerm("Finding Opponent...");
    co_await RealSeconds(searchSeconds);

    if (!opponentFindingAnimationID.empty()) panelAnimator->Play(opponentFoundAnimationID);
    co_await RealSeconds(Qor_GameUtilities::GetClipTime(*panelAnimator, opponentMatchStartAnimationID) / 2);

    // The faces go by for as many steps as a fifth of a second has frames.
    float shuffle = ShuffleBudget - Time::RealDelta();
    while (true) {
        co_await RealSeconds(ShuffleStep);
        ShowRandomOpponentLook();
        if (shuffle <= 0) break;
        // A step waits a tenth of a second but takes just one frame's time off the budget. With
        // frames of 0.03 seconds, seven faces go by in about 0.7 seconds.
        shuffle -= Time::RealDelta();
    }

    QuoteText->SetTerm(AfterJoined_StarQuote);
    panelAnimator->Play(opponentMatchStartAnimationID);
    co_await RealSeconds(Qor_GameUtilities::GetClipTime(*panelAnimator, opponentMatchStartAnimationID));

    Qor_UICanvasController::BlockInput(false);
    panelAnimator->SetEnabled(false);
    OpponentNameParent->SetActive(true);
    // Puts the real opponent back over the last random face.
    if (const auto& duel = TheDuel().zivevozorEdoruUsersClass)
        ShowOpponentLook(duel->OpponentUser.Avtar, duel->OpponentUser.Frame);
}

void Popup::ShowRandomOpponentLook() {
    const auto& module = TeamModule();
    OpponentProfile->SetLook(module.AvtarSpritePicList.RandomIndex(), module.AvtarFrameList.RandomIndex());
}

// Redraws the names, scores and bar, but not the button or the quote, which are set in
// `SetEventState`.
void Popup::SetTestScore(int change) {
    Duel& duel = TheDuel();
    Qor_MyDB::SETDATA(Duel::ScoreKey, duel.CurrentScore + change);
    duel.UpdateScore();
    SetZivevozorEdoruUsers();
}

void Popup::AddFromTestInput() {
    // Input that is no number adds one point. Reopening the window afterwards runs
    // `SetEventState`, so the button follows the new score as well.
    _scoreToAdd = ParseInt(_scoreInput->GetText()).value_or(1);
    Qor_MyDB::SETDATA(Duel::ScoreKey, SPrefs::GetInt(Duel::ScoreKey) + _scoreToAdd);
    TheDuel().UpdateScore();
    OpenPlayerAreaPopup();
}

}  // namespace dm
