#pragma once

#include <optional>
#include <string>

#include "base/event.hpp"
#include "base/task.hpp"

namespace dm {

/// The providers' results are the account's identity, or none after a failure or a cancel. Their tasks never fail.
namespace Qor_GoogleSignManager {

/// The identity is the e-mail address. The account's name and picture are stored as the player's.
Task<std::optional<std::string>> SignInWithGoogle();
/// Says so if the device is offline.
void SignOut();
void SignOutFromGoogle();
/// The identity of the last successful sign-in of this run.
inline std::string UserID;

}  // namespace Qor_GoogleSignManager

namespace Qor_MyAppleSignIn {

Task<std::optional<std::string>> SignInWithApple();

}  // namespace Qor_MyAppleSignIn

/// Signs in with a provider, binds the account to its user id, and syncs the cloud save. One flow runs at a time.
namespace Qor_CommonSigninManager {

constexpr auto WihchLoginType = "WihchLoginType", GoogleLogin = "GoogleLogin", AppleLogin = "AppleLogin";

void GoogleSignin();
void AppleSignin();

/// For the data layer, ahead of the hub's login event: time to create or update the player's user record.
inline Event<> userRecordDue;

}  // namespace Qor_CommonSigninManager
}  // namespace dm
