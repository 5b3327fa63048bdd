#pragma once

#include <optional>

#include "engine/scene/component.hpp"
#include "engine/view.hpp"
#include "game/teams/data/live/live_records.hpp"

namespace dm::kit {
class LiveList;
}

namespace dm {

/// A player's line of a ranking: place or medal, picture, name and level, the player's own lit.
class Qor_TopPlayers_LBUserDetail : public Component {
public:
    UserRecord CurrentPrefabUser;
    int index = 0;

    /// Shows the player's level, or `points` when given.
    void SetData(UserRecord user, int place, std::optional<int> points = {});
    /// Opens the player's profile.
    void OnClick();
};

/// A team's line of a ranking: place or medal, badge, name and score, the player's own team lit.
class Qor_TopTeam_LBTeamDetail : public Component {
public:
    TeamRecord teamDetail;
    int index = 0;

    void SetData(TeamRecord team, int place);
    /// Opens the team. A team that has gone from the cache is only said to be gone; one that the cache knows with
    /// nobody in it is deleted.
    void OnClick();
};

/// The best players by level, of the device's country or of the world, live while shown.
class Qor_RecyclableScroller_LBUserDetails : public Component {
public:
    static constexpr int DefaultMaxCount = 49;

    bool IsLocal = false;
    /// The list holds one more than this.
    int MaxCount = DefaultMaxCount;
    Ref<kit::LiveList> list;

    void Start() override;

private:
    std::optional<live::UserQuery> players_;
};

/// The best teams by score, likewise.
class Qor_RecyclableScroller_LBTeamDetails : public Component {
public:
    static constexpr int DefaultMaxCount = 24;

    bool IsLocal = false;
    int MaxCount = DefaultMaxCount;
    Ref<kit::LiveList> list;

    void Start() override;

private:
    std::optional<live::TeamQuery> teams_;
};

View TopPlayerList(bool isLocal);
View TopTeamList(bool isLocal);

}  // namespace dm
