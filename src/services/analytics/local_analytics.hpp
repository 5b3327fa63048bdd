#pragma once

#include <exception>
#include <filesystem>

#include "services/analytics/analytics.hpp"

namespace dm {

/// analytics.jsonl: a line {"time", "service", "event", "parameters"} for each report. A full file becomes
/// analytics.old.jsonl, in place of the one before. An exception that ends the program is its last line.
class AnalyticsFile : public Ambient<AnalyticsFile> {
public:
    static constexpr uintmax_t MaxBytes = 1 << 20;

    explicit AnalyticsFile(const std::filesystem::path& dataDir);
    ~AnalyticsFile();

    void Append(std::string_view service, const std::string& event, const CloudAnalytics::Parameters& parameters);

private:
    [[noreturn]] static void ReportCrash();

    std::filesystem::path path_;
    std::terminate_handler outerHandler_;
};

/// Writes lines of the service "cloud".
class LocalCloudAnalytics final : public CloudAnalytics {
public:
    void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    void SetConsent(const Consent& consent) override { refused_ = !consent.analyticsStorage; }
    void LogEvent(const std::string& name, const Parameters& parameters) override;

private:
    bool enabled_ = false, refused_ = false;
};

/// Writes lines of the service "progress". A purchase's receipt and signature are left out.
class LocalProgressAnalytics final : public ProgressAnalytics {
public:
    void Initialize() override { initialized_ = true; }
    void Progression(Progress status, const std::string& environment, const std::string& stage, float value) override;
    void Custom(const std::string& name, const Parameters& parameters) override;
    void TrackAd(const std::string& type, const std::string& placement, const std::string& unitId,
        const std::string& provider) override;
    void TrackPurchase(const Purchase& purchase) override;

private:
    bool initialized_ = false;
};

}  // namespace dm
