#pragma once

#include <string>

#include "game/teams/ui/found/team_form.hpp"
#include "game/ui/popups/popup_view.hpp"

namespace dm {

/// A label with an arrow on each side.
struct SubBlock {
    Ref<Text> textbox;
    Ref<Button> LeftBtn, RightBtn;
};

/// A team's name and badge, and its info button.
struct TeamTabClass {
    Ref<Text> nametextbox;
    Ref<Image> img;
    Ref<Button> i_btn;
};

/// The older popup that founds a team, where leaving a team with nothing to join lands: from level 10, with a shorter
/// description, and it opens the team chat when done.
class Qor_CreateTeamPopup : public Qor_PopupView {
public:
    static inline Ref<Qor_CreateTeamPopup> THIS;
    static constexpr int LevelRequireToCreateTeam = 10;
    static constexpr int BalanceRequireToCreateTeam = 100;
    static constexpr TeamTextLimits Limits{.descriptionMax = 20};

    Ref<TextField> TeamName, TeamDescription;
    /// The type's own name, "Public" or "Private".
    SubBlock TeamTypeText;
    /// The level as text, the form's only store of it.
    SubBlock RequiredLevelText;
    TeamTabClass teamTab;
    Ref<Image> ChangeTeamIcon;
    int ChangeTeamIconIndex = 0;
    Ref<Button> CreateBtn, ModifyTeamBtn, ChangeBadgeBtn;
    /// The next `Show` fills the form from the player's team.
    bool isModifiedTeam = false;
    /// The next `Show` says that everybody else left the team.
    bool isAllMebersLeft = false;

    void Initilized() override;
    void Show() override;
    void SetChangeTeamIcon(int index);
    void ChangeTeamBageClick();
    void ToggleTeamType();
    void DecreaseLevel();
    void IncreaseLevel();
    /// Takes a submitted description, without what it may not hold.
    void CheckEmojiInTeamDescription(const std::string& text);
    void CreateBtnClick();
    void ModifyBtnClick();

    void Awake() override { THIS = this; }

private:
    void FlusData(bool modify);
    void SetLevelBtns(int level);
    int Level() const;
    std::string TypeName() const;
    /// Whether the texts and badge pass, saying why not.
    bool TextsPass();
    Routine Found(TeamRecord team);
    Routine Modify();
    /// Shows the type in the player's language, which the form keeps apart from the name that the team stores.
    void ShowType();

    bool busy_ = false;
    bool private_ = false;
};

}  // namespace dm
