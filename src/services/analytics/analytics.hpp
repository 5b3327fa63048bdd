#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/ambient.hpp"

namespace dm {

/// The first analytics service, that of the cloud suite. It collects nothing until it is switched on.
class CloudAnalytics : public Ambient<CloudAnalytics> {
public:
    using Parameters = std::vector<std::pair<std::string, std::variant<std::string, int64_t>>>;

    struct Consent {
        bool adStorage = false, adPersonalization = false, adUserData = false, analyticsStorage = false;
    };

    virtual ~CloudAnalytics() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// A consent without `analyticsStorage` stops the collection.
    virtual void SetConsent(const Consent& consent) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters = {}) = 0;
};

/// The second analytics service, for level progress and ads. It drops what it is given before `Initialize`.
class ProgressAnalytics : public Ambient<ProgressAnalytics> {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    enum class Progress { Started, Completed, Failed };

    struct Purchase {
        std::string store, currency;
        float amount = 0;
        std::string itemId, category, receipt, signature;
    };

    virtual ~ProgressAnalytics() = default;

    virtual void Initialize() = 0;
    virtual void Progression(
        Progress status, const std::string& environment, const std::string& stage, float value) = 0;
    virtual void Custom(const std::string& name, const Parameters& parameters) = 0;
    virtual void TrackAd(const std::string& type, const std::string& placement, const std::string& unitId,
        const std::string& provider) = 0;
    virtual void TrackPurchase(const Purchase& purchase) = 0;
};

}  // namespace dm
