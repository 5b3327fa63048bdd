#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "base/task.hpp"
#include "game/core/rewards.hpp"
#include "game/teams/data/awaited_claims.hpp"
#include "services/cloud/cloud_value.hpp"

/// The Squad League's shares that the player claimed, in her cloud record, where every game of hers reads them: a claim
/// goes in by a commit on the record, only where no claim of the same league is there, with a token that its device
/// made for it. The game whose token is stored pays, in the frame that hears so; the whole record's update leaves the
/// field out, so that an older copy never takes a claim away. A league is told by its interval, whichever game made its
/// snapshot when.
namespace dm::SquadLeagueClaims {

/// A league's share, as the record holds its claim.
struct Claim {
    int64_t StartDate = 0;
    std::string token;
    DM_RECORD(StartDate, token);
};

/// What a claim that this device sent names, while it awaits its answer: the player, the league by the start of the
/// device's snapshot, and the share that it pays, as it was when the claim was first sent.
struct Names {
    std::string userID;
    int64_t StartDate = 0;
    RewardDataType share;
    bool operator==(const Names&) const = default;
    DM_RECORD(userID, StartDate, share);
};

/// The device's key of the claims awaiting an answer.
inline constexpr auto AwaitedKey = "SquadLeagueClaimsAwaitingAnswer";
/// A league a week: past this many the oldest leagues' claims go, long after their shares could be claimed.
inline constexpr size_t MostClaims = 8;

/// Whether the two starts are of one league.
bool SameLeague(int64_t one, int64_t other);
/// Whether the league's schedule, which tells one league from another, is known: no claim is sent or settled until it
/// is, for unknown every two leagues would differ and a league's claim would go in twice.
bool LeaguesKnown();
online::AwaitedClaims<Names> Awaited();
/// The claim that this device awaits an answer to for the player's league that starts at `startDate`, if any.
std::optional<online::AwaitedClaims<Names>::Claim> AwaitedFor(const std::string& userId, int64_t startDate);

/// The claims as the field's text holds them; a damaged one is logged and holds none.
std::vector<Claim> Read(const std::string& text);
/// The stored claim of the league that starts at `startDate`, if any.
std::optional<Claim> Find(const std::vector<Claim>& claims, int64_t startDate);

enum class Outcome {
    /// This device's claim is stored: pay it.
    Won,
    /// Another game's claim was stored first, and was paid there.
    Lost,
    /// No answer: it stays awaited, for a tap again or the next opening.
    Unheard,
    /// The cloud wrote nothing of it: it may be claimed again. Only a claim sent again with the token of one that heard
    /// no answer stays awaited, as that one may have been stored.
    Refused,
};

/// Stores what a claim's answer says and pays a won one, in the frame that hears it: called with `Won` or `Lost` only.
using Take = std::function<void(const Names& names, Outcome outcome)>;

/// Sends the claim, keeping it awaited from the frame that sends it, and gives its answer to `take` in the frame that
/// hears it; a claim that awaits an answer goes again with its token. Unheard while one of the same token runs.
Task<Outcome> Send(Names names, Take take);
/// Gives to `take` each claim of the player's that awaits an answer, as her stored record holds it; one that it holds
/// no claim of was never stored, and is forgotten. Whether any was taken.
Task<bool> Settle(std::string userId, Take take);

}  // namespace dm::SquadLeagueClaims
