/*
 * Signs in through the remote database with what the sheet returned and tracks the providers in
 * use. If either wait throws, `signedIn_` stays unchanged.
 */
#include "services/sign_in/server_sign_in_service.hpp"

#include "services/cloud/remote_cloud_database.hpp"
#include "services/sign_in/account_sheet.hpp"

namespace dm {

Task<SignInAccount> ServerSignInService::SignIn(SignInProvider provider, std::string) {
    const sheets::Answer answer = co_await AskForAccount(provider, true);
    const cloud::wire::SignedIn in = co_await cloud_.SignIn(NameOf(provider), answer.text, answer.password);
    signedIn_.insert(provider);
    co_return SignInAccount{.userId = in.user, .email = in.email, .displayName = in.displayName};
}

void ServerSignInService::SignOut(SignInProvider provider) {
    // `erase` returns 0 for a provider that was not signed in, so a repeated sign-out does not
    // reach the cloud.
    if (signedIn_.erase(provider) && signedIn_.empty()) cloud_.SignOut();
}

}  // namespace dm
