/*
 * Holds two plain event records whose numbers start at zero, each naming all its fields again in
 * DM_RECORD.
 */
#pragma once

#include <string>

#include "base/json.hpp"

namespace dm {

/// A player in an event's group.
struct EventGrpUser {
    std::string UserID;
    int ReachLevel = 0, StartLvl = 0, LvlGrp = 0, Score = 0, Rank = 0, LevelTime = 0;

    DM_RECORD(UserID, ReachLevel, StartLvl, LvlGrp, Score, Rank, LevelTime);
};

struct GrannyMissionEvent {
    int currentProgressCount = 0, currentIndex = 0;

    DM_RECORD(currentProgressCount, currentIndex);
};

}  // namespace dm
