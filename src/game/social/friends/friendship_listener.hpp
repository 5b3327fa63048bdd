#pragma once

/// Hears the friendship documents of the player's friends, and hands them to the friends service. Each friendship is
/// heard on its own, so the many that the player has no part in cost nothing.
namespace dm::MyGameFriendListener {

/// Follows the friends that the service holds: starts hearing new friendships and stops hearing those that have
/// gone, dropping their records. Heard while the player is logged out, it stops everything.
void StartListenerIfNot();
void RemoveFirebaseListerners();
bool IsListening();

}  // namespace dm::MyGameFriendListener
