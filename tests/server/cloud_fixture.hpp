#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "server/cluster.hpp"
#include "server/server.hpp"
#include "support/error_watch.hpp"
#include "support/wire_client.hpp"

namespace dm::server {

/// A folder of its own under /tmp, removed at the end.
struct ScratchFolder {
    ScratchFolder();
    ~ScratchFolder();

    std::filesystem::path path;
};

/// A node of the cloud in this process, on a thread of its own, on loopback.
class TestNode {
public:
    TestNode(std::string database, Settings settings, ServerOptions tuning = {});
    ~TestNode();

    uint16_t Port() const { return port_; }

private:
    std::unique_ptr<Server> server_;
    uint16_t port_ = 0;
    std::thread thread_;
};

/// A private cluster, a node on it, and its settings, for each test.
class CloudTest : public testing::Test, public ErrorWatch {
protected:
    CloudTest();

    const std::string& Url() const { return cluster_->Url(); }
    std::unique_ptr<TestGame> Guest(const std::string& secret, uint16_t port = 0);

    ScratchFolder scratch_;
    Settings settings_;
    std::optional<EmbeddedCluster> cluster_;
    std::optional<TestNode> node_;
};

}  // namespace dm::server
