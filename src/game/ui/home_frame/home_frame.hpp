#pragma once

#include <vector>

#include "engine/view.hpp"

namespace dm {

class BaseLevelSceneStartAnimation;
class Image;
class Qor_HomeUIButtonsSetter;
class Text;

/// When a step of the start sequence plays. One that may end the run without calling back goes last.
enum class StartOrder {
    Language,
    PassEnd,
    LevelWin,
    EventProgress,
    PassKey,
    Tutorial,
    EventPopup,
    Offer,
    Notification,
    Rating,
    UpdateReward,
    EndsTheRun
};

enum class HomeTab { Area, Leaderboard, Home, Community, Events };

/// The places of the home scene that features fill as they are installed:
///
///     HomeFrame::In(parent).AddSideButton(HomeFrame::Side::Left, kit::SideButton("Daily", ...));
class HomeFrame : public Component {
public:
    enum class Side { Left, Right };

    /// The frame below `scene`, which need not be awake yet.
    static HomeFrame& In(const Node& scene);

    /// The room of a page between the top bar and the tab bar. A `Qor_IsObjectVisible` above it tells when it shows.
    Node& Page(HomeTab tab) const { return *pages[static_cast<int>(tab)]; }
    /// For a tab's badge.
    Node& TabIcon(HomeTab tab) const { return *tabIcons[static_cast<int>(tab)]; }
    /// A node for a feature's components and popups, which fills the screen.
    Node& AddFeature(std::string name);
    /// An `adjustable` one changes sides to keep the columns even.
    Node& AddSideButton(Side side, View&& button, bool adjustable = true);
    /// Steps of one rank play in the order they were added.
    void AddStartStep(BaseLevelSceneStartAnimation& step, StartOrder order);

    std::vector<Ref<Node>> pages, tabIcons;
    /// Above the tab bar of the Home page; it slides away with the home buttons.
    Ref<Node> playButtonSlot;
    Ref<Text> heartText;
    Ref<Qor_HomeUIButtonsSetter> sideColumns;

private:
    std::vector<StartOrder> startOrders_;
};

/// Evens out the two columns of side buttons, twice a second.
class Qor_HomeUIButtonsSetter : public Component {
public:
    Ref<Node> leftLayout, rightLayout;
    std::vector<Ref<Node>> adjustableButtons;

    void CheckForButtonsAdjustment();
    static int GetActiveChildCount(const Node& layout);
    /// Evens the columns out as soon as `button` comes or goes, and not only at the next pass.
    void Hold(Node& button);

    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }

private:
    void MoveToTheEmptierColumn();

    bool adjusting_ = false;
};

}  // namespace dm
