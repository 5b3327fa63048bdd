#include "services/sign_in/local_sign_in_service.hpp"

#include "base/strings.hpp"
#include "services/later.hpp"
#include "services/sheets/sheet.hpp"

namespace dm {

Task<SignInAccount> LocalSignInService::SignIn(SignInProvider provider, std::string) {
    const std::string providerName = provider == SignInProvider::Google ? "Google" : "Apple";
    const sheets::Answer answer = co_await sheets::Ask({.picture = "noto/key",
        .title = providerName + " account",
        .message = "Any name will do. Use the same one on another device to find your progress there.",
        .accept = "Continue",
        .decline = "Cancel",
        .entry = sheets::Entry{.placeholder = "Account name", .characterLimit = 64}});
    if (!answer.accepted) throw std::runtime_error("The sign-in was cancelled");
    co_await Reach("sign_in", "The sign-in service");

    const std::string name(Trim(answer.text));
    const std::string email = ToLower(Contains(name, "@") ? name : name + "@example.test");
    signedIn_.insert(provider);
    co_return SignInAccount{
        .userId = Md5(providerName + ":" + email), .email = email, .displayName = name.substr(0, name.find('@'))};
}

}  // namespace dm
