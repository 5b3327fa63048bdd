#include "game/events/team/squad_league/league_claims.hpp"

#include <algorithm>
#include <memory>
#include <set>

#include "base/log.hpp"
#include "base/run_end.hpp"
#include "game/core/db_keys.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/records/user_detail.hpp"
#include "services/cloud/cloud_database.hpp"

namespace dm::SquadLeagueClaims {
namespace {

constexpr auto Field = Qor_LBUserDetail::SquadLeagueClaims_Path;

std::vector<Claim> Stored(const CloudSnapshot& record) {
    const std::string* text = record[Field].As<std::string>();
    return text ? Read(*text) : std::vector<Claim>();
}

/// The tokens of the claims on their way, which no check takes for unanswered.
std::set<std::string> running;
/// Claims sent in this run.
uint64_t sends = 0;
const bool forgets = RunEnd::Forget([] { running.clear(); });

}  // namespace

bool SameLeague(int64_t one, int64_t other) {
    return EventStore::IsSameInterval(Qor_DBKeys::TeamTournamentEvent, DateOfTicks(one), DateOfTicks(other));
}

bool LeaguesKnown() {
    return EventStore::GetTimeType(Qor_DBKeys::TeamTournamentEvent) != TimerType::None;
}

online::AwaitedClaims<Names> Awaited() {
    return online::AwaitedClaims<Names>(AwaitedKey, MostClaims);
}

std::optional<online::AwaitedClaims<Names>::Claim> AwaitedFor(const std::string& userId, int64_t startDate) {
    for (auto& claim : Awaited().All()) {
        if (claim.names.userID == userId && SameLeague(claim.names.StartDate, startDate)) return std::move(claim);
    }
    return std::nullopt;
}

std::vector<Claim> Read(const std::string& text) {
    return online::ReadClaims<Claim>(text, "The Squad League's claims in the player's record");
}

std::optional<Claim> Find(const std::vector<Claim>& claims, int64_t startDate) {
    const auto found =
        std::ranges::find_if(claims, [&](const Claim& claim) { return SameLeague(claim.StartDate, startDate); });
    return found == claims.end() ? std::nullopt : std::optional(*found);
}

Task<Outcome> Send(Names names, Take take) {
    const std::string token = Awaited().TokenFor(names);
    if (names.userID.empty() || running.contains(token)) co_return Outcome::Unheard;
    if (!LeaguesKnown()) {
        LogError("The Squad League's schedule is unknown, which tells its leagues apart: no claim is sent");
        co_return Outcome::Unheard;
    }
    const bool fresh = !Awaited().TokenOf(names);
    running.insert(token);
    ++sends;
    const auto stored = std::make_shared<std::optional<Claim>>();
    const auto made = std::make_shared<bool>(false);
    const auto old = std::make_shared<bool>(false);
    const auto decide = [names, token, stored, made, old](size_t, const CloudSnapshot& record, CloudBatch& batch) {
        std::vector<Claim> claims = Stored(record);
        *stored = Find(claims, names.StartDate);
        *made = false;
        // The record keeps the newest leagues' claims alone: a league no newer than the oldest of those may be one
        // whose claim went, and is taken as claimed, so that the claim being added is never the one that goes.
        *old = !*stored && std::ranges::count_if(claims, [&](const Claim& held) {
            return held.StartDate >= names.StartDate;
        }) >= static_cast<std::ptrdiff_t>(MostClaims);
        // A record that is gone holds no claim, and takes none.
        if (*stored || *old || !record.exists) return;
        claims.push_back({names.StartDate, token});
        std::ranges::stable_sort(claims, std::greater(), &Claim::StartDate);
        if (claims.size() > MostClaims) claims.resize(MostClaims);
        batch.Update(record.document, {{Field, ToJson(claims)}});
        *made = true;
        // In the frame that sends the claim: a run that stops before its answer settles it at the next opening.
        Awaited().Await(names, token);
    };
    const online::Written written = co_await online::CommitTogether({online::Paths::GetLBUserData(names.userID)},
        decide, "A claim of the Squad League's share could not be recorded: ");
    Outcome outcome = Outcome::Unheard;
    const online::Answered answer = online::AnsweredBy(written, *made);
    if (answer == online::Answered::Refused) {
        if (fresh) Awaited().Forget(names);
        outcome = Outcome::Refused;
    } else if (answer == online::Answered::Stored)
        outcome = Outcome::Won;
    else if (answer == online::Answered::Declined && *stored)
        outcome = (*stored)->token == token ? Outcome::Won : Outcome::Lost;
    else if (answer == online::Answered::Declined && *old) {
        LogWarning("A claim of a Squad League older than the record keeps the claims of is taken as claimed");
        outcome = Outcome::Lost;
    }
    // Taken while it still runs, so that no settling takes it too.
    if (outcome == Outcome::Won || outcome == Outcome::Lost) take(names, outcome);
    running.erase(token);
    co_return outcome;
}

Task<bool> Settle(std::string userId, Take take) {
    using Awaiting = online::AwaitedClaims<Names>::Claim;
    const auto unanswered = [userId] {
        std::vector<Awaiting> claims;
        for (Awaiting& claim : Awaited().All()) {
            if (claim.names.userID == userId && !running.contains(claim.token)) claims.push_back(std::move(claim));
        }
        return claims;
    };
    const std::vector<Awaiting> before = unanswered();
    if (userId.empty() || !LeaguesKnown() || before.empty()) co_return false;
    const uint64_t sent = sends;
    const auto record = co_await online::Read(
        online::Paths::GetLBUserData(userId), "The Squad League's claims awaiting an answer could not be checked: ");
    // Unread, they wait for the next opening; after a claim sent meanwhile the read may be older than its commit.
    if (!record || sends != sent) co_return false;
    const std::vector<Claim> claims = Stored(*record);
    bool taken = false;
    for (const Awaiting& claim : unanswered()) {
        // One whose send still ran as the record was read may have been stored after the read: it waits for its own
        // answer, or for the next settling.
        const auto sameClaim = [&](const Awaiting& read) {
            return read.names == claim.names && read.token == claim.token;
        };
        if (std::ranges::none_of(before, sameClaim)) continue;
        const std::optional<Claim> stored = Find(claims, claim.names.StartDate);
        if (!stored) {
            Awaited().Forget(claim.names);
            continue;
        }
        const bool won = !claim.token.empty() && stored->token == claim.token;
        if (won) LogInfo("The Squad League's share was claimed before its answer was lost: it pays now");
        take(claim.names, won ? Outcome::Won : Outcome::Lost);
        taken = true;
    }
    co_return taken;
}

}  // namespace dm::SquadLeagueClaims
