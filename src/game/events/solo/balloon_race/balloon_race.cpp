/*
 * Runs a race between the player and four bots, kept as one JSON record in the device's
 * preferences. Nothing moves the bots between visits: each `Load` works out their levels from the
 * time since `StartDate`, takes the player's from the score that `CountWin` raises, ranks everyone
 * and saves. `ActivateCarRace` makes a new race when none is stored, `Claim` marks the reward as
 * taken, and `CheckForClearData` removes a race that is over.
 */
#include "game/events/solo/balloon_race/balloon_race.hpp"

#include "base/log.hpp"
#include "base/random.hpp"
#include "engine/assets/data.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/bots/bot_handler.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/teams/data/users/user_manager.hpp"

namespace dm {
namespace {

using namespace Qor_DBKeys;
using Qor_GameUtilities::Now;
using Race = CarRaceUsersClass;

constexpr auto LastClaimKey = "LastWinClaimDate_CarRace";
constexpr int BotSeconds = 7200, LeastLevelSeconds = 120, HeadStartAfterAWin = 5;

}  // namespace

const std::vector<Rewards>& Race::PlaceRewards() {
    static const auto rewards = LoadData<std::vector<Rewards>>("events/balloon_race");
    return rewards;
}

std::optional<Race> Race::Load() {
    const std::string stored = SPrefs::GetString(CarRaceDataKey);
    std::optional<Race> race;
    try {
        if (!stored.empty()) race = ParseJson<Race>(stored, UnknownFields::Ignore);
    } catch (const JsonError& error) {
        LogError("CarRace HasDataKey Error: {}", error.what());
    }
    // A missing record, one that failed to parse and one with the wrong number of racers all end
    // here. The rest of the code takes the first racer as the player without checking.
    if (!race || race->eventGrpUsers.size() != BotCount + 1 || race->StartDate <= 0) {
        SPrefs::DeleteKey(CarRaceDataKey);
        return {};
    }
    race->UpdateCarRaceUsers();
    return race;
}

Race Race::ActivateCarRace() {
    if (auto stored = Load()) return *stored;

    // A claim earlier today lowers the bounds from 10 and 30 to 5 and 25.
    const int faster = IsWinToday() ? HeadStartAfterAWin : 0, range = Random().Range(10 - faster, 30 - faster);
    const int usual = Qor_GameUtilities::BotScoreIncreaseBaseTimer();
    // The stored play time is held between 0 and twice the usual one: if the usual is 60, a stored
    // 500 counts as 120.
    const int pace = IsWinToday() ? std::clamp(SPrefs::GetInt("MinPlayTimeKey"), 0, 2 * usual) : usual;
    Race race{Now().ticks, Qor_GameUtilities::GuestID, range + pace, pace, {{Qor_GameUtilities::GuestID}}};
    std::vector<std::string> names;
    // Each chosen name joins `names`, which the next bot's `UnusedName` is given.
    for (const int levelTime : Qor_BotHandler::GetBotTimersNew(BotCount, range, LeastLevelSeconds)) {
        const auto bot = Qor_BotHandler::RandomIdentity();
        race.eventGrpUsers.push_back({.UserID = bot.id,
            .DisplayName = names.emplace_back(Qor_BotHandler::UnusedName(bot.name, names)),
            .Avtar = bot.avatar,
            .Frame = bot.frame,
            .LevelTime = levelTime});
    }
    // Must come before the update below, which copies this score into the player's level; older
    // wins would count otherwise.
    SPrefs::SetInt(CarRaceScore, 0);
    if (Qor_GameUtilities::IsLoggedIn()) Qor_UserManager::UpdatedUserIfRequire(false);
    race.UpdateCarRaceUsers();
    return race;
}

void Race::CountWin() {
    if ((SPrefs::HasKey(CarRaceDataKey) && IsAlreadyOpened()) || EventStore::GetScore(CarRaceEvent) > 0)
        SPrefs::SetInt(CarRaceScore, SPrefs::GetInt(CarRaceScore) + 1);
}

bool Race::IsAlreadyOpened() {
    return EventStore::CheckIsOpenOnce(CarRaceEvent);
}

bool Race::IsWinToday() {
    if (!SPrefs::HasKey(LastClaimKey)) return false;
    const auto claimed = SPrefs::GetDate(LastClaimKey);
    if (!claimed) {
        LogError("LastWinClaimDate {} Error: not a date", SPrefs::GetString(LastClaimKey));
        // With the key gone, the next call returns at the first check and does not log the error
        // again.
        SPrefs::DeleteKey(LastClaimKey);
        return false;
    }
    // Calendar days are compared, not hours: a claim at 23:50 no longer counts at 00:10.
    return claimed->Date() == Now().Date();
}

void Race::SaveDataKey() const {
    SPrefs::SetString(CarRaceDataKey, ToJson(*this));
}

// All who are seen to have finished at once get the same time, and the stored order then favours the player.
void Race::UpdateCarRaceUsers() {
    const DateTime now = Now();
    CarRaceUser& player = eventGrpUsers.front();
    const int before = player.LevelsDone();
    player.ReachLevel = SPrefs::GetInt(CarRaceScore);
    // Adds the new wins to those not yet animated. With 3 levels done before, 1 of them still to
    // animate, and a score of 5 now, it becomes 1 + 5 - 3 = 3.
    player.LevelBeforeAnimation = std::clamp(player.LevelBeforeAnimation, 0, before) + player.LevelsDone() - before;
    player.Avtar = SPrefs::GetInt(AvtarKey);
    player.Frame = SPrefs::GetInt(FrameKey);
    player.DisplayName = "You";

    for (CarRaceUser& racer : eventGrpUsers) {
        const int won =
            Qor_BotHandler::GetBotScore((now - DateTime{StartDate}).TotalSeconds(), racer.LevelTime, BotSeconds);
        // Levels only rise here, so a clock that is set back takes none from a bot.
        if (won > racer.LevelsDone()) racer.ReachLevel = racer.StartLevel + std::min(won, CarRaceUser::EventTarget);
        if (racer.LevelsDone() == CarRaceUser::EventTarget && racer.FinishedDate <= 0) racer.FinishedDate = now.ticks;
    }
    UpdateRanks();
    SaveDataKey();
}

void Race::UpdateRanks() {
    std::vector<CarRaceUser*> order;
    for (CarRaceUser& racer : eventGrpUsers) order.push_back(&racer);
    // Finishers come first, by time; the rest share the largest time and are ordered by levels.
    // With one bot finished, another at 12 levels and the player at 9, the player is third. The
    // sort must be stable, as equal racers keep their stored order.
    std::ranges::stable_sort(order, {}, [](const CarRaceUser* racer) {
        return std::pair(racer->FinishedDate > 0 ? racer->FinishedDate : INT64_MAX, -racer->LevelsDone());
    });
    for (int place = 0; CarRaceUser * racer : order) racer->Rank = ++place;
}

bool Race::IsTodaysData() const {
    return EventStore::IsEventUnlockedAndActive(CarRaceEvent) &&
           EventStore::CheckEvent_LastupdateTime(CarRaceEvent, {StartDate});
}

bool Race::HasClaimAvailable() const {
    return Player().LevelsDone() == CarRaceUser::EventTarget && !Player().IsClaimed &&
           Player().Rank <= std::ssize(PlaceRewards());
}

// Call it only while `HasClaimAvailable` is true: the rank picks the reward, and `at` throws for a
// place that is not paid. The claim is saved before the reward is returned, so a later load does
// not offer it again.
Rewards Race::Claim() {
    eventGrpUsers.front().IsClaimed = true;
    SPrefs::SetDate(LastClaimKey, Now());
    SaveDataKey();
    return PlaceRewards().at(Player().Rank - 1);
}

void Race::CheckForClearData() const {
    const auto finishers =
        std::ranges::count_if(eventGrpUsers, [](const CarRaceUser& racer) { return racer.FinishedDate > 0; });
    // With three paid places, the third finisher ends the race for everybody, even in a running
    // interval. A finisher's unclaimed reward still keeps the record.
    if ((IsTodaysData() && finishers < std::ssize(PlaceRewards())) || HasClaimAvailable()) return;
    SPrefs::DeleteKey(CarRaceDataKey);
    SPrefs::SetInt(CarRaceScore, 0);
    SPrefs::DeleteKey(std::string(CarRaceEvent) + "_IsOpenOnce");
    Qor_UserManager::UpdatedUserIfRequire(false);
}

}  // namespace dm
