#pragma once

#include <filesystem>
#include <optional>

#include <unistd.h>

#include "base/clock.hpp"
#include "services/cloud/server_address.hpp"
#include "support/cloud_server.hpp"
#include "support/meeting.hpp"
#include "support/two_devices.hpp"

namespace dm {

/// The cloud that a test's devices share, made before any of them, so that it comes first among a fixture's bases.
/// A server stamps trusted time with its own clock, so its devices start at the present.
class SharedCloud {
protected:
    explicit SharedCloud(Meeting meeting) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        if (meeting == Meeting::Server) server.emplace();
    }
    ~SharedCloud() { std::filesystem::remove_all(folder_); }

    std::optional<CloudPlace> Place() const {
        if (server) return *cloud::ServerAddress::Parse(server->Address());
        return folder_ / "cloud.db";
    }
    std::optional<DateTime> Start() const { return server ? Clock().TrueUtcNow() : DateTime::From(2026, 3, 2, 10); }

    /// Made before the server, and so gone after it.
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("dunmarrow-shared-" + std::to_string(getpid()));
    std::optional<CloudServer> server;
};

/// The same, after which the test goes on in two processes, one for each device, which take turns through `on`.
class SplitAfterSharedCloud : public SharedCloud {
protected:
    using SharedCloud::SharedCloud;

    /// The process of the second device ends here, before the cloud's end.
    TwoDevices on;
};

}  // namespace dm
