#pragma once

#include <memory>
#include <optional>

#include "game/events/framework/bots/bots.hpp"
#include "game/events/framework/online_event.hpp"
#include "game/events/framework/timers/base_timer.hpp"
#include "game/events/team/vuru_davura/duel_data.hpp"

namespace dm {

class Qor_EventResourceLoader;

DM_ENUM(ZivevozorEdoruEventMatchState, NONE, READY_TO_START_MATCH, MATCH_ONGOING, MATCH_COMPLETED);

/// The player's match record of one interval of the event, kept in the cloud record. Ticks are the game clock's.
struct Qor_MeowBattleClasses {
    int64_t EventStartDate = 0;
    /// 0 while no match has started.
    int64_t MatchStartDate = 0;
    int TotalScore = 0;
    std::string Current_UserId;
    int CurrentScore = 0;
    /// Empty for a bot.
    std::string Opponent_UserId;
    int OpponentStartScore = 0;
    int StartedMatchNumber = 0;
    std::string botName;
    int botProfilePic = 0, botProfileFrame = 0;
    float botScoreIncreasePerMinute = 0;
    int botIndex = 0, botRandomSeed = 0;
    DM_RECORD(EventStartDate, MatchStartDate, TotalScore, Current_UserId, CurrentScore, Opponent_UserId,
        OpponentStartScore, StartedMatchNumber, botName, botProfilePic, botProfileFrame, botScoreIncreasePerMinute,
        botIndex, botRandomSeed);
};

/// Picks a kind of bot by the player's score: the first map whose bounds hold it strictly.
struct ZivevozorEdoruScoreBotTypeMap {
    Vec2 avgScore{};
    std::vector<BotType> botTypesToReturn;
    DM_RECORD(avgScore, botTypesToReturn);

    bool IsInRange(float score) const { return avgScore.x < score && score < avgScore.y; }
    int GetBotType() const;
};
struct ZivevozorEdoruBotSelectorCriteria : BaseBotSelectorCriteria {
    std::vector<ZivevozorEdoruScoreBotTypeMap> zivevozorEdoruScoreBotTypeMaps;
    int SelectBot(float score) override;
};

namespace Qor_MeowBattleStaticClass {
constexpr auto _30MinTimer = "_30MinTimer";
std::string ConvertToJson(const Qor_MeowBattleClasses& record);
/// None for text that is no such record; a player may have written anything there.
std::optional<Qor_MeowBattleClasses> GetZivevozorEdoruPrefs_FromJson(std::string_view json);
/// Of the record in `data`, when it belongs to the interval that starts at `myEventStartDate`; else 0.
int GetTotalScore(std::string_view data, int64_t myEventStartDate);
}  // namespace Qor_MeowBattleStaticClass

/// Vuru Davura in the event framework: it keeps the interval's match record in the player's cloud record, and the
/// match state that the tutorial reads. The duel itself is `Qor_MeowBattleController`'s.
class Qor_MeowBattleEvent : public Qor_OnlineEvent, public Qor_IAPIHandlerPlayerDataDependentEvent {
public:
    explicit Qor_MeowBattleEvent(Qor_MeowBattle_Scriptable data) : zivevozorEdoru_Scriptable(std::move(data)) {}

    static Ref<Qor_MeowBattleEvent> Get();

    /// The current interval, copied in by the start check.
    DateTime eventStartDateTime, eventEndDateTime;
    const Qor_MeowBattle_Scriptable zivevozorEdoru_Scriptable;
    ZivevozorEdoruEventMatchState zivevozorEdoruEventMatchState = ZivevozorEdoruEventMatchState::NONE;
    std::optional<Qor_ZivevozorEdoruBot> zivevozorEdoruBot;
    ZivevozorEdoruBotSelectorCriteria zivevozorEdoruBotSelectorCriteria;
    std::unique_ptr<Qor_BaseTimer> zivevozorEdoruMatchTimer;
    Ref<Qor_EventResourceLoader> eventResourceLoader;
    /// For testers.
    int _TstMinutes = 0, _TstMatchIndex = 0;
    std::optional<Qor_MeowBattleClasses> zivevozorEdoruPrefsPlayerPrefs;

    void InitializeBasicEvent() override;
    Qor_EventsNames GetMyName() const override { return Qor_EventsNames::Qor_MeowBattleEvent; }
    void CollectEventRewards() override {}
    void OnLevelWin() {}
    bool IsEventRunning() override;
    bool CanCollectProgress() override;
    std::optional<EventStateData> GetEventStateData(int addedProgress) override;
    void OnPlayerDataParseComplete() override;

    bool WasMatchOnGoing() const;
    void UpdateEvent();
    void AddMyScore(int score);
    void SaveData();
    void ClearData();
    int EventMatchIndex() const;
    int EventMatchIndex_Data() const;
    int GetRewardIndex() const;
    int GetMinuteIndex() const;
    int GetMatchDurationInMinutes() const;
    bool IsMatchOngoingOrCompleted() const;

    // For testers.
    void AddMinutes();
    void SetMatchIndex();
    void CheatUpdateEventEndTime();

private:
    void UpdateZivevozorEdoruEventMatchTimer();
    void OnEventMatchTimerFinished();
    void InitializeNewZivevozorEdoruBot();
    TimeSpan MatchElapsed() const;
};

}  // namespace dm
