#include "game/teams/data/lives/help_claims.hpp"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "base/log.hpp"
#include "base/run_end.hpp"
#include "game/social/community_coin_reward.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "services/cloud/cloud_database.hpp"

namespace dm::HelpClaims {
namespace {

bool SameArrival(const Claim& claim, const Names& names) {
    return claim.from == names.from && claim.at == names.at && claim.byAnswer == names.byAnswer &&
           claim.chat == names.chat;
}

std::vector<Claim> Stored(const CloudSnapshot& record) {
    const std::string* text = record[Field].As<std::string>();
    return text ? Read(*text) : std::vector<Claim>();
}

/// The arrivals whose claim is on its way. Another claim of one of them, as a tap on its answer while the start settles
/// it, would go with the same token and win too: it waits for that one's answer, which settles it.
std::set<std::string> sending;
/// The record's claims as last heard, of `heardUser`, from the text `heardText`.
std::string heardUser, heardText;
std::vector<Claim> heard;
const bool forgets = RunEnd::Forget([] {
    sending.clear();
    heardUser.clear();
    heardText.clear();
    heard.clear();
});

/// A help of the same helper to the same request of a chat, which paid already.
bool HelpedAlready(const std::vector<Claim>& claims, const Names& names, int64_t request) {
    return request != 0 && !names.chat.empty() && std::ranges::any_of(claims, [&](const Claim& claim) {
        return claim.paid && claim.chat == names.chat && claim.from == names.from && claim.request == request;
    });
}

/// The other road's arrival of the same team help, not yet paired. A chat's help has one road.
Claim* OtherRoads(std::vector<Claim>& claims, const Names& names) {
    if (!names.chat.empty()) return nullptr;
    const auto found = std::ranges::find_if(claims, [&](const Claim& claim) {
        return !claim.matched && claim.chat.empty() && claim.byAnswer != names.byAnswer && claim.from == names.from &&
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

Task<Outcome> Send(Names names, int64_t request) {
    const std::string sent = ToJson(names);
    if (sending.contains(sent)) co_return Outcome::Unheard;
    const std::string token = Awaited().TokenFor(names);
    Awaited().Await(names, token);
    const online::Paths::Document document = online::Paths::GetLBUserData(names.userID);
    if (!online::IsAvailable() || !document) co_return Outcome::Unheard;
    sending.insert(sent);
    std::optional<Outcome> outcome;
    const Task<CloudSnapshot> claim = CloudDatabase::Get().RunTransaction(
        *document, [&outcome, names, request, token, document](const CloudSnapshot& record, CloudBatch& batch) {
            outcome.reset();
            if (!record.exists) return;
            std::vector<Claim> claims = Stored(record);
            const auto same = std::ranges::find_if(claims, [&](const Claim& held) { return SameArrival(held, names); });
            if (same != claims.end()) {
                outcome = same->token == token && same->paid ? Outcome::Won : Outcome::Settled;
                return;
            }
            // A second help of its helper to the request is held unpaid: sent again, as after a lost answer, its claim
            // finds it settled.
            const bool helped = HelpedAlready(claims, names, request);
            Claim* other = helped ? nullptr : OtherRoads(claims, names);
            if (other) other->matched = true;
            claims.push_back({names.from, names.at, names.byAnswer, !other && !helped, other != nullptr, token,
                names.chat, request});
            if (claims.size() > MostClaims) claims.erase(claims.begin(), claims.end() - MostClaims);
            batch.Update(*document, {{Field, ToJson(claims)}});
            outcome = other || helped ? Outcome::Settled : Outcome::Won;
        });
    co_await claim.Settled();
    sending.erase(sent);
    if (!claim.Succeeded()) {
        const bool refused = online::WrittenBy(claim.Error()) == online::Written::Refused;
        LogWarning("A help's claim was {}: {}", refused ? "refused" : "not answered", claim.ErrorText());
        co_return refused ? Outcome::Refused : Outcome::Unheard;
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

Task<> SettleAwaited(
    std::string userId, std::function<bool(const Names&)> ofHere, std::function<void(const Names&, Outcome)> answered) {
    for (const auto& [claim, token] : Awaited().All()) {
        if (claim.userID != userId || !ofHere(claim)) continue;
        std::optional<Outcome> stored = co_await Check(claim, token);
        if (userId != Qor_CurrentUser::StoredId()) co_return;
        if (!stored) stored = co_await Send(claim);
        if (userId != Qor_CurrentUser::StoredId()) co_return;
        answered(claim, *stored);
    }
}

void Heard(const std::string& userId, const std::string& text) {
    if (userId == heardUser && text == heardText) return;
    heardUser = userId;
    heardText = text;
    heard = Read(text);
    onHeard();
}

bool IsClaimed(const Names& names) {
    if (names.userID != heardUser) return false;
    const auto same = std::ranges::find_if(heard, [&](const Claim& claim) { return SameArrival(claim, names); });
    return same != heard.end() || OtherRoads(heard, names) != nullptr;
}

bool Settle(const Names& names, Outcome outcome) {
    // Heard after another player signed in, it waits for its own player's next start.
    if (!IsSettled(outcome) || names.userID != Qor_CurrentUser::StoredId() || !Awaited().TokenOf(names)) return false;
    Awaited().Forget(names);
    if (outcome == Outcome::Won) Qor_CommunityCoinReward::Collect(false);
    return true;
}

}  // namespace dm::HelpClaims
