#pragma once

#include <string>
#include <thread>

#include <httplib.h>

namespace dm {

/// A web server on a free loopback port. Give it its routes before the first request.
class LoopbackServer : public httplib::Server {
public:
    LoopbackServer() : port_(bind_to_any_port("127.0.0.1")), thread_([this] { listen_after_bind(); }) {
        set_keep_alive_max_count(1);
        while (!is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() override { stop(); }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    int port_;
    std::jthread thread_;
};

}  // namespace dm
