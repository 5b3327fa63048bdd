#pragma once

#include <array>

#include "engine/scene/component.hpp"
#include "engine/view.hpp"
#include "game/social/leaderboards/leaderboard_counter.hpp"

namespace dm {

namespace kit {
class TabStrip;
}

/// The Leaderboard tab: the day's and the week's boards, of the device's country or of the world, one at a time.
class Qor_LeaderboardsPage : public Component {
public:
    enum Reach { Local, World };

    Ref<kit::TabStrip> periods, reaches;
    /// By period, then by reach.
    std::array<std::array<Ref<Node>, 2>, 2> boards;
    BoardPeriod period = BoardPeriod::Daily;
    Reach reach = World;

    void ShowPeriod(int index);
    void ShowReach(int index);

    void Start() override;

private:
    void ShowBoard();
};

}  // namespace dm
