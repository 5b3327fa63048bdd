/*
 * Keeps one countdown for each armed service, which Arm sets and Take uses up call by call.
 */
#include "services/faults.hpp"

#include <algorithm>

namespace dm {

bool Faults::Arm(std::string_view service, int times, int after) {
    constexpr std::string_view Known[] = {"cloud.read", "cloud.write", "cloud.refusal", "sign_in", "purchase",
        "ad.load", "ad.show", "consent", "config", "web", "review", "update"};
    if (std::ranges::find(Known, service) == std::end(Known)) return false;
    // Replaces an earlier plan for the service rather than adding to it.
    plans_[std::string(service)] = {after, times};
    return true;
}

bool Faults::Take(std::string_view service) {
    const auto found = plans_.find(service);
    if (found == plans_.end()) return false;
    Plan& plan = found->second;
    // With `after` 2 and `times` 1, two calls pass, the third fails and later ones pass.
    if (plan.after > 0) {
        --plan.after;
        return false;
    }
    if (plan.times <= 0) return false;
    --plan.times;
    return true;
}

}  // namespace dm
