#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace dm {

class Text;

/// How many of the team's members are online, against its size, kept up to date while it shows.
class Qor_OnlineTeamUsersCount : public Component {
public:
    Ref<Text> onlineTeamUsersText;
    std::string onlineTeamUsersTextFormat = "Online : {0}/{1}";

    void RefreshUI();
    static int GetTotalTeamUsersCount();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dm
