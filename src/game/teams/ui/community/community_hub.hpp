#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

class Image;
class Qor_IsObjectVisible;
class Text;

/// The community page of the home scene: whether the player has a team, its badge and name in the header, the tab
/// that fits, and the team's members online. The rest of the team screens switch its tabs through it and borrow its
/// loading spell.
class Qor_CommunityPopupCotroller : public Component {
public:
    static inline Ref<Qor_CommunityPopupCotroller> THIS;

    /// A loading spell is running.
    bool isLoading = true;
    std::string loadingText = "Loading...";
    std::vector<Ref<Text>> TeamNameAr;
    std::vector<Ref<Image>> TeamIconAr;
    Ref<Node> ChatBtn, CreateBtn;
    /// The team chat's list, whose cells `HideMsg` hides.
    Ref<Node> ChatScrollView;
    Ref<Text> OnlineUsersText;
    Ref<Qor_IsObjectVisible> MyPanel;
    Ref<Node> NoInternetPanel, Signin;
    /// Opened and not closed since.
    bool isActive = false;

    /// Brings the page up to date for the player, once users and teams are loaded, and reopens its tab.
    void CommunityPanelCicked();
    /// How a team's event brings the page up: on the Community tab, at the own team, or at creating one for a player
    /// who has none.
    static void OpenForTeamEvent();
    void Show();
    void CloseClick();
    void UpdateTeamIcon();
    /// For a team that has been added, changed or removed.
    void UpdateTeamIcon(TeamRecord team);
    void SetOnlineUsersCount();

    void ChatButtonClick();
    void CreateButtonClick();
    void GlobalChatButtonClick();
    void TeamIconClick();
    void InfoClick();
    void ViewTeamClick();
    void OnLoginButtonClick();
    void HideMsg();

    /// An overlay for at least `seconds`, unless one is up already.
    void LoadingActivate(float seconds);
    /// Ends a shown overlay after `seconds`.
    void CheckLoadingDeActivate(float seconds);

    /// The badge and name of `team`, or the placeholder badge and "Create Team" when it is none.
    void ShowTeam(const Qor_TeamDetail* team);

    void Awake() override { THIS = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

private:
    Routine WaitForUsersAndTeams();
    void Refresh();
    void OnUserUpdated(UserRecord user);
    void OnLogin();
    void CheckLoadingTimeOver();
    void LoadingDeActivate();

    RoutineHandle wait_;
};

/// Whether a tab of players without a team, or of members, is open; no tab yet counts as either.
bool IsNonMemberTabOpen();
bool IsMemberTabOpen();

/// The player's record from the user cache, and the team from the team cache, if they are there.
void TakeCurrentFromCaches();

}  // namespace dm
