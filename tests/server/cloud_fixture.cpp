/*
 * Builds a private cloud for each test: a scratch folder, a database cluster inside it, and a
 * server that runs on its own thread on a loopback port. The cluster must exist before the node,
 * whose constructor needs its address, and destruction goes the other way round.
 */
#include "server/cloud_fixture.hpp"

#include "server/secrets.hpp"

namespace dm::server {

ScratchFolder::ScratchFolder() {
    std::string pattern = "/tmp/dm-cloud-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No scratch folder");
    path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

TestNode::TestNode(std::string database, Settings settings, ServerOptions tuning) {
    tuning.database = std::move(database);
    tuning.settings = std::move(settings);
    tuning.host = "127.0.0.1";
    tuning.port = 0;
    tuning.workers = std::min(tuning.workers, 4);
    server_ = std::make_unique<Server>(tuning);
    port_ = server_->Port();
    thread_ = std::thread([this] { server_->Run(); });
}

TestNode::~TestNode() {
    server_->Stop();
    // Run uses the server, so the thread must end before server_ is destroyed.
    thread_.join();
}

CloudTest::CloudTest() : settings_{secrets::RandomHex(32), secrets::RandomHex(32)} {
    cluster_.emplace(scratch_.path, false);
    node_.emplace(Url(), settings_);
}

std::unique_ptr<TestGame> CloudTest::Guest(const std::string& secret, uint16_t port) {
    auto game = std::make_unique<TestGame>(port ? port : node_->Port());
    game->SignInGuest(secret);
    return game;
}

}  // namespace dm::server
