#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.hpp"

namespace dm {

class Text;
namespace live {
class UserQuery;
}

/// How many of the team's members are online, against its size, kept up to date while it shows: it follows who comes
/// online, and the team's members and record.
class Qor_OnlineTeamUsersCount : public Component {
public:
    Ref<Text> onlineTeamUsersText;
    std::string onlineTeamUsersTextFormat = "Online : {0}/{1}";

    Qor_OnlineTeamUsersCount();
    ~Qor_OnlineTeamUsersCount() override;

    void RefreshUI();
    static int GetTotalTeamUsersCount();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// Follows the members of the player's team as it is now.
    void FollowTeam();

    std::unique_ptr<live::UserQuery> members_;
    std::string team_;
    bool changed_ = false;
};

}  // namespace dm
