#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/date_time.hpp"
#include "services/cloud/cloud_references.hpp"

namespace dm {

/// A `dunmarrow-cloud` found beside this program, on loopback, with its folder under /tmp. Its first start picks a
/// free port, which it keeps when started again. Without `database`, it runs its own PostgreSQL cluster in its
/// folder, which stays up when the server is killed and which the next start takes over.
class CloudServer {
public:
    explicit CloudServer(std::string database = {});
    /// Its clock, and the games' that play on it, run from `start` on, through restarts.
    explicit CloudServer(DateTime start, std::string database = {});
    /// One that speaks the games' wire only up to `version`, as an older server did.
    static std::unique_ptr<CloudServer> SpeakingWire(int version);
    CloudServer(const CloudServer&) = delete;
    /// Stops it, and its cluster with it.
    ~CloudServer();

    /// `ws://HOST:PORT`, for the games' `--cloud`.
    std::string Address() const;
    int Port() const { return port_; }
    /// For another node's `database`: the cluster of this one.
    std::string ClusterUrl() const;
    /// A game's options to play on this server. The server stamps trusted time with its own clock, so the game
    /// starts at its time.
    std::vector<std::string> GameOptions() const;
    /// The server's present.
    DateTime Now() const;

    void Start();
    /// As an operator stops it: it finishes what it is doing and stops its cluster.
    void Stop();
    /// At once, with no chance to finish anything.
    void Kill();
    /// Stops it, and starts it again on its documents with its clock at `now`, for a test that would otherwise wait
    /// for a time to come. A game follows it when it starts again, as its own clock is set then.
    void MoveClockTo(DateTime now);
    /// Restarts the cluster under the running server, which loses its connections.
    void RestartCluster();
    /// The operator writes the documents, each replaced by its fields, with the server's own tool; the running server
    /// hears them as it hears any write.
    void Put(const std::vector<CloudWrite>& writes) const;
    /// What the operator's tools on a device are given.
    std::string OperatorToken() const;
    /// How the server's process ended where it was not as asked, each with the end of its log: a stop that did not
    /// end cleanly, or an end that came before the stop or the kill. Empty while there is none.
    const std::string& Faults() const { return faults_; }

private:
    CloudServer(std::string database, int64_t clockOffsetSeconds, int wireVersion = 0);
    /// The program, with what each of its starts takes.
    std::vector<std::string> Tool() const;

    /// Notes an end of the process that its stop, or with `killed` its kill, did not ask for.
    void Ended(int status, bool killed);

    std::string database_, faults_;
    std::filesystem::path folder_;
    int pid_ = 0, port_ = 0;
    int64_t clockOffsetSeconds_ = 0;
    /// None for the wire's own.
    int wireVersion_ = 0;
};

}  // namespace dm
