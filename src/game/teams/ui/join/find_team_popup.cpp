/*
 * Filters teams by name in a popup that shows either the best teams or those open to the player.
 * Each list is backed by a live query whose filter reads fields of its owner, so a new search sets
 * the field and invalidates the query instead of building another. The popup owns the query of the
 * best teams, and the scroller owns that of the joinable ones. SearchClick feeds the keyword to
 * both, whichever is showing.
 */
#include "game/teams/ui/join/find_team_popup.hpp"

#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_field.hpp"
#include "game/core/debug_file.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/ui/found/team_form.hpp"
#include "game/teams/ui/lists/top_lists.hpp"
#include "game/teams/ui/team_popup/team_popup.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/popups/popup_manager.hpp"

namespace dm {
namespace {

// An empty keyword lets every team through, which is how the popup opens with full lists.
bool NameHolds(const Qor_TeamDetail& team, const std::string& keyword) {
    return keyword.empty() || IsSubStringExist(team.TeamName, keyword);
}

bool ByScore(const Qor_TeamDetail& a, const Qor_TeamDetail& b) {
    return a.TeamScore > b.TeamScore;
}

}  // namespace

// Every team that the player may join

Qor_JoinTeamScroller::Qor_JoinTeamScroller() = default;
Qor_JoinTeamScroller::~Qor_JoinTeamScroller() = default;

void Qor_JoinTeamScroller::Awake() {
    // One list of them is enough.
    if (THIS && THIS.Get() != this) return GetNode().Destroy();
    THIS = this;
}

void Qor_JoinTeamScroller::InitData() {
    // Capturing this is sound because the scroller owns the query. With an own team that requires
    // level 20 and a player at level 30, the flag narrows the list to teams requiring 20 to 30;
    // without it, everything up to 30 is listed.
    const auto where = [this](const Qor_TeamDetail& team) {
        const int reached = Qor_CurrentUser::User()->reachLevel;
        const bool aboveOwnTeam = !atLeastOwnTeamLevel || team.RequiredLevel >= Qor_CurrentTeam::Team()->RequiredLevel;
        return !IsBlank(team.TeamUserIDs) && team.RequiredLevel <= reached && aboveOwnTeam &&
               NameHolds(team, nameFilter);
    };
    teams_ = std::make_unique<live::TeamQuery>(live::TeamFilter{.where = where, .before = ByScore});
    list->ShowRecords(*teams_, [](Node& row, const TeamRecord& team, int place) {
        row.Get<Qor_JoinTeam_LBTeamDetail>()->SetData(team, place);
    });
}

int Qor_JoinTeamScroller::GetItemCount() {
    return teams_ ? teams_->Count() : 0;
}

// Before InitData has run this reports Loading rather than Empty, so NoneMatched raises no notice
// too early.
LiveState Qor_JoinTeamScroller::State() {
    return teams_ ? teams_->State() : LiveState::Loading;
}

// Does nothing before InitData; the first query reads the current fields anyway.
void Qor_JoinTeamScroller::Refresh() {
    if (teams_) teams_->Invalidate();
}

// The popup

Qor_FindTeamPopup::Qor_FindTeamPopup() = default;
Qor_FindTeamPopup::~Qor_FindTeamPopup() = default;

void Qor_FindTeamPopup::Initilized() {
    Qor_PopupView::Initilized();
    // The layout gives this button no action, so the click is tied here; submitting the field
    // leads to the same search.
    if (SearchBtn) SearchBtn->onClick.Add(*this, &Qor_FindTeamPopup::SearchClick);
    if (FindNameInputField) FindNameInputField->onSubmit.Add(*this, [this](const std::string&) { SearchClick(); });
    const auto where = [this](const Qor_TeamDetail& team) {
        return !IsBlank(team.TeamUserIDs) && NameHolds(team, keyword_);
    };
    // Starts from the settings of the top teams and replaces only the condition, so the rest of
    // that filter still applies.
    live::TeamFilter best = live::TopTeams();
    best.where = where;
    top_ = std::make_unique<live::TeamQuery>(best);
    topTeams->ShowRecords(*top_, [](Node& row, const TeamRecord& team, int place) {
        row.Get<Qor_TopTeam_LBTeamDetail>()->SetData(team, place);
    });
    SetData(isChooseTopTeams);
}

// The field is emptied before the search, so a reopened popup forgets the last keyword.
void Qor_FindTeamPopup::Show() {
    Qor_PopupView::Show();
    if (FindNameInputField) FindNameInputField->SetText("");
    Qor_DebugFile::DebugNormalMsg(GetNode().name + " <color=green>Popup-Show</color>");
    SearchClick();
}

void Qor_FindTeamPopup::SetData(bool top) {
    isChooseTopTeams = top;
    if (topTeamList) topTeamList->SetActive(top);
    if (joinTeamList) joinTeamList->SetActive(!top);
    // A search lists every team that the player may join; only the refresh of all popups narrows it.
    if (joinTeams && joinTeams->atLeastOwnTeamLevel) {
        joinTeams->atLeastOwnTeamLevel = false;
        joinTeams->Refresh();
    }
}

// Narrows the list only in the joinable mode; the flag then stays set until the next SetData.
void Qor_FindTeamPopup::UpdatePopup() {
    Qor_PopupView::UpdatePopup();
    if (isChooseTopTeams || !joinTeams) return;
    joinTeams->atLeastOwnTeamLevel = true;
    joinTeams->Refresh();
}

void Qor_FindTeamPopup::SearchClick() {
    // The keyword must be stored before the queries are invalidated, since their filters read it.
    // Both are refreshed, so a change of mode keeps the same search.
    keyword_ = FindNameInputField ? FindNameInputField->GetText() : "";
    Qor_DebugFile::DebugNormalMsg("SeachClick: " + keyword_);
    if (top_) top_->Invalidate();
    if (joinTeams) {
        joinTeams->nameFilter = keyword_;
        joinTeams->Refresh();
    }
    if (NoneMatched()) Toast("Please Enter Valid Name!");
}

// A list that is still loading does not count as having no match.
bool Qor_FindTeamPopup::NoneMatched() {
    if (isChooseTopTeams) return top_ && top_->State() == LiveState::Empty;
    return joinTeams && joinTeams->State() == LiveState::Empty;
}

}  // namespace dm
