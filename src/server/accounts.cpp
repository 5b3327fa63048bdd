/*
 * Signs players in and gives them sessions that the server need not store. A session is a text
 * holding the user, the device and the time of expiry, followed by an HMAC over them, so opening
 * it takes only the server's secret and the clock. Guests are known by a device secret alone,
 * while other players have a row with a salted password hash, created at their first sign-in.
 */
#include "server/accounts.hpp"

#include "base/parse.hpp"
#include "base/strings.hpp"
#include "server/refusal.hpp"
#include "server/secrets.hpp"

namespace dm::server {
namespace {

using Code = cloud::wire::Failure::Code;

constexpr auto Lifetime = TimeSpan::FromDays(30);
constexpr size_t LeastDeviceSecret = 16, MostField = 256;

[[noreturn]] void Deny(const std::string& why) {
    throw Refusal(Code::Denied, why);
}

}  // namespace

std::string Sessions::Issue(const std::string& user, const std::string& device, DateTime now) const {
    // Open splits this at the dots and expects exactly three parts, so neither the user nor the
    // device may contain a dot.
    const std::string claim = user + "." + device + "." + std::to_string((now + Lifetime).ticks);
    return claim + "." + secrets::HmacHex(settings_.sessionSecret, claim);
}

Identity Sessions::Open(const std::string& token, DateTime now) const {
    // Compared whole and before any parsing, so the operator's token needs no such form and does
    // not expire.
    if (secrets::SameSecret(token, settings_.operatorToken)) return {"operator", "", true};
    // The signature follows the last dot: "u.d.500.ab" is the claim "u.d.500" with the signature
    // "ab".
    const size_t signature = token.rfind('.');
    const std::vector<std::string> parts = Split(token.substr(0, signature), ".");
    if (signature == std::string::npos || parts.size() != 3 ||
        !secrets::SameSecret(
            token.substr(signature + 1), secrets::HmacHex(settings_.sessionSecret, token.substr(0, signature))))
        Deny("The session is not one that this server gave: sign in again");
    // Reached only once the signature matches. An expiry that is not a number counts as 0 and so
    // as over, while one equal to the present still holds.
    if (ParseLong(parts[2]).value_or(0) < now.ticks) Deny("The session is over: sign in again");
    return {parts[0], parts[1]};
}

void CreateAccountTables(Postgres& db) {
    // The primary key is what lets SignIn insert blindly: a second row for the same provider and
    // account is a conflict, and is dropped.
    db.Run(
        "CREATE TABLE IF NOT EXISTS accounts (provider TEXT NOT NULL, account TEXT NOT NULL, salt TEXT NOT NULL, "
        "hash TEXT NOT NULL, PRIMARY KEY (provider, account))");
    db.Run("CREATE TABLE IF NOT EXISTS account_numbers (number TEXT PRIMARY KEY, taker TEXT NOT NULL)");
    // The numbers that a user holds, and the account of a user, are looked up by the user.
    db.Run("CREATE INDEX IF NOT EXISTS account_numbers_by_taker ON account_numbers (taker)");
    // The expression is the same as the user id that SignIn computes. If one changes, the other
    // must too, or lookups by user no longer match.
    db.Run("CREATE INDEX IF NOT EXISTS accounts_by_user ON accounts ((md5(provider || ':' || account)))");
}

// Spaces around the name and its capitals make no difference, so "Ann" and " ann " are one
// account.
std::string AccountOf(std::string_view typed) {
    const std::string name(Trim(typed));
    return ToLower(Contains(name, "@") ? name : name + "@example.test");
}

cloud::wire::SignedIn SignIn(
    Postgres& db, const Sessions& sessions, const cloud::wire::SignIn& request, const Identity& current, DateTime now) {
    // Checked before any hashing, which bounds the work that a request can cause. A field of 256
    // bytes passes, and one of 257 does not.
    if (request.account.size() > MostField || request.password.size() > MostField)
        Deny("The account or password is too long");
    if (request.provider == "Guest") {
        if (request.password.size() < LeastDeviceSecret)
            Deny("A guest signs in with a device secret of 16 characters or more");
        // The user comes from the secret alone, so a guest needs no row in the tables. The same id
        // also serves as the device.
        const std::string user = cloud::wire::GuestUserOf(request.password);
        return {sessions.Issue(user, user, now), user, "", ""};
    }
    if (request.provider != "Google" && request.provider != "Apple")
        Deny("Unknown sign-in provider " + request.provider);
    const std::string name(Trim(request.account));
    if (name.empty() || request.password.empty()) Deny("Type the account and its password");
    const std::string email = AccountOf(name);

    const std::string salt = secrets::RandomHex(16);
    // For a new account this stores the given password. For a known one it changes nothing, and
    // the new salt and hash are discarded. Reading the row back afterwards means that two first
    // sign-ins at the same moment are both checked against the one row that was stored.
    db.Run("INSERT INTO accounts (provider, account, salt, hash) VALUES ($1, $2, $3, $4) ON CONFLICT DO NOTHING",
        {request.provider, email, salt, secrets::HashPassword(request.password, salt)});
    const auto rows =
        db.Run("SELECT salt, hash FROM accounts WHERE provider = $1 AND account = $2", {request.provider, email});
    // Hashes with the salt from the row, since the one made above is not the stored one when the
    // account already existed.
    if (rows.empty() || !secrets::SameSecret(secrets::HashPassword(request.password, *rows[0][0]), *rows[0][1]))
        Deny("The password is wrong for " + email);
    const std::string user = Md5(request.provider + ":" + email);
    // A player who signs in from a guest session keeps that guest's device id in the new session;
    // any other device is dropped.
    const std::string device = current.device.starts_with("guest-") ? current.device : "";
    // The last field is the name as typed, up to any "@", and keeps its capitals, unlike the
    // account.
    return {sessions.Issue(user, device, now), user, email, name.substr(0, name.find('@'))};
}

}  // namespace dm::server
