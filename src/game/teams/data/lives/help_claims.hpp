#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/event.hpp"
#include "base/json.hpp"
#include "base/task.hpp"
#include "game/teams/data/awaited_claims.hpp"

/// The helps that have paid the player, claimed in the player's cloud record, which every game of the player reads: a
/// help reaches the player by its lives mail and by its answer in the team's chat, or by its message in the world chat
/// or a playmate's chat, on each of the player's games, and each arrival is claimed there by a transaction. The first
/// claim of a help pays, on the game whose token it holds; the other road's claim of the same team help is paired with
/// it, and an arrival claimed already pays nothing again.
namespace dm::HelpClaims {

/// One arrival of a help, as the record holds its claim.
struct Claim {
    std::string from;
    int64_t at = 0;
    bool byAnswer = false;
    /// It paid the help; otherwise it was paired with the other road's claim, which did.
    bool paid = false;
    /// The other road's arrival has been paired with it.
    bool matched = false;
    std::string token;
    /// Empty for a team help; otherwise the one chat that brought it.
    std::string chat;
    /// The second of the request that a chat's help answers, where its claim knew it; 0 where it did not.
    int64_t request = 0;
    DM_RECORD(from, at, byAnswer, paid, matched, token, chat, request);
};

/// What a claim that this device sent names, while it awaits its answer.
struct Names {
    std::string userID, from;
    int64_t at = 0;
    bool byAnswer = false;
    /// A team help comes by two roads, and its chat is empty; a help of one road names its chat: `WorldChat`, or the
    /// friendship whose chat holds it.
    std::string chat;
    bool operator==(const Names&) const = default;
    DM_RECORD(userID, from, at, byAnswer, chat);
};

/// The chat of a help posted in the world chat.
constexpr auto WorldChat = "world";

/// The record's field, and the device's key of the claims awaiting an answer.
constexpr auto Field = "HelpClaims", AwaitedKey = "HelpClaimsAwaitingAnswer";
/// A request is answered once by each helper and can be made again only hours later, so the latest suffice.
constexpr size_t MostClaims = 200;
/// The help's two roads are written in the same second; this leaves room for a clock that ticked between them.
constexpr int64_t SameHelpSeconds = 60;

enum class Outcome {
    /// This device's claim pays the help.
    Won,
    /// The help was paid by its other road's claim, or by another game's claim of this arrival: nothing to pay.
    Settled,
    /// The cloud refused it, and wrote nothing: it stays awaited, as an unheard one does, and goes again.
    Refused,
    /// No answer: it stays awaited, and the next start sends it again.
    Unheard,
};
/// Whether the record has settled the arrival, which this device may then forget.
inline bool IsSettled(Outcome outcome) {
    return outcome == Outcome::Won || outcome == Outcome::Settled;
}

online::AwaitedClaims<Names> Awaited();

/// The claims as the field's text holds them; a damaged one is logged and holds none.
std::vector<Claim> Read(const std::string& text);

/// Keeps the claim awaited with its token from this frame on, and sends it. While a claim of the same arrival is on its
/// way, none goes: unheard, it leaves that one's answer to settle the arrival. A chat's help that names the `request`
/// it answers pays only where the record holds no paid help of the same helper to it: a request takes one help from
/// each helper, however many of their helps come, on all of the player's games together.
Task<Outcome> Send(Names names, int64_t request = 0);
/// What the stored record says of an awaited claim: none when it holds no claim of that arrival.
Task<std::optional<Outcome>> Check(Names names, std::string token);
/// The claims of the player's that an earlier run sent and heard no answer to, of the helps that `ofHere` takes, each
/// answered in its frame: by the stored record where it holds the arrival, and by the claim sent again where it holds
/// none. It stops where another player signs in meanwhile.
Task<> SettleAwaited(
    std::string userId, std::function<bool(const Names&)> ofHere, std::function<void(const Names&, Outcome)> answered);
/// For a chat's help, of one road: forgets its awaited claim and pays the community reward where this device's claim
/// won, in one frame. False where it awaited no more, as another answer of the same claim settled it already, and
/// where another player has signed in since, whose start leaves it to its own player's.
bool Settle(const Names& names, Outcome outcome);

/// The player's record as this device last heard it: its claims field's text, for a screen that tells before a tap
/// what the tap would pay. Another player's, or the same text again, changes nothing.
void Heard(const std::string& userId, const std::string& text);
/// Whether the record as last heard holds this arrival of a team help claimed, or its other road's arrival claimed and
/// not yet paired, by which a claim of it would pay nothing.
bool IsClaimed(const Names& names);
/// Raised when the claims heard have changed.
inline Event<> onHeard;

}  // namespace dm::HelpClaims
