#pragma once

#include "services/sheets/sheet.hpp"
#include "services/sign_in/sign_in_service.hpp"

namespace dm {

std::string NameOf(SignInProvider provider);

/// The provider's sheet: the account's name, and its password where accounts have one. It fails when the player
/// cancels and when the sign-in service cannot be reached; the answer's name is trimmed.
Task<sheets::Answer> AskForAccount(SignInProvider provider, bool withPassword);

}  // namespace dm
