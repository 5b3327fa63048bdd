#include "services/sign_in/server_sign_in_service.hpp"

#include "base/strings.hpp"
#include "services/cloud/remote_cloud_database.hpp"
#include "services/later.hpp"
#include "services/sheets/sheet.hpp"

namespace dm {

Task<SignInAccount> ServerSignInService::SignIn(SignInProvider provider, std::string) {
    const std::string providerName = provider == SignInProvider::Google ? "Google" : "Apple";
    const sheets::Answer answer = co_await sheets::Ask({.picture = "noto/key",
        .title = providerName + " account",
        .message = "Sign in with your account and its password. A new name makes a new account.",
        .accept = "Continue",
        .decline = "Cancel",
        .entry = sheets::Entry{.placeholder = "Account name", .characterLimit = 64},
        .password = sheets::Entry{.placeholder = "Password", .characterLimit = 64}});
    if (!answer.accepted) throw std::runtime_error("The sign-in was cancelled");
    co_await Reach("sign_in", "The sign-in service");

    const cloud::wire::SignedIn in =
        co_await cloud_.SignIn(providerName, std::string(Trim(answer.text)), answer.password);
    signedIn_.insert(provider);
    co_return SignInAccount{.userId = in.user, .email = in.email, .displayName = in.displayName};
}

void ServerSignInService::SignOut(SignInProvider provider) {
    if (signedIn_.erase(provider) && signedIn_.empty()) cloud_.SignOut();
}

}  // namespace dm
