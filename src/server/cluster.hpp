#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dm::server {

/// A private PostgreSQL cluster in a folder of the server's, made at its first start. It listens on a Unix socket
/// inside its own folder and on no network. PostgreSQL will not run as root, so a root process runs it as `nobody`.
/// A cluster that is already running there, left by a server that was killed, is taken over as it is.
class EmbeddedCluster {
public:
    /// Throws, with the end of PostgreSQL's log, when it cannot be made or started. A cluster made without
    /// `syncWhenMade` may be lost whole if the machine fails just then: for scratch clusters.
    explicit EmbeddedCluster(const std::filesystem::path& folder, bool syncWhenMade = true);
    EmbeddedCluster(const EmbeddedCluster&) = delete;
    ~EmbeddedCluster();

    /// The connection string of its database.
    const std::string& Url() const { return url_; }

    void Start();
    /// Stops it at once; the clients are cut off.
    void Stop();
    /// Whether it was running already, for a server of its own, when this took it over.
    bool WasRunning() const { return wasRunning_; }
    /// Leaves it running when this ends.
    void LeaveRunning() { running_ = false; }

private:
    /// Runs a program of PostgreSQL's, as the cluster's user, with its output in the log.
    bool Run(const std::filesystem::path& program, const std::vector<std::string>& arguments);

    std::filesystem::path folder_, data_, log_;
    std::string url_;
    bool running_ = false, wasRunning_ = false;
};

}  // namespace dm::server
