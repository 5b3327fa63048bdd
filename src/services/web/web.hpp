#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/ambient.hpp"
#include "base/task.hpp"

namespace dm {

/// Whether the text begins as an http or https address does.
inline bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

struct WebRequest {
    enum class Method { Get, Head };

    std::string url;
    Method method = Method::Get;
    /// How long the server may take to connect, or stay silent.
    int timeoutSeconds = 15;
    size_t maxBytes = 64 << 20;
    /// From 0 to 1, at most once a frame, while the size is known.
    std::function<void(float)> onProgress;
};

struct WebResponse {
    /// Empty on success. An error status counts as a failure.
    std::string error;
    /// 0 when no server answered.
    int status = 0;
    /// By their names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;

    bool Succeeded() const { return error.empty(); }
};

/// http and https only, redirections included.
class Web : public Ambient<Web> {
public:
    virtual ~Web() = default;

    /// The task never fails, and is never done within the call.
    virtual Task<WebResponse> Send(WebRequest request) = 0;
};

}  // namespace dm
