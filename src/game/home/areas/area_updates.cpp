/*
 * Compares two tables of area versions: the one stored for this device, and the latest known,
 * which begins as the shipped table and gives way to the server's when that arrives. At the start
 * the stored table is loaded, or copied from the shipped one, and saved before the server is
 * asked. A finished download then gives the area the latest known version and saves the table.
 */
#include "game/home/areas/area_updates.hpp"

#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/home/areas/bundle_manager.hpp"
#include "services/web/web.hpp"

namespace dm {
namespace {

constexpr auto fileName = "buildareaversion", TableAsset = "Area Update Info Online";

// A missing area gives no value instead of 0, so a caller can tell an unknown area from one at
// version 0.
std::optional<int> VersionOf(const std::vector<AreaUpdateInfo>& table, int area) {
    const auto entry = std::ranges::find(table, area, &AreaUpdateInfo::areaNumber);
    return entry == table.end() ? std::nullopt : std::optional(entry->versionInfo);
}

}  // namespace

void Qor_AreaUpdateManager::Start() {
    if (!IsThisFeatureWorking) return;
    NewAreaDownloaded.Add(*this, &Qor_AreaUpdateManager::AreaDownloaded);
    // A change of user data writes the table in memory out again; it does not read one back.
    Qor_GameDelegates::onUserDataChaged.Add(*this, &Qor_AreaUpdateManager::SaveCurrentVersionStatusToPlayerPref);

    // A fresh installation has every area in the version that it shipped with.
    areaVersionData = FromJson<AreaVersionData>(SPrefs::GetString(Qor_DBKeys::currentAreaVersion))
                          .value_or(AreaVersionData{areaGameVersion.myAreaVersionInfo});
    SaveCurrentVersionStatusToPlayerPref();
    // Comes after the device's table is settled. A fresh installation must copy the shipped
    // versions, because with the server's it would seem to own updates that it never downloaded.
    if (!Qor_InternetConnection::IsInternetOff()) StartRoutine(LoadFromServer());
}

Routine Qor_AreaUpdateManager::LoadFromServer() {
    const std::string address = Qor_MyAssetBundleManager::AddressOf(fileName);
    if (address.empty()) co_return;
    const WebResponse response = co_await Web::Get().Send({.url = address});

    auto bundle = AssetBundle::FromBytes(response.body);
    // A body that is no bundle and a bundle without a readable table both end as no table, and the
    // shipped one then stays in use.
    const auto table = bundle ? FromJson<Qor_AreaCurrentGameVersion>(bundle->assets[TableAsset]) : std::nullopt;
    if (!table)
        co_return LogError("Error Downloading Asset version file, Error : {}",
            response.Succeeded() ? "DataProcessingError" : response.error);
    areaGameVersion = *table;
    Qor_DebugFile::DebugNormalMsg("Area update server data loaded");
}

bool Qor_AreaUpdateManager::IsAreaUpdateAvalible(int area) const {
    const auto own = VersionOf(areaVersionData.storedData, area),
               latest = VersionOf(areaGameVersion.myAreaVersionInfo, area);
    // The tests for a missing entry must come before the comparison, which reads both values.
    // Version 2 on the device against 3 is an update; 3 against 3 is not.
    return IsThisFeatureWorking && (!own || !latest || *own < *latest);
}

int Qor_AreaUpdateManager::LatestServerVersion(int area) const {
    return VersionOf(areaGameVersion.myAreaVersionInfo, area).value_or(0);
}

void Qor_AreaUpdateManager::AreaDownloaded(int area) {
    Qor_DebugFile::DebugNormalMsg(Format("Area Updated :  {0} , version {1}", area, LatestServerVersion(area)));
    UpdateAreaVersionLocal(area, LatestServerVersion(area));
    SaveCurrentVersionStatusToPlayerPref();
}

void Qor_AreaUpdateManager::UpdateAreaVersionLocal(int area, int version) {
    auto& stored = areaVersionData.storedData;
    if (const auto entry = std::ranges::find(stored, area, &AreaUpdateInfo::areaNumber); entry != stored.end())
        entry->versionInfo = version;
    else
        stored.push_back({area, version});
}

void Qor_AreaUpdateManager::SaveCurrentVersionStatusToPlayerPref() const {
    SPrefs::SetString(Qor_DBKeys::currentAreaVersion, ToJson(areaVersionData));
}

}  // namespace dm
