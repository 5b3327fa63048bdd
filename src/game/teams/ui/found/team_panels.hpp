#pragma once

#include "game/ads/ads_master.hpp"
#include "game/teams/ui/found/team_form.hpp"
#include "game/ui/popups/popup_view.hpp"

namespace dm {

/// The create tab of the community page: founds a team for a player who has none, for 100 coins.
class Qor_CreateTeamPanel : public Component, public Qor_IAdRewardProvider {
public:
    static inline Ref<Qor_CreateTeamPanel> THIS;
    static constexpr int LevelRequireToCreateTeam = 1;
    static constexpr int BalanceRequireToCreateTeam = 100;
    static constexpr TeamTextLimits Limits{};

    TeamForm form;
    Ref<Button> CreateTeamBtn;
    /// Makes `Show` fill the form from the player's team, to change it.
    bool isModifiedTeam = false;
    /// The player's team went without the player leaving it.
    bool isAllMebersLeft = false;

    void Initilized();
    void Show();
    void ClearFillData() { form.Reset(); }
    void SetChangeTeamIcon(int index) { form.SetChangeTeamIcon(index); }
    int GetCurrentTeamBadgeSelect() const { return form.ChangeTeamIconIndex; }
    void CreateBtnClick();
    /// Founds the team as `CreateBtnClick` does, then shows an ad that rewards nothing more.
    void WatchAdCreateBtnClick();
    void WatchAds() override { WatchAdCreateBtnClick(); }
    void GiveAdWatchReward() override {}
    void ModifyBtnClick();
    void ChangeTeamType() { form.ChangeTeamType(); }
    void DicreaseRequiredLevel() { form.DicreaseRequiredLevel(); }
    void IncreaseRequiredLevel() { form.IncreaseRequiredLevel(); }
    void TeamBadgeViewClick();

    void Awake() override { THIS = this; }
    void Start() override { Initilized(); }

private:
    /// Whether the player may found a team with the form as it stands; if not, says why.
    bool MayCreate();
    /// Whether the team was founded.
    bool Create();
    Routine Found(bool thenAd);

    bool creating_ = false;
};

/// The popup in which a leader changes the team.
class Qor_EditTeamPanel : public Qor_PopupView {
public:
    TeamForm form;

    void Initilized() override;
    void Show() override;
    void Hide() override;
    void ModifyBtnClick();
    void ChangeTeamType() { form.ChangeTeamType(); }
    void DicreaseRequiredLevel() { form.DicreaseRequiredLevel(); }
    void IncreaseRequiredLevel() { form.IncreaseRequiredLevel(); }
    void TeamBadgeViewClick();
    void SetChangeTeamIcon(int index) { form.SetChangeTeamIcon(index); }
    int GetCurrentTeamBadgeSelect() const { return form.ChangeTeamIconIndex; }
    void ClearFillData() { form.Reset(); }
};

/// Fills `form` from the player's team, the only one that it changes.
void ShowPlayersTeam(TeamForm& form);
/// Whether the player may save the form over the team, saying why not. Only the leader may.
bool MayModify(TeamForm& form, TeamTextLimits limits);
/// Saves the form over the player's team; then, while `host` is there, says whether it was saved, and on success
/// calls `done`. The form belongs to `host`.
Routine ModifyTeam(TeamForm* form, Ref<Component> host, Action done);

}  // namespace dm
