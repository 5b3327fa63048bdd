#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/action.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/records/user_detail.hpp"
#include "game/teams/ui/team_popup/team_popup.hpp"
#include "game/ui/popups/popup_view.hpp"

namespace dm {

class Image;
class Text;
namespace kit {
class LiveList;
}
namespace live {
class UserQuery;
}

/// Any team in detail, with its members: where a player joins an open team, asks to join a private one, or as a
/// member reaches leave, edit and clear chat. As it fills itself it mends the team's record, once every listed member
/// has been loaded.
class AboutJoinTeamPopup : public Qor_PopupView {
public:
    static constexpr int MaxMembers = 30;
    static inline Ref<AboutJoinTeamPopup> THIS;
    /// Runs once, at the next `Hide`.
    static inline Action CloseAction;

    struct AboutTeam {
        Ref<Image> teamIcon;
        Ref<Text> teamName, teamType, teamID, teamScore, requiredLevel, helps, members, teamInfoText;
    };

    AboutTeam aboutTeam;
    Ref<Button> JoinBtn, RequestingBtn, editBtn, leaveBtn, clearChatBtn;
    /// May be none.
    Ref<Node> Loader;
    Ref<kit::LiveList> memberList;
    TeamRecord teamDetail;
    /// The team's members that the user cache holds, in its order.
    UserList _memberlist;
    bool isAlreadyRequested = false;
    std::vector<std::string> IdsList;
    bool isLeaveClick = false;

    AboutJoinTeamPopup();
    ~AboutJoinTeamPopup() override;

    static void SetCloseAction(Action action) { CloseAction = std::move(action); }

    void SetData(TeamRecord team);
    void AboutJoinClick();
    void RequestedClicked();
    void LeaveClick();
    void ChangeClick();
    void ClearChatBtnClicked();
    void OnMyTeamUpdate(TeamRecord team);

    void Initilized() override;
    void Hide() override;
    void Awake() override { THIS = this; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void FlusData();
    /// Writes what the listed members whose records name the team say of it into its record, and into the stored one.
    void RepairTeam(const TeamRecord& team);
    void GenerateTeamMembers(bool loaded);
    void ShowJoinState(bool isMine);
    Routine Join(TeamRecord team);
    Routine Refill(TeamRecord team);

    std::unique_ptr<live::UserQuery> members_;
    std::string shownTeam_;
    ListedMembers listed_;
    bool joining_ = false;
};

struct TeamDetailsOptions {
    /// Between the load and the popup.
    float wait = 0;
    /// The scene's loading indicator shows too, for the time of the load.
    bool sceneIndicator = false;
};

/// Loads the team's members behind the loading overlay, saying `loadingTerm`, then shows the team in the popup above,
/// whatever the load gave. It goes on when `caller` goes.
void ShowTeamDetails(Component& caller, TeamRecord team, std::string loadingTerm, TeamDetailsOptions options = {});

}  // namespace dm
