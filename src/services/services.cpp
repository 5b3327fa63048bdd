/*
 * Builds the local services as one block and drives them around each engine step. The `CloudPlace`
 * decides between a file database and a server database, and the sign-in service follows from that
 * choice. `Update` gives the services that need it their turn, and `AfterSave` lets go of what the
 * server database held back.
 */
#include "services/services.hpp"

#include "services/ads/local_ad_network.hpp"
#include "services/ads/local_consent_service.hpp"
#include "services/analytics/local_analytics.hpp"
#include "services/billing/local_billing.hpp"
#include "services/cloud/local_cloud_database.hpp"
#include "services/cloud/remote_cloud_database.hpp"
#include "services/config/local_remote_config.hpp"
#include "services/device/launcher.hpp"
#include "services/device/notifications.hpp"
#include "services/faults.hpp"
#include "services/settings.hpp"
#include "services/sign_in/local_sign_in_service.hpp"
#include "services/sign_in/server_sign_in_service.hpp"
#include "services/web/curl_web.hpp"

namespace dm {
namespace {

template <class Database>
std::unique_ptr<Database> CloudOn(const CloudPlace& place, const std::filesystem::path& dataDir) {
    // The two constructors take different arguments, so each instantiation must compile its own
    // branch alone. A place of the other kind gives null, so asking for both types yields at most
    // one database.
    if constexpr (std::is_same_v<Database, LocalCloudDatabase>) {
        if (const auto* file = std::get_if<std::filesystem::path>(&place)) return std::make_unique<Database>(*file);
    } else {
        if (const auto* server = std::get_if<cloud::ServerAddress>(&place))
            return std::make_unique<Database>(*server, dataDir);
    }
    return nullptr;
}

/// On a server, its accounts are the sign-in providers' stand-ins.
std::unique_ptr<SignInService> SignInFor(RemoteCloudDatabase* server) {
    if (server) return std::make_unique<ServerSignInService>(*server);
    return std::make_unique<LocalSignInService>();
}

}  // namespace

struct Services::Parts {
    // Members are built in the order of their declaration, not of this list, and destroyed in
    // reverse. `serverCloud` has to stay declared above `signIn`, which is made from its pointer
    // and may keep a reference to it.
    Parts(const DeviceOptions& options, const CloudPlace& cloud)
        : settings(options.dataDir),
          device(options),
          fileCloud(CloudOn<LocalCloudDatabase>(cloud, options.dataDir)),
          serverCloud(CloudOn<RemoteCloudDatabase>(cloud, options.dataDir)),
          analyticsFile(options.dataDir),
          signIn(SignInFor(serverCloud.get())) {}

    Faults faults;
    Settings settings;
    Device device;
    /// One of the two.
    std::unique_ptr<LocalCloudDatabase> fileCloud;
    std::unique_ptr<RemoteCloudDatabase> serverCloud;
    LocalRemoteConfig remoteConfig;
    Notifications notifications;
    Launcher launcher;
    AnalyticsFile analyticsFile;
    LocalCloudAnalytics cloudAnalytics;
    LocalProgressAnalytics progressAnalytics;
    LocalConsentService consent;
    LocalAdNetwork ads;
    LocalBilling billing;
    std::unique_ptr<SignInService> signIn;
    CurlWeb web;
};

Services::Services(const DeviceOptions& device, const CloudPlace& cloud)
    : parts_(std::make_unique<Parts>(device, cloud)) {}

Services::~Services() = default;

void Services::Update() {
    // A database that the place did not select is null.
    if (parts_->fileCloud) parts_->fileCloud->Update();
    if (parts_->serverCloud) parts_->serverCloud->Update();
    parts_->notifications.Update();
    parts_->billing.Update();
    parts_->web.Update();
}

void Services::AfterSave() {
    if (parts_->serverCloud) parts_->serverCloud->Release();
}

}  // namespace dm
