#pragma once

#include <optional>

#include "engine/scene/component.hpp"
#include "game/backend/analytics/global_analytics_data.hpp"

namespace dm {

enum class AllEvent { BoosterHarvest, SantaMission };

/// Keeps the `GlobalAnalyticsData`. While the stored text cannot be read there is no record, and changes are
/// dropped rather than written over it.
class Qor_GlobalAnalyticsDataSetter : public Component {
public:
    static inline Ref<Qor_GlobalAnalyticsDataSetter> Instance;

    std::optional<GlobalAnalyticsData> globalAnalyticsData;

    /// Applies a feature's change and saves, if there is a setter with a record.
    static void Change(const std::function<void(GlobalAnalyticsData&)>& change);

    /// Reads the store anew.
    void InitAnalyticsData();
    void SaveAnalyticsData() const;

    static void OnCoinsUsed(int coins);
    static void OnBoosterUsed(RewardTypes booster);
    static void OnAdWatched();
    static void OnInAppPurchase();
    static void OnXmassPassPurchased();

    // The life of a collection event.
    static void CE_Start(AllEvent kind);
    static void CE_TaskStarted(AllEvent kind);
    static void CE_TaskCompleted(AllEvent kind, const Rewards& rewards);
    static void CE_Complete(AllEvent kind);

    void Awake() override;
    void Start() override;
};

}  // namespace dm
