#pragma once

#include <string>
#include <string_view>

#include "base/enum_names.hpp"
#include "engine/scene/component.hpp"
#include "services/analytics/analytics.hpp"

namespace dm {

// The names of these are sent as they are spelled.
DM_ENUM(AdType, RewardedVideo, Interstitial, Banner, AppOpen);
DM_ENUM(AdResultType, AdLoaded, AdFailedToLoad, AdFailedShow, AdClick, AdShow, AdRequest, ShowFailed, AdButtonClick,
    AdRewardReceived, AdClosed, AdPaid);
DM_ENUM(AdProvider, Admob, IronSource);
/// An ad's format as the second analytics service names it.
DM_ENUM(AdPlacementType, Interstitial, Reward, Banner, AppOpen);

AdPlacementType PlacementTypeOf(AdType type);

using EventParameters = ProgressAnalytics::Parameters;

/// The parameters of one step in an ad's life.
struct ByteBrewWatchAds {
    AdPlacementType AdType;
    AdResultType AdResult;
    std::string AdButton;

    EventParameters ToDictionary() const;
};

/// Starts the second analytics service, and keeps from it all but the ad tracking of the editor and of staff devices.
class Qor_ByteBrewHandler : public Component {
public:
    static inline Ref<Qor_ByteBrewHandler> instance;

    void ByteBrewProgressionEvent(
        ProgressAnalytics::Progress status, const std::string& environment, const std::string& stage, float value = 1);
    void ByteBrewCustomEventWithParameters(const std::string& name, const EventParameters& parameters);
    void WatchAdTrackEvent(
        AdPlacementType type, const std::string& placement, const std::string& unitId, AdProvider provider);
    void ByteBrewInAppTrakingEvent(const ProgressAnalytics::Purchase& purchase);

    void Awake() override;

private:
    bool Reports() const;

    bool isStaffDevice = false;
};

/// These do nothing while there is no handler.
namespace Qor_ByteBrewEvents {

constexpr auto LevelType = "A";

/// `kind` is "Start", "Complete" or "Fail".
void ProgressionEvent(std::string_view kind, int level);
/// These two take any kind that holds one of those words; a task cannot fail.
void ProgressionTaskEvent(std::string_view kind, int task);
void ProgressionTileMatchLevelEvent(std::string_view kind, int level);

void CustomEvent(const std::string& name, const EventParameters& parameters);
inline void StartLevel(const EventParameters& parameters) {
    CustomEvent("StartLevel", parameters);
}
inline void WinEvent(const EventParameters& parameters) {
    CustomEvent("LevelWin", parameters);
}
inline void FailEvent(const EventParameters& parameters) {
    CustomEvent("LevelFail", parameters);
}
inline void StuckEvent(const EventParameters& parameters) {
    CustomEvent("LevelStuck", parameters);
}
inline void LevelIssueEvent(const EventParameters& parameters) {
    CustomEvent("IssueLevel", parameters);
}
inline void TaskEvent(const EventParameters& parameters) {
    CustomEvent("Task", parameters);
}
inline void WatchAdEvent(const EventParameters& parameters) {
    CustomEvent("WatchAds", parameters);
}
void WatchAdTrackEvent(
    AdPlacementType type, const std::string& placement, const std::string& unitId, AdProvider provider);

// These two reports are switched off.
inline void SessionEvent(const EventParameters&) {}
inline void NotEnoughMemory(const EventParameters&) {}

}  // namespace Qor_ByteBrewEvents
}  // namespace dm
