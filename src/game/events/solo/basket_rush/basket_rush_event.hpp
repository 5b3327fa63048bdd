#pragma once

#include "base/event.hpp"
#include "game/events/framework/basic_event.hpp"
#include "game/events/solo/basket_rush/basket_rush_data.hpp"

namespace dm {

enum class SantaFortuneEventState { NOT_ACTIVE, ACTIVE_PROGRESS_COLLECTION_PERIOD, ACTIVE_REWARD_COLLECTION_PERIOD };

/// Rovaza Zize: each difference found in a won level is a basket, and baskets earn a row of chests, in order. The
/// player joins by coming home while the week's window is open.
class Qor_BasketRushEvent : public Qor_IBasicEvent, public Qor_ILevelWinDependentEvent, public ILevelProgressFetcher {
public:
    static constexpr auto ScheduleKey = "Magic Deze Dadi", EndDateKey = "ZozadIvazariEndDate";
    static constexpr int UnlockLevel = 5;

    static inline Ref<Qor_BasketRushEvent> instance;
    static inline Event<> onSantaFortuneEventRewardsClaimed, onSantaFortuneEventStateChanged;

    explicit Qor_BasketRushEvent(Qor_BasketRushData data) : santaFortuneData(std::move(data)) {}

    const Qor_BasketRushData santaFortuneData;
    /// The baskets that have yet to fly into the home button.
    int LastAddedProgress = 0;

    void InitializeBasicEvent() override;
    Qor_EventsNames GetMyName() const override { return Qor_EventsNames::santaFortune; }
    bool IsEventRunning() override;
    bool CanCollectProgress() override;
    /// Records the next chest as opened, if it is earned. The caller pays it.
    void CollectEventRewards() override;
    std::optional<EventStateData> GetEventStateData(int addedProgress) override;
    void OnLevelWin() override;
    int FetchEventProgress() override;

    /// Whether the window in which the player joined has closed.
    static bool IsEventAlreadyEnded();
    /// Both are `DateTime()` without a participation.
    DateTime GetEventStartDateTime() const;
    DateTime GetEventEndDateTime() const;

    /// Whether a chest is still closed.
    bool CanProgress() const { return OpenedChests() < ChestCount(); }
    bool AreRewardsClaimed() const { return !CanProgress(); }
    bool CanCollectAnyAvalibleReward() const;
    /// The baskets towards the first closed chest.
    int GetActualCountableProgress() const;
    Qor_BasketRushUISetData GetSantasFortuneUISetData() const;

    bool IsEventParticipationPopUpShowed() const { return !record_ || !record_->isEventNewParticipated; }
    void OnParticipationPopUpShowed();
    /// Only while the player has yet to be told that the collecting ended with chests left.
    std::optional<Qor_BasketRushEventEndData> GetSantasFortuneEventEndData() const;
    void OnEventEndInitialized();

    // For testers
    void AddProgressOnly(int baskets);
    void ClearProgress();

    void Awake() override;

private:
    static bool IsWindowOpen();
    int ChestCount() const { return static_cast<int>(santaFortuneData.santaFortuneTargetDatas.size()); }
    int OpenedChests() const;
    SantaFortuneEventState State() const;
    void LoadData();
    void Join(const Qor_WeekMonthlyEventTimer& weekTimer);
    void SavePrefs() const;

    std::optional<Qor_BasketRushEventPlayerData> record_;
};

}  // namespace dm
