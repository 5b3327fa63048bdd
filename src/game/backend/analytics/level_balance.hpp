#pragma once

#include <array>

#include "base/json.hpp"
#include "game/backend/analytics/byte_brew_events.hpp"

namespace dm {

DM_ENUM(Qor_ByteBrewEventsType, Levelwin, LevelFail, LevelMovesBalance, LevelBalance, CurrencyBalance);

/// What happened in one level, in the detail that balancing it needs.
struct Qor_LevelProgressClass {
    /// Counted afresh on every attempt. Each is sent under its own name.
    struct Counters {
        int totalboosterused = 0, secondchanceused = 0, inapppurchased = 0, watchadcount = 0;
        int IN_boosters_total = 0, Out_boosters_total = 0, ExtraChanceCount = 0;
        int Out_rocket = 0, Out_bomb = 0, Out_multicolorbomb = 0, Play_rocket = 0, Play_bomb = 0,
            Play_multicolorbomb = 0;
        int IN_hammer = 0, IN_thunder = 0, IN_gun = 0, IN_magicwand = 0;
        DM_RECORD(totalboosterused, secondchanceused, inapppurchased, watchadcount, IN_boosters_total,
            Out_boosters_total, ExtraChanceCount, Out_rocket, Out_bomb, Out_multicolorbomb, Play_rocket, Play_bomb,
            Play_multicolorbomb, IN_hammer, IN_thunder, IN_gun, IN_magicwand);
    };
    struct Target {
        std::string name;
        int value = 0;
    };
    struct ExtraTry {
        bool used = false;
        int remainingMoves = 0;
        std::array<int, 4> targetRemaining{};
    };

    int Levelno = 0;
    std::string Leveltype = "A";
    int LevelStartAttempts = 0, secondchancecoinused = 0, InitialMoves = 0, RemainingMoves = 0;
    Counters counters;
    std::array<Target, 4> targets;
    std::array<ExtraTry, 3> tries;
    float TimeSpent = 0;
    bool IsLevelEnd = false;

    /// Counts an attempt, and clears what belongs to the last one.
    void ReStartLevel();
    /// Also for the latest extra try; ignored once the level has ended.
    void SetRemainingMoves(int moves);
    EventParameters ToDictionary(Qor_ByteBrewEventsType type) const;
};

/// Holds that record, and sends it as one of the five balance events.
class Qor_Zu_ByteBrewEvents : public Component {
public:
    static inline Ref<Qor_Zu_ByteBrewEvents> instance;

    Qor_LevelProgressClass levelProgress;
    double LevelTimeStart = 0;

    /// Real seconds since the level was last restarted.
    float LevelTimeEnd() const;
    void ByteBrewEvent(Qor_ByteBrewEventsType type) const;

    static std::string EventKeyString(Qor_ByteBrewEventsType type);
    static int GetLevelFailed(int level);
    static int GetLevelAttempt(int level);
    static void AddLevelFailed(int level);
    static void AddLevelAttempt(int level);

    void Awake() override;
};

}  // namespace dm
