#include "services/analytics/local_analytics.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "base/clock.hpp"
#include "base/format.hpp"
#include "base/json.hpp"
#include "base/log.hpp"
#include "services/ads/consent_service.hpp"

namespace dm {

AnalyticsFile::AnalyticsFile(const std::filesystem::path& dataDir)
    : path_(dataDir / "analytics.jsonl"), outerHandler_(std::set_terminate(ReportCrash)) {}

AnalyticsFile::~AnalyticsFile() {
    std::set_terminate(outerHandler_);
}

void AnalyticsFile::Append(
    std::string_view service, const std::string& event, const CloudAnalytics::Parameters& parameters) {
    Json fields = Json::object();
    for (const auto& [name, value] : parameters) std::visit([&](const auto& held) { fields[name] = held; }, value);
    const Json report = {
        {"time", Clock::Get().UtcNow().UnixSeconds()}, {"service", service}, {"event", event}, {"parameters", fields}};
    const std::string line = report.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    // A report that cannot be written is lost, as one that cannot be sent would be.
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path_, error);
    if (!error && size + line.size() > MaxBytes)
        std::filesystem::rename(path_, path_.parent_path() / "analytics.old.jsonl", error);
    std::ofstream(path_, std::ios::app) << line;
}

void AnalyticsFile::ReportCrash() {
    const std::exception_ptr error = std::current_exception();
    Get().Append("crash", "terminate", {{"reason", error ? Describe(error) : "unknown"}});
    Get().outerHandler_();
    std::abort();
}

void LocalCloudAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    if (enabled_ && !refused_) AnalyticsFile::Get().Append("cloud", name, parameters);
}

void LocalProgressAnalytics::Progression(
    Progress status, const std::string& environment, const std::string& stage, float value) {
    constexpr const char* Names[] = {"Started", "Completed", "Failed"};
    Custom("progression", {{"status", Names[static_cast<int>(status)]}, {"environment", environment}, {"stage", stage},
                              {"value", ToText(value)}});
}

void LocalProgressAnalytics::Custom(const std::string& name, const Parameters& parameters) {
    // This service has no consent switch of its own: it reads the device's answer.
    const bool refused = ConsentService::Get().CanRequestAds() && !ConsentService::Get().IsGranted();
    if (initialized_ && !refused) AnalyticsFile::Get().Append("progress", name, {parameters.begin(), parameters.end()});
}

void LocalProgressAnalytics::TrackAd(
    const std::string& type, const std::string& placement, const std::string& unitId, const std::string& provider) {
    Custom("ad", {{"type", type}, {"placement", placement}, {"unit", unitId}, {"provider", provider}});
}

void LocalProgressAnalytics::TrackPurchase(const Purchase& purchase) {
    Custom("store_purchase",
        {{"store", purchase.store}, {"currency", purchase.currency}, {"amount", ToText(purchase.amount)},
            {"item", purchase.itemId}, {"category", purchase.category}});
}

}  // namespace dm
