#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace dm {

/// A TLS front on loopback, as a secure server is deployed: it takes TLS on a port of its own and passes the bytes
/// on to a plain server. Its certificate is made for 127.0.0.1 and signs itself.
class TlsFront {
public:
    /// Writes the certificate to `certificateFile`, for a client to trust or not.
    TlsFront(uint16_t serverPort, const std::filesystem::path& certificateFile);
    ~TlsFront();

    uint16_t Port() const;

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace dm
