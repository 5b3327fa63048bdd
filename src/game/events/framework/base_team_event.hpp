#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace dm {

struct TTKeyPair {
    std::string Key;
    int Score = 0;
};

/// The main popup of a team event.
class Qor_BaseTeamEvent : public Component {
public:
    /// Scores by team id and by user id.
    std::vector<TTKeyPair> TeamDict, MemberDict;

    /// Run before team data is shown: empties the scores, and sees that users and teams are loaded.
    virtual Routine Init();
};

}  // namespace dm
