#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "game/teams/data/live/live_records.hpp"

namespace dm {

class Button;
class CanvasGroup;
class ScrollView;
class Text;
class TextField;
namespace kit {
class LiveList;
}

/// Whether the create and join tabs may be used: locked below the team unlock level, and asking for the sign-in and
/// the connection. Its notice of the online features being off shows while they are.
class Qor_TeamsPanel : public Component {
public:
    static constexpr int Locked = 0, Login = 1, Offline = 2;
    static inline Ref<Qor_TeamsPanel> instance;

    Ref<Node> ComingSoon, Loading;
    /// Of the locked view, which names the level.
    Ref<Text> lockedText;
    /// By the constants above.
    std::array<Ref<Node>, 3> OfflineObjects;
    /// What a view of the gate stands for, put away while it shows.
    std::vector<Ref<Node>> covered;

    /// The level from which a team may be founded or joined.
    static int UnlockLevel();

    void TeamPanelClicked();
    void DecideView();
    void ActivatePanel(int index);
    void HideAll();

    void Awake() override { instance = this; }
    void Start() override;
};

/// The join tab.
class Qor_JoinTeamPanel : public Component {
public:
    bool isInitilized = false;

    void Initilized() { isInitilized = true; }
};

/// Draws a joinable team at random and shows it.
class Qor_RandomTeamFinder : public Component {
public:
    void OnRandomButtonClick(int TeamMemberCount);
    void JoinClick(const TeamRecord& team);
};

/// Shows `team` in its about-join popup once its members are in, unless the device is offline, the player signed
/// out, the team is the player's own or has nobody left in it; each of which is said.
void ShowTeamToJoin(Component& caller, const TeamRecord& team);

/// The teams that a player may join, best first, or those that a search finds; the join tab's list.
class Qor_FindTeamScroller : public Component {
public:
    static inline Ref<Qor_FindTeamScroller> THIS;
    /// A browse lists at most this many.
    static constexpr size_t MaxListed = 100;

    Ref<kit::LiveList> list;
    /// Holds the list: hidden while nothing has been asked for.
    Ref<Node> results;
    Ref<Node> SearchIcon, ClearIcon;
    /// Shown while the list is not: the teams that the player may join.
    Ref<Node> searchHint;
    Ref<TextField> inpField;
    std::string SearchTeamKeyWord;
    Ref<Qor_RandomTeamFinder> RandomTeamFinder;

    Qor_FindTeamScroller();
    ~Qor_FindTeamScroller() override;

    /// Lists the joinable teams, unless the online features are off, the device is offline or the teams are not in.
    void OnActive(bool isInnerCall);
    void SearchTeam(std::string keyword);
    void Clear();
    void OnRandomButtonClick();
    int GetItemCount();

    void Awake() override { THIS = this; }
    void Start() override;

private:
    void ShowList(bool shown);
    void Submit(std::string keyword);
    /// Makes the results seen and touchable.
    void Reveal();

    std::unique_ptr<live::TeamQuery> teams_;
};

/// The search bar of the join tab.
class Qor_FindTeamPanel : public Component {
public:
    static inline Ref<Qor_FindTeamPanel> THIS;
    static constexpr float FadeSeconds = 0.5f, FlashSeconds = 0.3f;

    bool isInitilized = false;
    Ref<Button> SearchBtn, ClearBtn;
    Ref<TextField> FindNameInputField;
    Ref<Node> Loading;
    /// The results, faded in by a search.
    Ref<CanvasGroup> Parent;
    Ref<ScrollView> scrollView;

    void Initilized();
    void Show();
    void SearchClick();
    void ClearBtnClick();

    void Awake() override { THIS = this; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Reset();
    void ScrollToTop();
    Tween fade_;
};

}  // namespace dm
