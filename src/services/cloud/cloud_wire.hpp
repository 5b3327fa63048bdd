#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "services/cloud/cloud_references.hpp"

/// What a game and the cloud server say to each other: one JSON text a WebSocket message, except that the server
/// may send a game that said hello in version 2 several of its messages as one, each on a line of its own, in their
/// order, so that what waits for a game goes out in one write.
///
/// The game opens with `Hello`, naming the session that an earlier `SignIn` gave it (or none, for a guest that has
/// not signed in yet) and the version of the wire that it speaks. A server that speaks only older versions refuses
/// it with `VersionRefusal`, which names the newest that the server speaks, and the game greets it again in that
/// version. The game then sends requests in any number; each carries an `id` that its `Reply` repeats. Replies
/// come in the order of their requests. A request fails alone: a `Failure` says why, in a text fit for the log.
///
/// `Listen` starts a live query under a number that the game picks. Its first `Push` answers it, even if empty;
/// after that each push holds what changed, in the order of the collection's change log, and names the change id
/// of its last change. A game that comes back after a drop listens again with `after` set to the last change id
/// it heard and `known` to the ids it holds, and hears only what changed since: nothing is missed and nothing comes
/// twice. A game whose queue of pushes grows past a bound is disconnected; it comes back the same way.
///
/// The server decides who may do what. It takes the author of every write from the session, never from a request.
///
/// Decoding is strict and bounded: a message larger than its limit, nested deeper than a document may be, or of the
/// wrong shape throws a `WireError` and builds nothing; only a document of a server's message that is too deep or
/// does not decode is left out alone, so that one hostile document blocks nothing else. A document holds at most
/// `MaxDocumentDepth` levels of maps and arrays, its own fields being the first.
namespace dm::cloud::wire {

constexpr int ProtocolVersion = 2;
constexpr int MaxDocumentDepth = 20;
/// A request holds at most a batch of documents; a reply may hold the many documents of a query.
constexpr size_t MaxRequestBytes = size_t{4} << 20, MaxReplyBytes = size_t{256} << 20;
constexpr size_t MaxBatchWrites = 500;

struct WireError : std::runtime_error {
    using runtime_error::runtime_error;
};

// The game's requests.

/// `session` is empty before the first sign-in.
struct Hello {
    std::string session;
    int64_t version = ProtocolVersion;
};
/// The stand-in sheets of the sign-in providers. An account is made at its first sign-in; after that only its
/// password opens it. A guest signs in with `provider` "Guest", `account` empty and its device secret as `password`.
struct SignIn {
    std::string provider;
    std::string account, password;
};
struct Read {
    CloudDocument document;
};
struct Find {
    CloudQuery query;
};
/// At most `MaxBatchWrites` writes, which take effect together or not at all.
struct Commit {
    std::vector<CloudWrite> writes;
};
/// `after` is 0 for a fresh listen.
struct Listen {
    int64_t listen = 0;
    CloudQuery query = CloudQuery({});
    int64_t after = 0;
    std::vector<std::string> known;
};
struct Unlisten {
    int64_t listen = 0;
};

using RequestBody = std::variant<Hello, SignIn, Read, Find, Commit, Listen, Unlisten>;
struct Request {
    int64_t id = 0;
    RequestBody body;
    /// A session that this read, query or commit alone runs under in place of the connection's: the operator's token,
    /// for the developers' tools. Empty for the connection's own.
    std::string as;
};

// The server's answers.

/// To a `Hello`. `user` is the session's user, empty for none.
struct Welcome {
    std::string user;
};
/// To a `SignIn`. The session goes in the next `Hello`; `user` is stable for the account, on every device.
struct SignedIn {
    std::string session;
    std::string user, email, displayName;
};
/// To a `Read` (one snapshot) and a `Find`. `skipped` says why each document that did not decode was left out.
struct Snapshots {
    std::vector<CloudSnapshot> snapshots;
    std::vector<std::string> skipped;
};
/// To a `Commit`, a `Listen` and an `Unlisten`.
struct Done {};
struct Failure {
    enum class Code {
        /// The request is malformed, names a bad path or breaks a document's rules.
        Invalid,
        /// Over the size or depth of a document or a message.
        TooLarge,
        /// The session may not do that, or has expired; or the password is wrong.
        Denied,
        /// A `Require` found another version: the batch is a `CloudConflict`.
        Conflict,
        /// An `Update` of a document that does not exist.
        Missing,
        /// Too many messages of this kind from the user; try later.
        RateLimited,
        /// The server cannot reach its database just now.
        Unavailable,
    };
    Code code = Code::Invalid;
    std::string text;
};
using Outcome = std::variant<Welcome, SignedIn, Snapshots, Done, Failure>;
struct Reply {
    int64_t id = 0;
    Outcome outcome;
};
/// `after` is the change id of the last change in it: the point to resume from. A removal's snapshot names the
/// document and may hold nothing: the game keeps what it heard last.
struct Push {
    int64_t listen = 0;
    int64_t after = 0;
    std::vector<CloudChange> changes;
    /// Why each change that did not decode was left out; the others and `after` stand.
    std::vector<std::string> skipped;
};
using ServerMessage = std::variant<Reply, Push>;

std::string Encode(const Request& request);
Request DecodeRequest(std::string_view text);

std::string Encode(const Reply& reply);
std::string Encode(const Push& push);
/// A push to many listeners is encoded once: each change, and then a push around them for each listener.
std::string EncodeChange(const CloudChange& change);
std::string EncodePush(int64_t listen, int64_t after, const std::vector<std::string_view>& encodedChanges);
ServerMessage DecodeServerMessage(std::string_view text);
/// The server's messages in one WebSocket message, each to decode on its own.
std::vector<std::string_view> MessagesIn(std::string_view text);
/// What goes between two messages sent as one: no JSON text holds it unescaped.
constexpr std::string_view MessageBreak = "\n";

/// The fields alone, as the server stores them; refuses what a document may not hold.
std::string EncodeFields(const CloudMap& fields);
CloudMap DecodeFields(std::string_view text);

std::string_view NameOf(Failure::Code code);

/// What a server that speaks the wire up to `newest` says to a `Hello` of a version that it does not speak, as every
/// server has said it.
std::string VersionRefusal(int64_t newest);
/// The newest version that a refused `Hello`'s failure names, if that is what it says.
std::optional<int64_t> VersionSpoken(const Failure& failure);

/// The user that a guest's device secret proves: "guest-" and the first 32 hex digits of the secret's SHA-256. The
/// server names the guest so, and the device names itself so in the documents that name a device.
std::string GuestUserOf(std::string_view secret);

}  // namespace dm::cloud::wire
