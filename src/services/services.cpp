#include "services/services.hpp"

#include "services/ads/local_ad_network.hpp"
#include "services/ads/local_consent_service.hpp"
#include "services/analytics/local_analytics.hpp"
#include "services/billing/local_billing.hpp"
#include "services/cloud/local_cloud_database.hpp"
#include "services/config/local_remote_config.hpp"
#include "services/device/launcher.hpp"
#include "services/device/notifications.hpp"
#include "services/faults.hpp"
#include "services/settings.hpp"
#include "services/sign_in/local_sign_in_service.hpp"
#include "services/web/curl_web.hpp"

namespace dm {

struct Services::Parts {
    Parts(const DeviceOptions& options, const std::filesystem::path& cloudFile)
        : settings(options.dataDir), device(options), cloud(cloudFile), analyticsFile(options.dataDir) {}

    Faults faults;
    Settings settings;
    Device device;
    LocalCloudDatabase cloud;
    LocalRemoteConfig remoteConfig;
    Notifications notifications;
    Launcher launcher;
    AnalyticsFile analyticsFile;
    LocalCloudAnalytics cloudAnalytics;
    LocalProgressAnalytics progressAnalytics;
    LocalConsentService consent;
    LocalAdNetwork ads;
    LocalBilling billing;
    LocalSignInService signIn;
    CurlWeb web;
};

Services::Services(const DeviceOptions& device, const std::filesystem::path& cloudFile)
    : parts_(std::make_unique<Parts>(device, cloudFile)) {}

Services::~Services() = default;

void Services::Update() {
    parts_->cloud.Update();
    parts_->notifications.Update();
    parts_->billing.Update();
    parts_->web.Update();
}

}  // namespace dm
