/*
 * Asks for an account on a sheet and then makes the pretended trip to the sign-in service. Both
 * sign-in services start here and turn the answer into an account in their own way.
 */
#include "services/sign_in/account_sheet.hpp"

#include "base/strings.hpp"
#include "services/later.hpp"

namespace dm {

std::string NameOf(SignInProvider provider) {
    // More than display text: the name is hashed into local user ids and sent to the server at
    // sign-in.
    return provider == SignInProvider::Google ? "Google" : "Apple";
}

Task<sheets::Answer> AskForAccount(SignInProvider provider, bool withPassword) {
    constexpr int Longest = 64;
    sheets::Answer answer = co_await sheets::Ask({.picture = "noto/key",
        .title = NameOf(provider) + " account",
        .message = withPassword ? "Sign in with your account and its password. A new name makes a new account."
                                : "Any name will do. Use the same one on another device to find your progress there.",
        .accept = "Continue",
        .decline = "Cancel",
        .entry = sheets::Entry{.placeholder = "Account name", .characterLimit = Longest},
        .password = withPassword ? std::optional(sheets::Entry{.placeholder = "Password", .characterLimit = Longest})
                                 : std::nullopt});
    // A cancelled sheet throws before the trip, so it cannot use up an armed fault.
    if (!answer.accepted) throw std::runtime_error("The sign-in was cancelled");
    co_await Reach("sign_in", "The sign-in service");
    // The password keeps its spaces.
    answer.text = std::string(Trim(answer.text));
    co_return answer;
}

}  // namespace dm
