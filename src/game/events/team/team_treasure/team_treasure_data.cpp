/*
 * Reads and updates the record of the boxes that a player took in recent rounds, and banks won
 * stars in the saved team treasure score. A record comes in as text through Read, which checks its
 * size and limits; TakenBy and Take then query and change one round of it, within the same limit
 * on boxes. The banking functions share ScoreAmount and LastResetedScore, and IncreaseScore
 * ignores stars while IsEventActiveAndUnlocked is false.
 */
#include "game/events/team/team_treasure/team_treasure_data.hpp"

#include "base/log.hpp"
#include "base/run_end.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/team/common/team_members.hpp"

namespace dm {

std::optional<TeamTreasurePaidClaims> TeamTreasurePaidClaims::Read(std::string_view text, std::string_view where) {
    // Two rounds of a few boxes take under a hundred bytes; a long text is refused before it costs a frame.
    constexpr size_t MostBytes = 4096;
    if (text.empty()) return std::nullopt;
    std::optional<TeamTreasurePaidClaims> paid =
        text.size() > MostBytes ? std::nullopt : FromJson<TeamTreasurePaidClaims>(text);
    // The lists are counted as well as the bytes, for a text under the byte limit can still hold
    // far more than 16 entries.
    const auto fits = [](const TeamTreasureRoundClaims& round) {
        return round.claims.size() <= MostBoxes && round.tokens.size() <= MostBoxes &&
               round.rankToken.size() <= MostTokenBytes &&
               std::ranges::all_of(
                   round.tokens, [](const std::string& token) { return token.size() <= MostTokenBytes; });
    };
    if (paid && paid->rounds.size() <= MostRounds && std::ranges::all_of(paid->rounds, fits)) return paid;
    LogError("The team treasure's claims {} cannot be read: every box counts as not taken", where);
    return std::nullopt;
}

std::optional<std::string> TeamTreasureRoundClaims::TakenBy(int box) const {
    if (box == Place) return rankPaid ? std::optional(rankToken) : std::nullopt;
    if (box < 0 || box >= std::ssize(claims) || !claims[box]) return std::nullopt;
    // A claim may have no token beside it. The empty string still means taken, unlike nullopt.
    return box < std::ssize(tokens) ? tokens[box] : std::string();
}

void TeamTreasureRoundClaims::Take(int box, const std::string& token) {
    // The first token stays: a repeated claim must not replace the one that took the box.
    if (TakenBy(box)) return;
    if (box == Place) {
        rankPaid = true;
        rankToken = token;
        return;
    }
    if (box < 0 || static_cast<size_t>(box) >= TeamTreasurePaidClaims::MostBoxes) return;
    // Both lists grow to reach the box: taking box 2 in an empty round gives claims {false, false,
    // true} and two empty tokens before its own.
    if (std::ssize(claims) <= box) claims.resize(box + 1, false);
    if (std::ssize(tokens) <= box) tokens.resize(box + 1);
    claims[box] = true;
    tokens[box] = token;
}

Rewards TeamTreasureGiftBoxData::DividedRewardsOfChest() const {
    return TeamEvents::Share(ContainsRewards, ShareDivisor);
}

namespace {

/// Stars banked in a level that the run never finished are nobody's in the next.
const bool forgets = RunEnd::Forget([] {
    TeamTresureScoreCollect::IsEventActiveAndUnlocked = false;
    TeamTresureScoreCollect::ScoreAmount = TeamTresureScoreCollect::LastResetedScore = 0;
});

}  // namespace

void TeamTresureScoreCollect::IncreaseScore(int scoreAmount) {
    if (!IsEventActiveAndUnlocked) return;
    ScoreAmount += scoreAmount;
    CollectIncreasedScore();
}

void TeamTresureScoreCollect::CollectIncreasedScore() {
    // With 40 saved and 3 pending, 43 is saved, LastResetedScore becomes 3 and ScoreAmount 0, so a
    // second call adds nothing.
    Qor_MyDB::SETDATA(Qor_DBKeys::TeamTreasureScore, Qor_MyDB::GetIntData(Qor_DBKeys::TeamTreasureScore) + ScoreAmount);
    LastResetedScore = ScoreAmount;
    ScoreAmount = 0;
}

void TeamTresureScoreCollect::ResetCollectedScore() {
    // The pending stars are dropped, not saved; only their number is remembered.
    LastResetedScore = ScoreAmount;
    ScoreAmount = 0;
}

bool TeamTresureScoreCollect::CanCollectReward() {
    return EventStore::IsEventUnlockedAndActive(Qor_DBKeys::TeamTreasureEvent) &&
           !Qor_InternetConnection::IsInternetOff() && Qor_GameUtilities::IsLoggedIn();
}

}  // namespace dm
