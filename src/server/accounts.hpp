#pragma once

#include <string>

#include "base/date_time.hpp"
#include "server/postgres.hpp"
#include "server/settings.hpp"
#include "services/cloud/cloud_wire.hpp"

namespace dm::server {

/// Who a connection speaks for: nobody before a sign-in. `device` is the guest user of the device that signed in,
/// which the game's identity records name beside the account.
struct Identity {
    std::string user, device;
    bool isOperator = false;

    bool IsSignedIn() const { return !user.empty(); }
    /// Whether `id` names this user or this device.
    bool Is(std::string_view id) const { return !id.empty() && (id == user || id == device); }
};

/// Sessions are signed tokens that name their user and when they end; the server keeps none of them.
class Sessions {
public:
    explicit Sessions(Settings settings) : settings_(std::move(settings)) {}

    std::string Issue(const std::string& user, const std::string& device, DateTime now) const;
    /// Throws a `Refusal` for a token that is forged, damaged or over. The operator's token opens the operator.
    Identity Open(const std::string& token, DateTime now) const;

private:
    Settings settings_;
};

/// The account that a typed name stands for: its address, in lower case, "anna" being "anna@example.test".
std::string AccountOf(std::string_view typed);

/// Signs in to an account of the stand-in providers, making it at its first sign-in. Only a slow hash of the
/// password is kept. A guest's user is worked out from its device secret, which is kept nowhere. A sign-in on a
/// device that is signed in as a guest keeps that device in the session.
cloud::wire::SignedIn SignIn(
    Postgres& db, const Sessions& sessions, const cloud::wire::SignIn& request, const Identity& current, DateTime now);

void CreateAccountTables(Postgres& db);

}  // namespace dm::server
