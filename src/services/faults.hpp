#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/ambient.hpp"

namespace dm {

/// Makes calls of a service fail on request, so that tests can walk the paths that a phone walks on a bad day.
class Faults : public Ambient<Faults> {
public:
    /// Lets `after` calls through, then fails the next `times`. False for a name that is not one of "cloud.read",
    /// "cloud.write", "cloud.refusal", "sign_in", "purchase", "ad.load", "ad.show", "consent", "config", "web",
    /// "review" and "update". A "cloud.write" fails as an answer that never came; a "cloud.refusal" is the cloud's
    /// answer that it wrote nothing.
    bool Arm(std::string_view service, int times = 1, int after = 0);
    /// Asked by a service once for each call: whether this one fails.
    bool Take(std::string_view service);

private:
    struct Plan {
        int after = 0, times = 0;
    };

    std::map<std::string, Plan, std::less<>> plans_;
};

}  // namespace dm
