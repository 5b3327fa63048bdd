#pragma once

#include <string>

#include "base/ambient.hpp"
#include "base/task.hpp"

namespace dm {

enum class SignInProvider { Google, Apple };

struct SignInAccount {
    /// Stable for the account, on every device.
    std::string userId;
    std::string email;
    /// Either may be empty.
    std::string displayName, pictureUrl;
};

class SignInService : public Ambient<SignInService> {
public:
    virtual ~SignInService() = default;

    /// Interactive. Fails when the player cancels, too.
    virtual Task<SignInAccount> SignIn(SignInProvider provider, std::string clientId = {}) = 0;
    virtual void SignOut(SignInProvider provider) = 0;
    virtual bool IsSignedIn(SignInProvider provider) const = 0;
};

}  // namespace dm
