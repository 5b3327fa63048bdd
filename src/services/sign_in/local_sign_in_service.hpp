#pragma once

#include <set>

#include "services/sign_in/sign_in_service.hpp"

namespace dm {

/// A sheet that takes an account name and no password. Names that differ only in case are one account.
class LocalSignInService final : public SignInService, public Object {
public:
    Task<SignInAccount> SignIn(SignInProvider provider, std::string clientId) override;
    void SignOut(SignInProvider provider) override { signedIn_.erase(provider); }
    bool IsSignedIn(SignInProvider provider) const override { return signedIn_.contains(provider); }

private:
    std::set<SignInProvider> signedIn_;
};

}  // namespace dm
