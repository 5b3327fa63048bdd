#pragma once

#include <array>
#include <vector>

#include "base/event.hpp"
#include "engine/scene/component.hpp"
#include "game/teams/data/records/team_detail.hpp"

namespace dm {

class Button;
class Qor_ThemeChanger;

/// The side tabs of the community page. Members see the first two, players without a team the next two, everybody
/// the last.
enum class CommunityTab { TeamChat = 1, MyTeam = 2, Create = 3, Join = 4, GlobalChat = 5 };

/// A tab button and what it brings up. Every part but the button may be none.
struct ThemeChangerButton {
    Ref<Button> button;
    Ref<Node> Panel, HasChildTopbar;
    std::vector<Ref<Qor_ThemeChanger>> themeChangers;
};

struct LeaderBoardTopbar : ThemeChangerButton {
    /// The views of a board, one shown at a time.
    std::vector<Ref<Node>> ToggleBlocks;
};

struct CommunityBoardPanel : LeaderBoardTopbar {
    /// Raised on every switch: the first for the tab that shows, the second for every other.
    Event<> ActiveEvent, DeactiveEvent;
};

/// Switches the side tabs of the community page, keeps the header's team in step, and moves a player whose team
/// comes or goes to the tab that fits.
class Qor_CommunityTabController : public Component {
public:
    static constexpr int NoTab = -1;
    static inline Ref<Qor_CommunityTabController> instance;

    /// By tab number; entry 0 is unused.
    std::array<CommunityBoardPanel, 6> PanelTabs;
    std::vector<LeaderBoardTopbar> TeamsTopbar;
    /// Covers the join tab while the player is signed out.
    Ref<Node> ConnectFBBlock;
    int CurrentOpenSideTab = NoTab;
    Ref<Node> ChatTapButton, MyTeamTapButton, CreateTeamTapButton, JoinTeamTapButton;

    CommunityBoardPanel& Tab(CommunityTab tab) { return PanelTabs[static_cast<int>(tab)]; }

    void SideTabClick(int index);
    void SideTabClick(CommunityTab tab) { SideTabClick(static_cast<int>(tab)); }
    void UpdateTab() { UpdateApplyButtonOnOff(); }
    void UpdateOnActive() { UpdateApplyButtonOnOff(); }
    /// Members see the chat and own-team buttons, everybody else those of creating and joining.
    void UpdateApplyButtonOnOff();
    void SetConnectToFbView(int index);
    void SetTab(int index);
    /// Writes the player's team, or "Create Team", into the community page's header.
    void RefreshTeamIcon();
    /// The player's record now names another team, or none.
    void RaiseOnUpdate(TeamRecord team);
    /// A team has come into the cache.
    void OnTeamListed(TeamRecord team);

    void Awake() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine OpenChatSoon();
};

}  // namespace dm
