#pragma once

#include <set>

#include "services/sign_in/sign_in_service.hpp"

namespace dm {

class RemoteCloudDatabase;

/// The providers' sheets when the cloud is a server: they ask for the account and its password, and the server
/// opens the account, making it at its first sign-in. Names that differ only in case are one account.
class ServerSignInService final : public SignInService, public Object {
public:
    explicit ServerSignInService(RemoteCloudDatabase& cloud) : cloud_(cloud) {}

    Task<SignInAccount> SignIn(SignInProvider provider, std::string clientId) override;
    /// Once no provider is signed in, the device is its guest again.
    void SignOut(SignInProvider provider) override;
    bool IsSignedIn(SignInProvider provider) const override { return signedIn_.contains(provider); }

private:
    RemoteCloudDatabase& cloud_;
    std::set<SignInProvider> signedIn_;
};

}  // namespace dm
