/*
 * Turns a typed name into an account without a server, deriving the id from the provider and the
 * name alone.
 */
#include "services/sign_in/local_sign_in_service.hpp"

#include "base/strings.hpp"
#include "services/sign_in/account_sheet.hpp"

namespace dm {

Task<SignInAccount> LocalSignInService::SignIn(SignInProvider provider, std::string) {
    const std::string name = (co_await AskForAccount(provider, false)).text;
    // `Ann` and `ANN` give the same lowercase email and so the same id, while the display name
    // keeps its case.
    const std::string email = ToLower(Contains(name, "@") ? name : name + "@example.test");
    signedIn_.insert(provider);
    co_return SignInAccount{
        .userId = Md5(NameOf(provider) + ":" + email), .email = email, .displayName = name.substr(0, name.find('@'))};
}

}  // namespace dm
