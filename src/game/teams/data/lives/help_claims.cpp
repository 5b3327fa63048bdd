#include "game/teams/data/lives/help_claims.hpp"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "base/log.hpp"
#include "base/run_end.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "services/cloud/cloud_database.hpp"

namespace dm::HelpClaims {
namespace {

bool SameArrival(const Claim& claim, const Names& names) {
    return claim.from == names.from && claim.at == names.at && claim.byAnswer == names.byAnswer;
}

std::vector<Claim> Stored(const CloudSnapshot& record) {
    const std::string* text = record[Field].As<std::string>();
    return text ? Read(*text) : std::vector<Claim>();
}

/// The arrivals whose claim is on its way. Another claim of one of them, as a tap on its answer while the start settles
/// it, would go with the same token and win too: it waits for that one's answer, which settles it.
std::set<std::string> sending;
const bool forgets = RunEnd::Forget([] { sending.clear(); });

/// The other road's arrival of the same help, not yet paired.
Claim* OtherRoads(std::vector<Claim>& claims, const Names& names) {
    const auto found = std::ranges::find_if(claims, [&](const Claim& claim) {
        return !claim.matched && claim.byAnswer != names.byAnswer && claim.from == names.from &&
               std::abs(claim.at - names.at) <= SameHelpSeconds;
    });
    return found == claims.end() ? nullptr : &*found;
}

}  // namespace

online::AwaitedClaims<Names> Awaited() {
    return online::AwaitedClaims<Names>(AwaitedKey, MostClaims);
}

std::vector<Claim> Read(const std::string& text) {
    return online::ReadClaims<Claim>(text, "The helps claimed in the player's record");
}

Task<Outcome> Send(Names names) {
    const std::string sent = ToJson(names);
    if (sending.contains(sent)) co_return Outcome::Unheard;
    const std::string token = Awaited().TokenFor(names);
    Awaited().Await(names, token);
    const online::Paths::Document document = online::Paths::GetLBUserData(names.userID);
    if (!online::IsAvailable() || !document) co_return Outcome::Unheard;
    sending.insert(sent);
    std::optional<Outcome> outcome;
    const Task<CloudSnapshot> claim = CloudDatabase::Get().RunTransaction(
        *document, [&outcome, names, token, document](const CloudSnapshot& record, CloudBatch& batch) {
            outcome.reset();
            if (!record.exists) return;
            std::vector<Claim> claims = Stored(record);
            const auto same = std::ranges::find_if(claims, [&](const Claim& held) { return SameArrival(held, names); });
            if (same != claims.end()) {
                outcome = same->token == token && same->paid ? Outcome::Won : Outcome::Settled;
                return;
            }
            Claim* other = OtherRoads(claims, names);
            if (other) other->matched = true;
            claims.push_back({names.from, names.at, names.byAnswer, !other, other != nullptr, token});
            if (claims.size() > MostClaims) claims.erase(claims.begin(), claims.end() - MostClaims);
            batch.Update(*document, {{Field, ToJson(claims)}});
            outcome = other ? Outcome::Settled : Outcome::Won;
        });
    co_await claim.Settled();
    sending.erase(sent);
    if (!claim.Succeeded()) {
        LogWarning("A help's claim was not answered: {}", claim.ErrorText());
        co_return Outcome::Unheard;
    }
    co_return outcome.value_or(Outcome::Unheard);
}

Task<std::optional<Outcome>> Check(Names names, std::string token) {
    const auto record =
        co_await online::Read(online::Paths::GetLBUserData(names.userID), "A help's claim could not be checked: ");
    if (!record) co_return Outcome::Unheard;
    const std::vector<Claim> claims = Stored(*record);
    const auto same = std::ranges::find_if(claims, [&](const Claim& held) { return SameArrival(held, names); });
    if (same == claims.end()) co_return std::nullopt;
    co_return same->token == token && same->paid ? Outcome::Won : Outcome::Settled;
}

}  // namespace dm::HelpClaims
