/*
 * Keeps the player's league against bots as one JSON string in the preferences. Load and
 * ActivateKeyLeague both pass through BringUpToNow, which rebuilds the player's row, advances the
 * bots by the time elapsed, ranks everyone and saves. Reading a league therefore also writes it.
 * The player's stars come from a separate counter, StarLeagueScore, which is merged into the row
 * each time.
 */
#include "game/events/solo/star_rush/star_league.hpp"

#include "base/random.hpp"
#include "engine/assets/data.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/bots/bot_handler.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/solo/rush/score_counters.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"

namespace dm {
namespace {

using namespace Qor_DBKeys;
using League = KeyLeagueUsersClass;
using Qor_GameUtilities::GuestID;

constexpr size_t FewestRows = 5;
constexpr int BotSeconds = 7200;

/// Older leagues name the player by their account.
bool IsCurrentUserId(const std::string& id) {
    // The check for an empty id keeps a row without one from matching when no account id is
    // stored.
    return id == GuestID || (!id.empty() && (id == Qor_CurrentUser::StoredId() || id == Qor_CurrentUser::User()->ID));
}

}  // namespace

const std::vector<Rewards>& League::RewardTiers() {
    static const auto tiers = LoadData<std::vector<Rewards>>("events/star_rush");
    return tiers;
}

std::optional<League> League::Load() {
    auto league = FromJson<League>(SPrefs::GetString(StarLeagueDataKey));
    // A league with fewer than five rows or a negative start counts as damaged, and so does text
    // that does not parse.
    if (!league || league->eventGrpUsers.size() < FewestRows || league->StartDate < 0) {
        SPrefs::DeleteKey(StarLeagueDataKey);
        return {};
    }
    league->BringUpToNow();
    return league;
}

League League::ActivateKeyLeague() {
    if (auto stored = Load()) return *stored;

    // The cloud's copy of the player goes up first, so that the new league's rows name an account that is there.
    Qor_UserManager::UpdatedUserIfRequire(false);
    League league{Qor_GameUtilities::Now().ticks};
    std::vector<std::string> names;
    // Only bots are made here; BringUpToNow adds the player's row. The names given so far are
    // passed along so that no two bots share one.
    for (const int levelTime : Qor_BotHandler::GetBotTimers(Random().Range(14, 19), 180, 240)) {
        auto& bot = league.eventGrpUsers.emplace_back(
            Qor_BotHandler::GenerateBotData(KeyLeagueUser(), levelTime, 0, Random().Range(2, 6)));
        names.push_back(bot.DisplayName = Qor_BotHandler::UnusedName(bot.DisplayName, names));
    }
    league.BringUpToNow();
    return league;
}

void League::ClearDataKey() {
    // Taken before the counter is deleted or overwritten below.
    const int kept = Qor_StarRushScoreCollect::RoundStars();
    SPrefs::DeleteKey(StarLeagueDataKey);
    if (kept > 0)
        SPrefs::SetInt(StarLeagueScore, kept);
    else
        SPrefs::DeleteKey(StarLeagueScore);
    Qor_UserManager::UpdatedUserIfRequire(false);
}

void League::SaveDataKey() const {
    SPrefs::SetString(StarLeagueDataKey, ToJson(*this));
}

void League::NormalizeCurrentUserEntry() {
    KeyLeagueUser player{
        GuestID, SPrefs::GetString(Login_UserName, "Player"), SPrefs::GetInt(AvtarKey), SPrefs::GetInt(FrameKey)};
    // All rows that name the player are folded into one, with the lowest start, the highest score
    // and a claim if any had one. Rows of 0 to 8 and 2 to 11 become 0 to 11.
    std::optional<int> start;
    int stored = 0;
    std::erase_if(eventGrpUsers, [&](const KeyLeagueUser& row) {
        if (!IsCurrentUserId(row.UserID)) return false;
        start = std::min(start.value_or(row.StartScore), row.StartScore);
        stored = std::max(stored, row.KeyScore);
        player.IsClaimed |= row.IsClaimed;
        return true;
    });
    player.StartScore = start.value_or(0);
    // A counter that was lost or restored older takes nothing from the stars the row already holds; a league of an
    // earlier round takes none of the stars of the round that runs.
    const int counted = SPrefs::GetInt(StarLeagueScore) - (IsNewRecord() ? 0 : Qor_StarRushScoreCollect::RoundStars());
    // With a start of 0, 12 stored and 9 counted, the row stays at 12. The start is a floor, so
    // the stars are never negative.
    player.KeyScore = std::max({player.StartScore, stored, counted});
    // Player() and Claim() take the first row without looking, so it must be the player's.
    eventGrpUsers.insert(eventGrpUsers.begin(), player);
    CurrentUserID = GuestID;
}

void League::BringUpToNow() {
    NormalizeCurrentUserEntry();
    const double elapsed = (Qor_GameUtilities::Now() - DateTime{StartDate}).TotalSeconds();
    for (KeyLeagueUser& row : eventGrpUsers) {
        const int won = Qor_BotHandler::GetBotScore(elapsed, row.LevelTime, BotSeconds);
        // Scores only rise here: a clock that is set back takes no stars from a bot.
        if (won > row.Stars()) row.KeyScore = row.StartScore + won;
    }

    // Pointers are sorted instead of the rows, which keeps the player's row first. The sort is
    // stable, so a tie goes to the earlier row and the player wins it: stars of 7, 9, 7 give ranks
    // 2, 1, 3.
    std::vector<KeyLeagueUser*> order;
    for (KeyLeagueUser& row : eventGrpUsers) order.push_back(&row);
    std::ranges::stable_sort(order, std::greater(), &KeyLeagueUser::Stars);
    for (int place = 0; KeyLeagueUser * row : order) row->Rank = ++place;
    SaveDataKey();
}

std::vector<KeyLeagueUser> League::GetSortedParticipantDatas() const {
    auto sorted = eventGrpUsers;
    std::ranges::sort(sorted, {}, &KeyLeagueUser::Rank);
    return sorted;
}

// Once the event is no longer active this is false, whatever the league's start.
bool League::IsNewRecord() const {
    return EventStore::IsEventUnlockedAndActive(StarLeagueEvent) &&
           EventStore::CheckEvent_LastupdateTime(StarLeagueEvent, {StartDate});
}

bool League::HasClaimAvailable() const {
    return Player().Stars() >= MinUserScoreForReward && !Player().IsClaimed &&
           Player().Rank <= std::ssize(RewardTiers());
}

// Call this only when HasClaimAvailable holds, since at throws for a place beyond the tiers. The
// claim is saved before the reward is returned, so a league loaded again cannot be claimed twice.
Rewards League::Claim() {
    eventGrpUsers.front().IsClaimed = true;
    SaveDataKey();
    return RewardTiers().at(Player().Rank - 1);
}

}  // namespace dm
