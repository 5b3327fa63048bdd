#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "game/teams/ui/community/community_tabs.hpp"

namespace dm {

class Qor_PopOnOffHelper;

/// The boards of the leaderboard popup, and the two views of each.
enum class LeaderboardBoard { Teams, Players };
enum class LeaderboardView { Local, World };

/// The leaderboard popup: a row of boards, and under it the two views of the chosen board. It opens once users and
/// teams are loaded, on the players of the whole world.
class LeaderBoardNewPopupController : public Component {
public:
    static inline Ref<LeaderBoardNewPopupController> instance;

    std::vector<LeaderBoardTopbar> Topbar1Btns;
    std::vector<ThemeChangerButton> Topbar2Btns;
    int CurrentActivateBlock = -1;
    Ref<Node> NoInternetConnection;
    /// Settled, and not closed since.
    bool isActive = false;
    Ref<Qor_PopOnOffHelper> detector;

    void NewLeaderBoardClick();
    void OpenPopup();
    void Topbar1BtnClick(int index);
    void Topbar2BtnClick(int index);
    static void SetGivenTopBarByIndex(std::vector<ThemeChangerButton*> buttons, int index);
    void ClosePopup();

    void Awake() override { instance = this; }
    void OnApplicationFocus(bool focused) override;

private:
    Routine WaitForOn();
    std::vector<ThemeChangerButton*> Boards();
    std::vector<ThemeChangerButton*> Views();

    RoutineHandle WaitForLeaderBoardCoroutine;
};

}  // namespace dm
