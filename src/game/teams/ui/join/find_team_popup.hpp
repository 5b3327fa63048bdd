#pragma once

#include <memory>
#include <string>

#include "game/teams/data/live/live_records.hpp"
#include "game/ui/popups/popup_view.hpp"

namespace dm {

class TextField;
namespace kit {
class LiveList;
}

/// Every cached team that the player may join, best score first, live while shown: teams with members whose level
/// the player has reached.
class Qor_JoinTeamScroller : public Component {
public:
    static inline Ref<Qor_JoinTeamScroller> THIS;

    Ref<kit::LiveList> list;
    /// Only the teams whose name holds it; all, when blank.
    std::string nameFilter;
    /// Also leaves out the teams below the level of the player's own team.
    bool atLeastOwnTeamLevel = false;

    Qor_JoinTeamScroller();
    ~Qor_JoinTeamScroller() override;

    /// Lists the teams afresh.
    void InitData();
    int GetItemCount();
    LiveState State();
    /// The filter has changed.
    void Refresh();

    void Awake() override;
    void Start() override { InitData(); }

private:
    std::unique_ptr<live::TeamQuery> teams_;
};

/// The list of teams with a filter by name: the best teams, or those that the player may join.
class Qor_FindTeamPopup : public Qor_PopupView {
public:
    static inline Ref<Qor_FindTeamPopup> THIS;

    bool isChooseTopTeams = true;
    Ref<TextField> FindNameInputField;
    Ref<Button> SearchBtn;
    /// One shown at a time, by the mode.
    Ref<Node> topTeamList, joinTeamList;
    Ref<kit::LiveList> topTeams;
    Ref<Qor_JoinTeamScroller> joinTeams;

    Qor_FindTeamPopup();
    ~Qor_FindTeamPopup() override;

    /// `top` shows the best teams; otherwise those that the player may join.
    void SetData(bool top);
    void SearchClick();

    void Initilized() override;
    void Show() override;
    void UpdatePopup() override;
    void Awake() override { THIS = this; }

private:
    /// Whether the filter has left no team of the mode's list.
    bool NoneMatched();
    std::string keyword_;
    std::unique_ptr<live::TeamQuery> top_;
};

}  // namespace dm
