// Feeds arbitrary bytes to the server's reading of a game's requests, as a hostile game would send them.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "server/rules.hpp"
#include "services/cloud/cloud_wire.hpp"

namespace dm {
namespace {

namespace wire = cloud::wire;

void Check(bool holds) {
    if (!holds) std::abort();
}

/// What decodes must encode to a text that decodes the same way, and pass through the server's first checks.
void ReadAsRequest(std::string_view bytes) {
    wire::Request request;
    try {
        request = wire::DecodeRequest(bytes);
    } catch (const wire::WireError&) {
        return;
    }
    const std::string again = wire::Encode(request);
    Check(wire::Encode(wire::DecodeRequest(again)) == again);
    if (const auto* commit = std::get_if<wire::Commit>(&request.body)) {
        try {
            server::rules::CheckBatch({"guest-fuzz", "guest-fuzz"}, commit->writes);
            server::rules::IsChatLike(commit->writes);
        } catch (const std::exception&) {
        }
    }
}

void ReadAsFields(std::string_view bytes) {
    try {
        const CloudMap fields = wire::DecodeFields(bytes);
        Check(wire::DecodeFields(wire::EncodeFields(fields)) == fields);
    } catch (const wire::WireError&) {
    }
}

}  // namespace
}  // namespace dm

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    dm::ReadAsRequest(bytes);
    dm::ReadAsFields(bytes);
    return 0;
}
