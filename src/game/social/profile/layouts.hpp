#pragma once

#include "engine/view.hpp"

namespace dm {

/// The router's profile popup, the own or another player's.
View ProfilePanelLayout();
/// The router's short card of a player of another team.
View AboutUserCardLayout();
/// The way from a list of players to the player's own profile.
View ProfileButton();
/// The router's profile editor, with its avatar and frame pickers.
View EditProfileLayout();
/// The router's sign-out question.
View LogoutPopupLayout();
/// Holds the scene's `Qor_UserActionPopup`: the bubble of what may be done to a player, beside their picture.
View UserActionPopupLayout();

}  // namespace dm
