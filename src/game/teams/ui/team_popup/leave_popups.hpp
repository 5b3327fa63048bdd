#pragma once

#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/ui/found/create_team_popup.hpp"
#include "game/ui/popups/popup_view.hpp"

namespace dm {

/// The player's own team, with its leave button and, for the leader, its edit button.
class Qor_AboutLeaveTeamPopup : public Qor_PopupView {
public:
    static inline Ref<Qor_AboutLeaveTeamPopup> THIS;

    struct AboutTeamTabClass : TeamTabClass {
        Ref<Text> team_description;
        Ref<Node> Parent;
    };
    struct FieldAboutTeamData {
        Ref<Text> TeamID, TeamType, RequiredLevel, TeamScore, Help;
    };

    Ref<Button> LeaveBtn, ChangeBtn;
    Ref<Text> Members_count_text;
    AboutTeamTabClass teamTab;
    FieldAboutTeamData fieldAboutTeamData;
    TeamRecord teamdetail;
    bool isLeaveClick = false;

    void Initilized() override;
    void Show() override;
    void UpdatePopup() override;
    void UpdatedTeamDetails();
    void SetData(const TeamRecord& team);
    void LeaveClick();
    void ChangeClick();

    void Awake() override { THIS = this; }
};

/// Whether the player really leaves the team.
class Qor_LeaveTeamPopup : public Qor_PopupView {
public:
    static inline Ref<Qor_LeaveTeamPopup> THIS;

    Ref<Button> YesBtn, NoBtn;

    void YesClick();
    void NoClick() { Hide(); }

    void Awake() override { THIS = this; }
};

/// Whether the player leaves the team for another.
class Qor_ChangeTeamPopup : public Qor_PopupView {
public:
    static inline Ref<Qor_ChangeTeamPopup> THIS;

    TeamTabClass oldBadge, newBadge;
    TeamRecord oldTeam, newTeam;

    /// Does nothing unless both are given.
    void SetData(const TeamRecord& oldOne, const TeamRecord& newOne);
    void YesClick();
    void NoClick() { CloseClick(); }

    void Awake() override { THIS = this; }
};

/// Opens the change popup for `team`, filled once it shows.
void OpenChangeTeam(const TeamRecord& team);

}  // namespace dm
