/*
 * Declares the scene component that other analytics classes reach through Instance, which they
 * test before use as it is empty until Awake. Its settings come in through the constructor as
 * Tuning, and category questions are passed on to the object inside them. Reports go out through
 * OnLogEvent, while those with empty bodies do nothing.
 */
#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "game/backend/analytics/byte_brew_events.hpp"
#include "game/backend/analytics/player_value.hpp"

namespace dm {

/// Reports the level at which the player buys or watches an ad, and at the quit the player's value category.
class Qor_GameAnalyticsManager : public Component {
public:
    struct Tuning {
        GamePlayerValueTypeDefinderClass gamePlayerValueTypeDefinderClass;
        std::vector<int> logEventAfterMinutes;
        ValueBucketList currencyValueBucketList, boostersValueBucketList, timeValueBucketList, failPercentageBucketList,
            movesBucketList;
        DoubleValueBucketList infiniteLifeBucketList;
        std::string valueDataToExtract;
        DM_RECORD(gamePlayerValueTypeDefinderClass, logEventAfterMinutes, currencyValueBucketList,
            boostersValueBucketList, timeValueBucketList, failPercentageBucketList, movesBucketList,
            infiniteLifeBucketList, valueDataToExtract);
    };

    static inline Ref<Qor_GameAnalyticsManager> Instance;

    // The parameter hides the member of the same name, so the move takes from the argument.
    explicit Qor_GameAnalyticsManager(Tuning tuning) : tuning(std::move(tuning)) {}

    Tuning tuning;
    /// The marks of `logEventAfterMinutes` that this run has reached.
    std::vector<int> loggedEventAfterMinutes;

    void OnLogEvent(const std::string& name) const;
    void LogEvent_InAppPurchase(int level) const;
    void LogEvent_WatchAd(int level) const;
    void LogEvent_GamePlayerValueTypeEvent() const;
    void CalculatePlayerTypeIndex() const { tuning.gamePlayerValueTypeDefinderClass.CalculatePlayerTypeIndex(); }
    // Replaces the time buckets alone with those read from valueDataToExtract; the old list is
    // lost.
    void ExtractValueData() { tuning.timeValueBucketList = ValueBucketList::Parse(tuning.valueDataToExtract); }
    static std::string GetFieldJoinString(const EventParameters& fields);

    // These reports are switched off.
    void LogEvent_ShotcutOpen(int /*command*/) const {}
    void LogEvent_ExitGame() const {}
    void LogEvent_WatchAD_ShopClose() const {}
    void LogEvent_WatchAD_ExtraHeart() const {}
    // Qor_ExceptionManager hands its report here, so its text stays only in errorString.
    void CrashnlyticException(const std::exception&) const {}

    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    // Sends what GetPlayerTypeIndex gives at this moment, without calling CalculatePlayerTypeIndex
    // first.
    void OnApplicationQuit() override { LogEvent_GamePlayerValueTypeEvent(); }

private:
    Routine CountMinutes();
};

}  // namespace dm
