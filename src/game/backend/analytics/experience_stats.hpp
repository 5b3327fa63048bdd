#pragma once

#include <vector>

#include "base/date_time.hpp"
#include "base/json.hpp"
#include "engine/scene/component.hpp"

namespace dm {

struct PlayerLevelStatsData {
    int spiralsCreatedInLevel = 0;
    float levelPlayTimeInSeconds = 0, springSeasonSpiralScore = 0;
    int bombsCreatedInLevel = 0;
    bool isWin = false;
    DM_RECORD(spiralsCreatedInLevel, levelPlayTimeInSeconds, springSeasonSpiralScore, bombsCreatedInLevel, isWin);
};

struct PlayerLevelExperienceData {
    /// The latest results, oldest first.
    std::vector<PlayerLevelStatsData> playerLevelStatsDatas;
    int numberOfConsecutiveAttendDays = 0, numberOfInAppPurchased = 0;
    /// In ticks; 0 before the first day.
    int64_t lastOpenedUniqueDayDateTime = 0;
    DM_RECORD(
        playerLevelStatsDatas, numberOfConsecutiveAttendDays, numberOfInAppPurchased, lastOpenedUniqueDayDateTime);

    /// Not a number while there are no results.
    template <class T>
    float Average(T PlayerLevelStatsData::* field) const {
        float sum = 0;
        for (const PlayerLevelStatsData& result : playerLevelStatsDatas) sum += result.*field;
        return sum / playerLevelStatsDatas.size();
    }
};

struct PlayerLevelSessionData {
    int numberOfAdsWatched = 0, SessonRunTimeInMinutes = 0;
};

/// Keeps the figures that decide the player's value category, and the results of the latest levels.
class Qor_PlayerExperienceLevelStatsDataCollector : public Component {
public:
    static constexpr size_t collectDataForLevels = 10;
    static inline Ref<Qor_PlayerExperienceLevelStatsDataCollector> Instance;

    PlayerLevelExperienceData playerLevelExperienceData;
    PlayerLevelSessionData playerLevelSessionData;
    /// For testers: moves the time of the attendance check.
    int addMinutesTST = 0;

    void OnLevelStart();
    void OnAddDataOnLevelOver(bool won);
    void AddPlayerExperienceData(const PlayerLevelStatsData& result);
    void OnIAPPurchased();
    void OnAdsWatched();
    void AddInGameplayMinutes(int minutes) { playerLevelSessionData.SessonRunTimeInMinutes += minutes; }
    /// A day is 24 to 48 hours after the last one that was counted, whatever the calendar says.
    void CheckForConsecutiveAttendDays();
    bool IsEnoughData() const { return !playerLevelExperienceData.playerLevelStatsDatas.empty(); }
    void ResetData();
    void DebugData() const;

    void Awake() override;
    void Start() override;

private:
    void LoadPlayerExperienceData();
    void SavePlayerExperienceData() const;
    Routine CountMinutes();

    DateTime levelStartDateTime;
    RoutineHandle minutes_;
};

}  // namespace dm
