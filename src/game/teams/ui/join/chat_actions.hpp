#pragma once

/// What the buttons of a team chat row do: help with lives, answer a request to join, claim a gift, view an invited
/// team, delete a message and open the inbox.
namespace dm::ChatActions {

/// Gives the team chat rows their operations, for good.
void Install();

/// Every gift of the chat pays this many coins, whatever its text says: the text is written by the giver.
inline constexpr int GiftCoins = 100;
/// What a helper gets for each heart given.
inline constexpr int HelpCoins = 5;

}  // namespace dm::ChatActions
