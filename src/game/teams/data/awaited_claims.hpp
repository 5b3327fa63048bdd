#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "base/log.hpp"

/// Claims that this device sent and heard no answer to: the cloud may have stored them or not. A claim is kept here in
/// the frame that sends it, with a token that this device made for it and sent with it, and forgotten in the frame that
/// hears its answer and pays. One that a stopped run left is settled by what the cloud holds: it pays only where the
/// stored claim carries its token, since another game of the player may have made the same claim in between.
namespace dm::online {

/// Unlike the token of any other device, and of this device's other claims.
std::string NewClaimToken();

/// Claims as a record's text field holds them, a JSON list; a damaged one is logged after `what` and holds none.
template <class Claim>
std::vector<Claim> ReadClaims(const std::string& text, std::string_view what) {
    if (text.empty()) return {};
    std::optional<std::vector<Claim>> claims = FromJson<std::vector<Claim>>(text);
    if (!claims) LogError("{} cannot be read", what);
    return claims ? std::move(*claims) : std::vector<Claim>();
}

/// The claims stored under one key, each by its names as the text of a JSON object, with the token beside them.
class AwaitedStore {
public:
    struct Entry {
        std::string names;
        /// Empty for a claim stored before claims carried tokens.
        std::string token;
    };

    AwaitedStore(std::string key, size_t most) : key_(std::move(key)), most_(most) {}

    /// A damaged record is logged and starts afresh.
    std::vector<Entry> Entries() const;
    /// Past the most, the oldest go, which can lose only their payment.
    void Store(std::vector<Entry> entries) const;
    const std::string& Key() const { return key_; }

private:
    std::string key_;
    size_t most_;
};

/// The store typed by what a claim names: a record such as {message, player}, compared by all its fields.
template <class Names>
class AwaitedClaims {
public:
    struct Claim {
        Names names;
        std::string token;
    };

    explicit AwaitedClaims(std::string key, size_t most = 64) : store_(std::move(key), most) {}

    /// Entries that no longer read as `Names` are passed over.
    std::vector<Claim> All() const {
        std::vector<Claim> claims;
        for (AwaitedStore::Entry& entry : store_.Entries()) {
            if (std::optional<Names> names = FromJson<Names>(entry.names))
                claims.push_back({std::move(*names), std::move(entry.token)});
        }
        return claims;
    }
    /// None when no claim of these names awaits; empty for one that carries no token.
    std::optional<std::string> TokenOf(const Names& names) const {
        const std::string text = ToJson(names);
        for (Claim& claim : All()) {
            if (ToJson(claim.names) == text) return std::move(claim.token);
        }
        return std::nullopt;
    }
    /// The token that a claim of these names goes with: the one it awaits with already, or a new one.
    std::string TokenFor(const Names& names) const {
        std::optional<std::string> token = TokenOf(names);
        return token && !token->empty() ? std::move(*token) : NewClaimToken();
    }
    /// Keeps the claim as sent with `token`, in place of any of the same names.
    void Await(const Names& names, std::string token) {
        std::vector<Claim> claims = Without(names);
        claims.push_back({names, std::move(token)});
        Store(claims);
    }
    void Forget(const Names& names) { Store(Without(names)); }
    const std::string& Key() const { return store_.Key(); }

private:
    std::vector<Claim> Without(const Names& names) const {
        const std::string text = ToJson(names);
        std::vector<Claim> claims = All();
        std::erase_if(claims, [&](const Claim& claim) { return ToJson(claim.names) == text; });
        return claims;
    }
    void Store(const std::vector<Claim>& claims) const {
        std::vector<AwaitedStore::Entry> entries;
        for (const Claim& claim : claims) entries.push_back({ToJson(claim.names), claim.token});
        store_.Store(std::move(entries));
    }

    AwaitedStore store_;
};

}  // namespace dm::online
