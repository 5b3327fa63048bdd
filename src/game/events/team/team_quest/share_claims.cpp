#include "game/events/team/team_quest/share_claims.hpp"

#include <algorithm>
#include <set>

#include "base/log.hpp"
#include "base/run_end.hpp"
#include "game/events/team/common/team_members.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "services/cloud/cloud_database.hpp"

namespace dm::TeamQuestClaims {
namespace {

bool SameReward(const Claim& claim, const Names& names) {
    return claim.id == names.id && claim.currentTeamID == names.currentTeamID &&
           claim.EventStartDate == names.EventStartDate;
}

/// Of the claims that the record holds, what a game may still be asked to pay: every claim of the round of `names`, of
/// each team that the player was in during it, and of later rounds. Rounds older than the slack go whole: a count would
/// let a player who switched teams often in one round push out her first team's claims, and claim them again.
void KeepClaimsOfTheRound(std::vector<Claim>& claims, const Names& names) {
    const int64_t oldest = names.EventStartDate - TeamEvents::RoundSlack.ticks;
    std::erase_if(claims, [oldest](const Claim& claim) { return claim.EventStartDate < oldest; });
}

/// Whether the record holds a claim of a round so much later than that of `names` that a claim of this round may have
/// gone already: such a claim is taken as made, rather than paid again.
bool Outgrown(const std::vector<Claim>& claims, const Names& names) {
    return std::ranges::any_of(claims, [&names](const Claim& claim) {
        return claim.EventStartDate - TeamEvents::RoundSlack.ticks > names.EventStartDate;
    });
}

std::vector<Claim> Stored(const CloudSnapshot& record) {
    const std::string* text = record[Field].As<std::string>();
    return text ? Read(*text) : std::vector<Claim>();
}

/// The names of the claims on their way. An event object that goes mid-claim leaves its claim running here, so that
/// no claim of the same reward goes beside it with a token of its own.
std::set<std::string> running;
const bool forgets = RunEnd::Forget([] { running.clear(); });

}  // namespace

bool IsRunning(const Names& names) {
    return running.contains(ToJson(names));
}

online::AwaitedClaims<Names> Awaited() {
    return online::AwaitedClaims<Names>(AwaitedKey);
}

std::vector<Claim> Read(const std::string& text) {
    return online::ReadClaims<Claim>(text, "The team quest's claims in the player's record");
}

std::optional<Claim> Find(const std::vector<Claim>& claims, const Names& names) {
    const auto found = std::ranges::find_if(claims, [&](const Claim& claim) { return SameReward(claim, names); });
    return found == claims.end() ? std::nullopt : std::optional(*found);
}

Task<Outcome> Send(Names names) {
    const online::Paths::Document document = online::Paths::GetLBUserData(names.userID);
    if (!online::IsAvailable() || !document || IsRunning(names)) co_return Outcome::Unheard;
    const std::string key = ToJson(names);
    running.insert(key);
    const bool fresh = !Awaited().TokenOf(names);
    const std::string token = Awaited().TokenFor(names);
    std::optional<Claim> stored;
    bool outgrown = false;
    ++Qor_APIHandler::FirebaseUpdateRequestCount;
    const Task<CloudSnapshot> claim = CloudDatabase::Get().RunTransaction(
        *document, [&stored, &outgrown, names, token, document](const CloudSnapshot& record, CloudBatch& batch) {
            std::vector<Claim> claims = Stored(record);
            stored = Find(claims, names);
            outgrown = !stored && Outgrown(claims, names);
            if (stored || outgrown || !record.exists) return;
            claims.push_back({names.currentTeamID, names.EventStartDate, names.id, token});
            KeepClaimsOfTheRound(claims, names);
            batch.Update(*document, {{Field, ToJson(claims)}});
            // In the frame that sends the claim: a run that stops before its answer settles it at the next start.
            Awaited().Await(names, token);
        });
    co_await claim.Settled();
    running.erase(key);
    if (online::WrittenBy(claim.Error()) == online::Written::Refused) {
        LogError("A claim of the team quest's {} was refused: {}", names.id, claim.ErrorText());
        if (fresh) Awaited().Forget(names);
        co_return Outcome::Refused;
    }
    if (!claim.Succeeded()) {
        LogWarning("A claim of the team quest's {} was not answered: {}", names.id, claim.ErrorText());
        co_return Outcome::Unheard;
    }
    if (outgrown) {
        LogWarning(
            "A claim of the team quest's {} is of a round whose claims the record no longer keeps: taken as claimed",
            names.id);
        co_return Outcome::Lost;
    }
    // A record that is gone holds no claim, and takes none.
    if (!stored && !claim.Result().exists) co_return Outcome::Unheard;
    co_return !stored || stored->token == token ? Outcome::Won : Outcome::Lost;
}

Task<std::optional<Outcome>> Check(Names names, std::string token) {
    const auto record = co_await online::Read(
        online::Paths::GetLBUserData(names.userID), "A team quest's claim could not be checked: ");
    if (!record) co_return Outcome::Unheard;
    const std::optional<Claim> stored = Find(Stored(*record), names);
    if (!stored) co_return std::nullopt;
    co_return !token.empty() && stored->token == token ? Outcome::Won : Outcome::Lost;
}

}  // namespace dm::TeamQuestClaims
