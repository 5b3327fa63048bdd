/*
 * Declares the builders of the sign-in, account and clock popups.
 */
#pragma once

#include "engine/view.hpp"

namespace dm {

View LoginPopupLayout();
View SignInSuccessLayout();
View MultipleSessionLayout();
View SignInInvitationLayout();
View ClockPopupLayout();

}  // namespace dm
