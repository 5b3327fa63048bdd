#pragma once

#include <optional>
#include <vector>

#include "base/event.hpp"
#include "base/json.hpp"
#include "engine/scene/component.hpp"

namespace dm {

struct AreaUpdateInfo {
    int areaNumber = 0, versionInfo = 0;
    DM_RECORD(areaNumber, versionInfo);
};

/// The versions on the device.
struct AreaVersionData {
    std::vector<AreaUpdateInfo> storedData;
    DM_RECORD(storedData);
};

/// The latest versions: one table ships with the game, and the asset server may have a newer.
struct Qor_AreaCurrentGameVersion {
    std::vector<AreaUpdateInfo> myAreaVersionInfo;
    DM_RECORD(myAreaVersionInfo);
};

/// Knows whether the asset server has issued an area again. It lasts for the whole run.
class Qor_AreaUpdateManager : public Component {
public:
    static inline Ref<Qor_AreaUpdateManager> instance;
    /// With the area's number.
    static inline Event<int> NewAreaDownloaded;

    /// While false, nothing is stored or fetched, and no area has an update.
    bool IsThisFeatureWorking = true;
    Qor_AreaCurrentGameVersion areaGameVersion;

    /// Also when either table lacks the area.
    bool IsAreaUpdateAvalible(int area) const;
    /// 0 when the table lacks it.
    int LatestServerVersion(int area) const;
    /// In the area's place on the list, or at its end. Not saved.
    void UpdateAreaVersionLocal(int area, int version);

    void Awake() override { instance = this; }
    void Start() override;

private:
    void AreaDownloaded(int area);
    void SaveCurrentVersionStatusToPlayerPref() const;
    Routine LoadFromServer();

    AreaVersionData areaVersionData;
};

}  // namespace dm
