#pragma once

#include <memory>
#include <vector>

#include "services/web/web.hpp"

namespace dm {

/// Moves its transfers on once a frame, without blocking.
class CurlWeb final : public Web, public Object {
public:
    CurlWeb();
    ~CurlWeb() override;

    Task<WebResponse> Send(WebRequest request) override;
    void Update();

private:
    class Transfer;

    void* multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace dm
