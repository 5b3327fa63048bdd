#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "base/task.hpp"
#include "game/teams/data/awaited_claims.hpp"
#include "game/teams/data/records/user_detail.hpp"
#include "services/cloud/cloud_value.hpp"

/// The team quest's rewards that a member has claimed, in the member's cloud record, where every game of the member
/// reads them: a claim goes in by a transaction on the record, only where no claim of the same reward of the same round
/// is there, with a token that its device made for it. The game whose token is stored pays; the whole record's update
/// leaves the field out, so that an older copy never takes a claim away.
namespace dm::TeamQuestClaims {

/// A reward of a round, as the record holds its claim.
struct Claim {
    std::string currentTeamID;
    int64_t EventStartDate = 0;
    std::string id, token;
    DM_RECORD(currentTeamID, EventStartDate, id, token);
};

/// What a claim that this device sent names, while it awaits its answer.
struct Names {
    std::string userID, currentTeamID;
    int64_t EventStartDate = 0;
    std::string id;
    bool operator==(const Names&) const = default;
    DM_RECORD(userID, currentTeamID, EventStartDate, id);
};

/// The record's field, and the device's key of the claims awaiting an answer.
constexpr auto Field = Qor_LBUserDetail::TeamQuestClaims_Path, AwaitedKey = "TeamQuestClaimsAwaitingAnswer";

online::AwaitedClaims<Names> Awaited();

/// The claims as the field's text holds them; a damaged one is logged and holds none.
std::vector<Claim> Read(const std::string& text);
/// The stored claim of what `names` names, if any.
std::optional<Claim> Find(const std::vector<Claim>& claims, const Names& names);

enum class Outcome {
    /// This device's claim is stored: pay it.
    Won,
    /// Another game's claim was stored first, and was paid there.
    Lost,
    /// No answer: it stays awaited, for a tap again or the next start.
    Unheard,
    /// The cloud wrote nothing of it: it may be claimed again. Only a claim sent again with the token of one that heard
    /// no answer stays awaited, as that one may have been stored.
    Refused,
};

/// Whether a claim of these names is on its way, from whichever of the event's objects sent it.
bool IsRunning(const Names& names);
/// Sends the claim, keeping it awaited from the frame that sends it. Unheard while one of the same names runs.
Task<Outcome> Send(Names names);
/// What the stored record says of an awaited claim: none when it holds no claim of it.
Task<std::optional<Outcome>> Check(Names names, std::string token);

}  // namespace dm::TeamQuestClaims
