/*
 * Parses the command line and does one of three jobs: posts an inbox message, writes one document,
 * or, with neither subcommand, serves games until a signal stops it. An inbox post is checked,
 * turned into the fields' JSON and handed to the same write that `put` uses, so both end in one
 * commit to the document store. Each job works on the database that the command line names, or
 * else on an embedded cluster in the data folder, which it owns for as long as it runs. Failures
 * after parsing travel as exceptions up to `main`, which prints them and returns 1.
 */
#include <csignal>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>
#include <boost/asio/signal_set.hpp>
#include <nlohmann/json.hpp>

#include "base/clock.hpp"
#include "base/json.hpp"
#include "base/log.hpp"
#include "base/strings.hpp"
#include "server/cluster.hpp"
#include "server/document_store.hpp"
#include "server/server.hpp"
#include "services/cloud/cloud_wire.hpp"
#include "services/cloud/document_rules.hpp"

namespace {

using namespace dm;
using namespace dm::server;

// An empty `database` selects the private cluster in `data`.
struct Where {
    std::string data, database;
};

/// Splits HOST:PORT, the host being in brackets when it is an IPv6 address.
std::pair<std::string, uint16_t> HostAndPort(const std::string& listen) {
    // The last colon divides the two, since an IPv6 host has colons of its own: "[::1]:8480" gives
    // the host "::1" and the port 8480.
    const size_t colon = listen.rfind(':');
    if (colon == std::string::npos) throw CLI::ValidationError("--listen", "takes HOST:PORT");
    std::string host = listen.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    // Kept as an int until its range is checked: cast at once, 65536 would wrap round to port 0.
    // Text that does not start with a number makes `stoi` throw.
    const int port = std::stoi(listen.substr(colon + 1));
    if (port < 0 || port > 65535) throw CLI::ValidationError("--listen", "takes a port from 0 to 65535");
    return {host, static_cast<uint16_t>(port)};
}

int Serve(const Where& where, const std::string& listen, int workers, int networkThreads, TimeSpan clockOffset,
    int wireVersion) {
    ServerOptions options;
    std::tie(options.host, options.port) = HostAndPort(listen);
    options.clockOffset = clockOffset;
    options.wireVersion = wireVersion;
    // Called before a cluster is made, so options refused here start no database.
    RequireServable(options);
    // Declared before the server, and so destroyed after it: the database outlives whatever uses
    // it.
    std::optional<EmbeddedCluster> cluster;
    options.database = where.database;
    if (options.database.empty()) options.database = cluster.emplace(where.data).Url();
    options.settings = Settings::Load(where.data);
    options.workers = workers;
    options.networkThreads = networkThreads;

    Server server(options);
    boost::asio::signal_set signals(server.Io(), SIGINT, SIGTERM);
    // Asked for before `Run`, on the server's own `Io`, so the handler runs as ordinary work there
    // and may log and call `Stop`. It waits for one signal only.
    signals.async_wait([&](boost::system::error_code, int) {
        LogInfo("Stopping");
        server.Stop();
    });
    // Puts back the brackets that `HostAndPort` took off, so that the port stays distinct from an
    // IPv6 host.
    const std::string host = options.host.find(':') != std::string::npos ? "[" + options.host + "]" : options.host;
    // The port comes from the server, not the options, because port 0 lets it pick one; `endl`
    // flushes the line before `Run` takes over the thread.
    std::cout << "listening on " << host << ":" << server.Port() << std::endl;
    server.Run();
    return 0;
}

/// The operator's write at `now`: replaces a document with fields in the wire's JSON, or deletes it for "null".
int Put(const Where& where, const std::string& path, const std::string& fields, DateTime now) {
    std::optional<EmbeddedCluster> cluster;
    const std::string url = where.database.empty() ? cluster.emplace(where.data).Url() : where.database;
    // A node that serves the folder goes on with its cluster, and hears the write from the log.
    if (cluster && cluster->WasRunning()) cluster->LeaveRunning();
    Postgres db(url);
    DocumentStore::CreateTables(db);
    const CloudDocument document(Split(path, "/"));
    // Ids alternate between collection and document: "RemoteConfig/Values" has two and names a
    // document, while three would name a collection.
    if (document.Path().size() % 2) throw std::invalid_argument("A document's path has an even number of ids: " + path);
    cloud::RequireValid(document.Path());
    CloudWrite write{CloudWrite::Kind::Delete, document};
    // Only the exact text "null" leaves the write a deletion; other text is decoded as fields, and
    // a failure there comes before the commit.
    if (fields != "null") write = {CloudWrite::Kind::Set, document, cloud::wire::DecodeFields(fields)};
    DocumentStore(db).Commit({write}, now);
    std::cout << (fields == "null" ? "deleted " : "wrote ") << path << std::endl;
    return 0;
}

/// A century either way.
constexpr int64_t MostClockOffset = int64_t{100} * 366 * 86400;

/// The kinds of reward that an inbox message may carry, by the numbers that the game stores.
constexpr std::pair<const char*, int> RewardKinds[] = {{"Hint", 1}, {"TimeFreeze", 2}, {"MagicWand", 3}, {"Coin", 4}};

/// A game reads of a message this many addressees and claimants: one past them would never see it.
constexpr size_t MostInboxAddressees = 10'000;

// The rewards are still KIND:AMOUNT texts here; `PostToInbox` checks them.
struct InboxPost {
    std::string text, version;
    std::vector<std::string> to, rewards;
};

/// The operator's message to players, or with "Android" or "IOS" first, the note of a version; named by the time of
/// its sending, as the game names the messages it reads.
int PostToInbox(const Where& where, const InboxPost& post, DateTime now) {
    if (post.to.size() > MostInboxAddressees)
        throw std::invalid_argument(
            fmt::format("A message names at most {} addressees, as many as a game reads; send the others another",
                MostInboxAddressees));
    const int64_t sent = now.ticks;
    // Made an array explicitly, so that a message without rewards stores [] and not null.
    Json rewards = Json::array();
    for (const std::string& reward : post.rewards) {
        const std::vector<std::string> parts = Split(reward, ":");
        const auto kind = std::ranges::find(RewardKinds, parts.front(), &std::pair<const char*, int>::first);
        // The amount stays 0 without exactly two parts, and `atoi` gives 0 for text without a
        // number, so "Coin" and "Coin:x" both fail the check below. "Coin:100" becomes kind 4 with
        // amount 100.
        const int amount = parts.size() == 2 ? std::atoi(parts[1].c_str()) : 0;
        if (parts.size() != 2 || kind == std::end(RewardKinds) || amount <= 0)
            throw std::invalid_argument("A reward is KIND:AMOUNT, of Hint, TimeFreeze, MagicWand or Coin: " + reward);
        rewards.push_back({{"SelectRewardType", kind->second}, {"Amount", amount}});
    }
    const Json fields = {{"messageSendTime", sent}, {"messageText", post.text}, {"messageRewardData", rewards},
        {"sendTo", post.to}, {"claimedBy", Json::array()}, {"version", post.version}};
    // The id is the same number as `messageSendTime`. The path has four ids, as `Put` requires of
    // a document.
    return Put(where, "FBLeaderBoard/LeaderBoard/Inbox/" + std::to_string(sent), fields.dump(), now);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("The cloud of Dunmarrow: games connect over WebSocket, and the documents are kept in PostgreSQL.");
    Where where;
    std::string listen = "127.0.0.1:8480";
    int workers = 32;
    // Required even with `--database`, since serving loads its settings from this folder.
    app.add_option("--data", where.data, "Folder of the settings, and of the private database cluster")->required();
    app.add_option("--database", where.database,
        "A PostgreSQL server (postgres://...) to keep the documents in, instead of the private cluster");
    app.add_option("--listen", listen, "HOST:PORT to serve games on; port 0 picks a free one")->capture_default_str();
    app.add_option("--workers", workers, "Database connections of this node")
        ->check(CLI::Range(1, 64))
        ->capture_default_str();
    int networkThreads = ServerOptions().networkThreads;
    app.add_option("--network-threads", networkThreads, "Threads that carry the games' connections, each with a shard")
        ->check(CLI::Range(1, 64))
        ->capture_default_str();
    // Wide enough for the bound: a century of seconds, 3,162,240,000, does not fit in 32 bits.
    int64_t clockOffset = 0;
    app.add_option("--clock-offset", clockOffset,
           "For tests: runs the clock this many seconds from the system's; a server takes it only on loopback")
        ->check(CLI::Range(-MostClockOffset, MostClockOffset));
    int wireVersion = cloud::wire::ProtocolVersion;
    app.add_option("--wire-version", wireVersion,
           "For tests: speaks the games' wire only up to this version, as an older server did")
        ->check(CLI::Range(1, cloud::wire::ProtocolVersion))
        ->capture_default_str();
    std::string path, fields;
    // `fallthrough` lets the app's options, such as `--data`, also follow the subcommand's name.
    CLI::App* put = app.add_subcommand("put", "Write a document as the operator, and stop")->fallthrough();
    put->add_option("path", path, "The document's path, as RemoteConfig/Values")->required();
    put->add_option("fields", fields, "Its fields as JSON, or null to delete it")->required();
    InboxPost post;
    CLI::App* inbox =
        app.add_subcommand("inbox", "Post a message to players' inboxes as the operator, and stop")->fallthrough();
    std::string to;
    inbox->add_option("--to", to, "Its addressees' ids, by commas, or Android or IOS first for a version's note")
        ->required();
    inbox->add_option("text", post.text, "What it says; \\n breaks a line")->required();
    // One value for each `--reward`, which may be repeated: otherwise the option, being a list,
    // would also swallow a message text that follows it.
    inbox->add_option("--reward", post.rewards, "KIND:AMOUNT, as Coin:100; each addressee claims them once")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    inbox->add_option("--version", post.version, "The version that a note announces");
    // Returns from `main` by itself on a parsing error or a request for help, so nothing below
    // runs then.
    CLI11_PARSE(app, argc, argv);
    const TimeSpan offset{clockOffset * TimeSpan::TicksPerSecond};
    try {
        // The operator's writes take the shifted time from here, while `Serve` is given the offset
        // to run its own clock by.
        const DateTime now = Clock().TrueUtcNow() + offset;
        if (inbox->parsed()) {
            post.to = Split(to, ",");
            return PostToInbox(where, post, now);
        }
        return put->parsed() ? Put(where, path, fields, now)
                             : Serve(where, listen, workers, networkThreads, offset, wireVersion);
    } catch (const std::exception& failure) {
        // Also reports a bad `--listen`, which is split only after parsing is over.
        std::cerr << "dunmarrow-cloud: " << failure.what() << std::endl;
        return 1;
    }
}
