#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/action.hpp"
#include "base/task.hpp"
#include "game/events/team/team_treasure/team_treasure_data.hpp"
#include "game/teams/data/awaited_claims.hpp"

/// What the team treasure paid to the player. A round is the event's interval, whichever game or account began its
/// record there. The player's cloud record decides which of her games takes a box: each game's claim adds its own token
/// to the box there only while the box is free, and the game whose token the record holds pays it, in the frame that
/// hears so. The device keeps what it paid, and the claims that it sent and heard no answer to.
namespace dm::TeamTreasureClaims {

/// Where the device keeps what it paid to the player, which another account signed in there cannot write over.
std::string PaidKeyOf(const std::string& userId);
/// Where the device keeps its claims that heard no answer yet.
inline constexpr auto AwaitedKey = "TeamTreasureClaimsAwaitingAnswer";

bool SameRound(int64_t one, int64_t other);
/// What the player's cloud record, as this game last heard it, and the device hold as paid to the signed-in player.
TeamTreasurePaidClaims Paid();
/// Whether the box, from 0, or the place, of the round is taken by any of the player's games.
bool Taken(int64_t startDate, int box);
/// Tells the player's record of the boxes that only the device holds as paid, which an older game kept there first.
void PublishDeviceClaims();

/// What a claim that this device sent names, while it awaits its answer: a box of the player's round, from 0, or its
/// place (`TeamTreasureRoundClaims::Place`).
struct Names {
    std::string userID;
    int64_t StartDate = 0;
    int box = 0;
    bool operator==(const Names&) const = default;
    DM_RECORD(userID, StartDate, box);
};

online::AwaitedClaims<Names> Awaited();

/// Pays `rewards` in the frame of its call, with `store` run first in that frame.
using Pay = std::function<void(const Rewards& rewards, const Action& store)>;
/// The share that a box, or the place, of the round that starts at `startDate` pays the player.
using ShareOf = std::function<Rewards(int64_t startDate, int box)>;

/// What the record answered: the boxes that this game's claim took, and those another game had taken. Refused, the
/// cloud wrote nothing of the claims, which may be made again.
struct Answer {
    bool heard = false, refused = false;
    std::vector<int> won, lost;
};

/// Claims each box of `shares` (from 0, or the place) of the player's round that starts at `startDate`, in one
/// transaction on her record, and pays those that it won with `pay`. A box whose earlier claim of this device heard no
/// answer is claimed again with that claim's token, so that it cannot pay twice. Unheard, the claims wait for
/// `Settle`; refused, only those sent with an unheard claim's token do, as that one may have been stored.
Task<Answer> Take(int64_t startDate, std::vector<std::pair<int, Rewards>> shares, Pay pay);
/// Settles each claim of the player's that heard no answer, as her stored record holds it: its `share` paid with `pay`
/// where it holds the claim's token, dropped where it holds another's or none. Whether any was settled.
Task<bool> Settle(ShareOf share, Pay pay);

}  // namespace dm::TeamTreasureClaims
