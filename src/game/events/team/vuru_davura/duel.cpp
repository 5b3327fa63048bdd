/*
 * Runs a timed duel between the player and a bot, whose points are worked out from the time that
 * has passed. ActivateZivevozorEdoru loads the saved duel or makes a new one, UpdateScore recounts
 * both sides and then judges the state, and TakeWonClaim or OnClaimed settles a win. The duel
 * lives in zivevozorEdoruUsersClass and is saved under DataKey, with its end also under TimerKey
 * and the player's score under ScoreKey. Points of won levels come in through
 * Qor_MeowBattleScoreCollect, which counts them only while the duel runs.
 */
#include "game/events/team/vuru_davura/duel.hpp"

#include <climits>
#include <cmath>

#include "base/parse.hpp"
#include "base/random.hpp"
#include "base/run_end.hpp"
#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "game/backend/time/server_time.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/events/framework/bots/bot_handler.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/team/vuru_davura/duel_event.hpp"
#include "game/events/team/vuru_davura/duel_popup.hpp"
#include "game/events/team/vuru_davura/entry_points.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

using Duel = Qor_MeowBattleController;
using enum EventState;
using Qor_GameUtilities::Now;

constexpr int MostBotPoints = 100;

/// The duel's timers run on trusted time, which the player cannot move.
DateTime ServerNow() {
    // Without a server time controller the game clock stands in.
    const auto server = Qor_ServerTimeCheckController::instance;
    return server ? server->GetServerDateTime() : Now();
}

}  // namespace

DateTime Duel::StoredEnd(int64_t fallback) {
    // Far ahead or long past, a damaged end is over either way.
    const int64_t ticks = ParseLong(SPrefs::GetString(TimerKey, "0")).value_or(fallback);
    return DateTime{std::clamp<int64_t>(ticks, 0, LastCalendarTick)};
}

void Duel::Awake() {
    if (instance) {
        // A second controller removes its own node and leaves the first in place.
        GetNode().Destroy();
        return;
    }
    instance = this;
    IsSet = false;
}

void Duel::OnDestroy() {
    // A duplicate that is destroyed must not clear the instance of the controller that stays.
    if (instance.Get() == this) instance = {};
}

// The start check's timer decides when there is one; otherwise the stored event data does.
bool Duel::EventRunsToday() const {
    const auto check = Qor_MeowBattleStartCheck::instance;
    if (check && check->timeScript) return check->timeScript->IsEventActiveAndUnlocked();
    return EventStore::IsEventUnlockedAndActive(EventKey);
}

// Loads the saved duel as well as testing it. False does not mean that nothing was loaded: a duel
// of another player, or one whose event is over today, stays in zivevozorEdoruUsersClass, and
// CanShowDuel and TakeWonClaim rely on that.
bool Duel::HasDataKey() {
    if (!SPrefs::HasKey(DataKey)) return false;
    zivevozorEdoruUsersClass = FromJson<ZivevozorEdoruUsersClass>(SPrefs::GetString(DataKey));
    // A record that cannot be read, names no player or has times outside the calendar is deleted,
    // so it is not tried again.
    if (!zivevozorEdoruUsersClass || zivevozorEdoruUsersClass->CurrentUser.UserID.empty() ||
        !zivevozorEdoruUsersClass->HasCalendarTimes()) {
        SPrefs::DeleteKey(DataKey);
        zivevozorEdoruUsersClass.reset();
        return false;
    }
    return zivevozorEdoruUsersClass->CurrentUser.UserID == PlayerId && EventRunsToday();
}

// With isReset a new duel starts its clock at once. Without it a usable saved duel is resumed, or
// else a new one is prepared with an end of 0, which StateNow reads as NotActivate.
void Duel::ActivateZivevozorEdoru(bool isReset) {
    if (!isReset && HasDataKey()) {
        IsSet = true;
        UpdateScore();
        return;
    }
    SPrefs::DeleteKey(DataKey);
    // The score goes with the old duel, so the new one counts from nothing.
    SPrefs::DeleteKey(ScoreKey);
    Qor_UserManager::UpdatedUserIfRequire(false);

    const DateTime now = Now();
    ZivevozorEdoruUsersClass duel{.StartDate = now.ticks,
        .End30MinTime = isReset ? now.AddMinutes(data_.PlayBackTimerTime).ticks : 0,
        .TotalMinutes = data_.PlayBackTimerTime};
    const UserRecord user = GetUser();
    duel.CurrentUser = {
        .UserID = user->ID, .DisplayName = user->DisplayName, .Avtar = user->AvtarPic, .Frame = user->AvtarFrame};
    const Qor_BotHandler::BotIdentity bot = Qor_BotHandler::RandomIdentity();
    duel.OpponentUser = {.UserID = bot.id,
        .DisplayName = bot.name,
        .Avtar = bot.avatar,
        .Frame = bot.frame,
        .LevelTime = GetBotTimers(1).front()};
    zivevozorEdoruUsersClass = duel;

    // The end is written twice, here and in the record. IsStartTimerOver needs this key to exist
    // and takes the remaining time from it, while the record's copy tells whether the duel has
    // started.
    SPrefs::SetString(TimerKey, std::to_string(duel.End30MinTime));
    IsSet = true;
    SaveDataKey();
}

// Gives seconds per point for bots. The pool is shuffled again after each pass through its 11
// values, so none repeats within a pass: for 13 timers it is shuffled at the first and the
// twelfth.
std::vector<int> Duel::GetBotTimers(int totalTimers) {
    static std::vector<int> pool{150, 160, 170, 180, 200, 220, 230, 240, 260, 280, 310};
    std::vector<int> timers;
    for (int i = 0; i < totalTimers; ++i) {
        const size_t index = static_cast<size_t>(i) % pool.size();
        if (index == 0) Random().Shuffle(pool);
        timers.push_back(pool[index]);
    }
    return timers;
}

int Duel::GetBotScore(double totalSpendTime, int levelTime) {
    // The division is done in double, so a levelTime of 0 gives an infinity or NaN, which the next
    // line turns into 0 points. At 200 seconds per point, 1500 seconds give 7.5, cut to 7.
    const double points = totalSpendTime / levelTime;
    if (!std::isfinite(points)) return 0;
    return static_cast<int>(std::clamp<double>(std::trunc(points), 0, MostBotPoints));
}

void Duel::UpdateBotScore() {
    if (!zivevozorEdoruUsersClass) return;
    ZivevozorEdoruUser& bot = zivevozorEdoruUsersClass->OpponentUser;
    // The bot stops scoring at the end of the duel. In a duel not yet started the end is 0, so the
    // time passed is negative and GetBotScore returns 0.
    const DateTime now = std::min(Now(), DateTime{zivevozorEdoruUsersClass->End30MinTime});
    const int points = GetBotScore((now - DateTime{zivevozorEdoruUsersClass->StartDate}).TotalSeconds(), bot.LevelTime);
    // Summed in 64 bits, so a large StartScore stops at INT_MAX instead of overflowing.
    bot.ReachScore = static_cast<int>(std::min<int64_t>(int64_t{bot.StartScore} + points, INT_MAX));
    OppponentScore = std::min(points, bot.ReachScore);
}

void Duel::UpdateCurrentScore() {
    if (!zivevozorEdoruUsersClass) return;
    ZivevozorEdoruUser& player = zivevozorEdoruUsersClass->CurrentUser;
    const UserRecord user = GetUser();
    player.DisplayName = user->DisplayName;
    player.Avtar = user->AvtarPic;
    player.Frame = user->AvtarFrame;
    player.ReachScore = SPrefs::GetInt(ScoreKey);
    // The stored score can drop below the duel's starting point, for instance when its key was
    // deleted. The start is then lowered to match, say from 12 to 5, and saved at once so that
    // later points count from there.
    if (player.ReachScore < player.StartScore) {
        player.StartScore = player.ReachScore;
        SaveDataKey();
    }
    CurrentScore = player.Points();
}

EventState Duel::StateNow() const {
    // The end is tested first, since a finished duel still has a nonzero End30MinTime and would
    // otherwise pass for Running.
    if (IsStartTimerOver()) return IsWin() ? Win : Loss;
    return zivevozorEdoruUsersClass && zivevozorEdoruUsersClass->End30MinTime != 0 ? Running : NotActivate;
}

void Duel::UpdateScore() {
    // Both scores have to be fresh before the state is judged, because IsWin compares them.
    UpdateBotScore();
    UpdateCurrentScore();
    eventState = StateNow();
}

bool Duel::IsStartTimerOver() const {
    if (!SPrefs::HasKey(TimerKey) || !zivevozorEdoruUsersClass || zivevozorEdoruUsersClass->End30MinTime == 0)
        return false;
    const double remaining = (StoredEnd() - ServerNow()).TotalMinutes();
    // More time left than the duel lasts also ends it, so a clock set back or a damaged end cannot
    // prolong it. The spare minute allows for the end being set by Now and read against ServerNow:
    // a 30-minute duel still runs with 30.5 minutes left and is over with 31.
    return remaining <= 0 || remaining >= zivevozorEdoruUsersClass->TotalMinutes + 1.0;
}

bool Duel::IsWin() const {
    if (!zivevozorEdoruUsersClass || zivevozorEdoruUsersClass->End30MinTime == 0) return false;
    // The player needs strictly more points, so a tie is a loss, and there is no win before the
    // timer is over.
    return zivevozorEdoruUsersClass->OpponentUser.Points() < zivevozorEdoruUsersClass->CurrentUser.Points() &&
           IsStartTimerOver();
}

void Duel::SaveDataKey() const {
    if (!zivevozorEdoruUsersClass) return;
    const std::string json = ToJson(*zivevozorEdoruUsersClass);
    // An unchanged record is not written again.
    if (SPrefs::GetString(DataKey) != json) SPrefs::SetString(DataKey, json);
}

// ScoreKey is left alone; ActivateZivevozorEdoru deletes it when it makes the next duel.
void Duel::ClearDataKey() {
    SPrefs::DeleteKey(TimerKey);
    SPrefs::DeleteKey(DataKey);
    zivevozorEdoruUsersClass.reset();
    IsNewRecord = true;
    eventState = NotActivate;
}

void Duel::ClearData() {
    // The server is updated only for a user with an ID whose record still holds duel data, which
    // spares a request when there is nothing to clear.
    if (const UserRecord user = Qor_CurrentUser::User();
        !user->ID.empty() && !IsBlank(user->ZivevozorEdoruPrefsDataString)) {
        user->ZivevozorEdoruPrefsDataString.clear();
        Qor_UserManager::UpdateUserToServer(user);
    }
    CurrentScore = OppponentScore = 0;
    EventStore::DeleteEventKeys(EventKey, true, true);
}

void Duel::ClearFirstTimeActiveInWeek() {
    SPrefs::DeleteKey(FirstStartKey);
}

// Returns true once for a won duel: the record is deleted before the return, so a second call
// stops at the missing DataKey.
bool Duel::TakeWonClaim() {
    if (!SPrefs::HasKey(DataKey)) return false;
    // Called to load the duel. Its result is ignored, because a win can still be taken after the
    // event has stopped running.
    HasDataKey();
    UpdateScore();
    if (!zivevozorEdoruUsersClass || zivevozorEdoruUsersClass->CurrentUser.UserID != PlayerId || !IsWin()) return false;
    ClearDataKey();
    return true;
}

void Duel::OnClaimed() {
    if (!zivevozorEdoruUsersClass) return;
    zivevozorEdoruUsersClass->IsClaimed = true;
    SaveDataKey();
}

bool Duel::HasClaimAvailable() const {
    return zivevozorEdoruUsersClass && IsWin() && !zivevozorEdoruUsersClass->IsClaimed;
}

bool Duel::HasNewsFeedClaim() {
    // The order matters: HasDataKey loads the duel that HasClaimAvailable then looks at.
    const bool claim = HasDataKey() && HasClaimAvailable();
    if (const auto check = Qor_MeowBattleStartCheck::instance; check && check->timeScript)
        check->timeScript->HasClaimAvailable = claim;
    return claim;
}

// Builds a new record from the device's saved values at each call, so changing it does not change
// what is saved.
UserRecord Duel::GetUser() {
    auto user = std::make_shared<Qor_LBUserDetail>();
    user->ID = PlayerId;
    user->DisplayName = SPrefs::GetString(Qor_DBKeys::Login_UserName, "Player");
    user->AvtarPic = SPrefs::GetInt(Qor_DBKeys::AvtarKey);
    user->AvtarFrame = SPrefs::GetInt(Qor_DBKeys::FrameKey);
    user->Gender = SPrefs::GetString(Qor_DBKeys::Gender);
    user->Country = SPrefs::GetString(Qor_DBKeys::Country, "India");
    user->reachLevel = SPrefs::GetInt(Qor_DBKeys::Level);
    if (SPrefs::HasKey(TeamChatModuleCommonStringKeys::CurrentUser_TeamID))
        user->TeamID = SPrefs::GetString(TeamChatModuleCommonStringKeys::CurrentUser_TeamID);
    return user;
}

UserRecord Duel::GetOpponentUser() const {
    if (!zivevozorEdoruUsersClass) return nullptr;
    const ZivevozorEdoruUser& bot = zivevozorEdoruUsersClass->OpponentUser;
    auto user = std::make_shared<Qor_LBUserDetail>();
    user->ID = bot.UserID;
    user->DisplayName = bot.DisplayName;
    user->AvtarPic = bot.Avtar;
    user->AvtarFrame = bot.Frame;
    // The bot has no level of its own, so its score fills the field.
    user->reachLevel = bot.ReachScore;
    return user;
}

void Duel::CheckForPanelOpen() {
    if (const auto popup = Qor_MeowBattle_PlayerAreaPopup::Offered())
        popup->OpenPlayerAreaPopup();
    else
        Qor_ToastMessageController::ShowToastMessage(OverToast);
}

// A duel that the player has started can still be shown after the event stops running; one that
// was only prepared, with an end of 0, cannot.
bool Duel::CanShowDuel() {
    if (EventRunsToday()) return true;
    HasDataKey();
    const auto& duel = zivevozorEdoruUsersClass;
    return duel && duel->CurrentUser.UserID == PlayerId && duel->End30MinTime != 0;
}

void Duel::UpdateScoreIfEventRunning() {
    // eventState is the one judged last, so the update may move the duel from Running to Win or
    // Loss, and a settled duel is left as it is.
    if (HasDataKey() && eventState == Running) UpdateScore();
}

void Duel::Initilize() {
    const auto check = Qor_MeowBattleStartCheck::instance;
    if (check && check->timeScript && check->timeScript->IsEventActiveAndUnlocked() &&
        !Qor_InternetConnection::IsInternetOff() && EventStore::CheckIsOpenOnce(EventKey))
        HasDataKey();
}

void Duel::CheatSetScore() {
    Qor_MyDB::SETDATA(ScoreKey, cheatSetScore);
}

void Duel::CheatSetRemaningTime() {
    if (!zivevozorEdoruUsersClass) return;
    const int minutes = cheatSetRemaningTime;
    zivevozorEdoruUsersClass->StartDate = Now().AddMinutes(-minutes).ticks;
    zivevozorEdoruUsersClass->TotalMinutes = minutes;
    zivevozorEdoruUsersClass->End30MinTime = DateTime{zivevozorEdoruUsersClass->StartDate}.AddMinutes(minutes).ticks;
    SPrefs::SetString(TimerKey, std::to_string(zivevozorEdoruUsersClass->End30MinTime));
    SaveDataKey();
}

namespace Qor_MeowBattleScoreCollect {
namespace {

/// Points banked in a level that the run never finished are nobody's in the next.
const bool forgets = RunEnd::Forget([] { ScoreAmount = LastResetedScore = 0; });

}  // namespace

bool CanCollectReward() {
    return EventStore::IsEventUnlockedAndActive(Duel::EventKey);
}

void IncreaseScore(int scoreAmount) {
    const auto duel = Duel::instance;
    if (!CanCollectReward() || !duel) return;
    // The state is judged anew: a level won after the end of the duel must not count.
    duel->UpdateScore();
    if (duel->eventState != Running) return;
    ScoreAmount += scoreAmount;
    CollectIncreasedScore();
}

// Moves the pending points into the saved score: 20 saved and 2 pending become 22, with 2 kept in
// LastResetedScore. The score is saved before UpdateMatchMaking runs, so the controller finds the
// new total under ScoreKey.
void CollectIncreasedScore() {
    Qor_MyDB::SETDATA(Duel::ScoreKey, SPrefs::GetInt(Duel::ScoreKey) + ScoreAmount);
    LastResetedScore = std::exchange(ScoreAmount, 0);
    if (const auto duel = Duel::instance) duel->UpdateMatchMaking();
}

void ResetCollectedScore() {
    // Drops the pending points without saving them or telling the controller.
    LastResetedScore = std::exchange(ScoreAmount, 0);
}

}  // namespace Qor_MeowBattleScoreCollect
}  // namespace dm
