/*
 * Decides whether a player may use the team tabs, then lists, searches and draws teams to join.
 * The gate shows one blocking view at a time and hides the content it covers. The search bar
 * checks the typed text, runs the fade and hands the keyword to the list through its static THIS;
 * the list builds a live query and swaps between results and hint. A random draw ends in
 * ShowTeamToJoin, which repeats the connection and sign-in checks before it opens the details. The
 * bar and the list share the same canvas group and buttons, so a change to one shows in the other.
 */
#include "game/teams/ui/join/find_team.hpp"

#include <algorithm>

#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_field.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/online_texts.hpp"
#include "game/core/prefs.hpp"
#include "game/core/scene_controller.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/ui/found/team_form.hpp"
#include "game/teams/ui/join/about_join_popup.hpp"
#include "game/teams/ui/lists/top_lists.hpp"
#include "game/teams/ui/team_popup/team_popup.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/popups/popup_manager.hpp"

namespace dm {
namespace {

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

int CurrentLevel() {
    return SPrefs::GetInt(Qor_DBKeys::Level);
}

// When this fails, OnActive leaves whatever was listed before untouched.
bool MayList() {
    return !Qor_APIHandler::IsCommingSoon && !Qor_GameUtilities::IsInternetOff() &&
           Qor_APIHandler::IsLoadedUsersAndTeams();
}

/// The teams that the player's level lets in, the first `most` of the cache's order, then best first.
class JoinableTeams : public live::TeamQuery {
public:
    // The level is read inside the filter, so a level gained later counts the next time the rows
    // are collected.
    JoinableTeams()
        : TeamQuery({.where = [](const Qor_TeamDetail& team) { return team.RequiredLevel <= CurrentLevel(); }}) {}

protected:
    // The cut comes before the sort: of 130 matching teams the last 30 in the cache's order are
    // dropped whatever their score, and the other 100 are ranked. The stable sort keeps teams of
    // equal score in the cache's order.
    void Collect(TeamList& rows) override {
        TeamQuery::Collect(rows);
        if (rows.size() > Qor_FindTeamScroller::MaxListed) rows.resize(Qor_FindTeamScroller::MaxListed);
        std::ranges::stable_sort(
            rows, [](const TeamRecord& a, const TeamRecord& b) { return a->TeamScore > b->TeamScore; });
    }
};

}  // namespace

// The gate

int Qor_TeamsPanel::UnlockLevel() {
    // Without a scene controller the level falls back to 19.
    const Ref<Qor_SceneController> scene = Qor_SceneController::instance;
    return scene ? scene->teamModuleUnlockLevel : 19;
}

void Qor_TeamsPanel::Start() {
    SetShown(ComingSoon, Qor_APIHandler::IsCommingSoon);
    if (lockedText) lockedText->SetTerm("Reach level {0} to found or join a team!", {UnlockLevel()});
}

// Runs each time a gated tab opens, so the gate follows changes of level, sign-in and connection.
// With all three conditions met it lifts the gate; otherwise DecideView picks the view for the one
// that failed.
void Qor_TeamsPanel::TeamPanelClicked() {
    SetShown(ComingSoon, Qor_APIHandler::IsCommingSoon);
    if (Qor_GameUtilities::IsLoggedIn() && !Qor_GameUtilities::IsInternetOff() && CurrentLevel() >= UnlockLevel())
        return HideAll();
    DecideView();
}

// The order sets which obstacle is named first: a player below the level who is also offline sees
// the locked view, and sign-in is asked for only once there is a connection.
void Qor_TeamsPanel::DecideView() {
    Qor_DebugFile::DebugNormalMsg("DecideView");
    if (CurrentLevel() < UnlockLevel()) return ActivatePanel(Locked);
    if (Qor_GameUtilities::IsInternetOff()) return ActivatePanel(Offline);
    if (Qor_GameUtilities::IsLoggedIn()) return;
    ActivatePanel(Login);
}

// An index from 0 to 2 shows that view alone and hides the covered nodes. Any other index, such as
// the -1 of HideAll, matches no view and brings the covered nodes back.
void Qor_TeamsPanel::ActivatePanel(int index) {
    for (int i = 0; i < static_cast<int>(OfflineObjects.size()); ++i) SetShown(OfflineObjects[i], i == index);
    const bool open = index < 0 || index >= static_cast<int>(OfflineObjects.size());
    for (const Ref<Node>& node : covered) SetShown(node, open);
}

void Qor_TeamsPanel::HideAll() {
    ActivatePanel(-1);
}

// The list

Qor_FindTeamScroller::Qor_FindTeamScroller() = default;
Qor_FindTeamScroller::~Qor_FindTeamScroller() = default;

void Qor_FindTeamScroller::Start() {
    if (!inpField) return;
    // Removing first keeps a repeated Start from running the search twice for one submit.
    inpField->onSubmit.RemoveAll(*this);
    inpField->onSubmit.Add(*this, &Qor_FindTeamScroller::Submit);
}

void Qor_FindTeamScroller::Submit(std::string keyword) {
    SearchTeam(std::move(keyword));
    // The search bar fades the results in; a submitted field has no such flash, and shows them at once.
    Reveal();
}

void Qor_FindTeamScroller::Reveal() {
    if (const Ref<CanvasGroup> group = results ? results->Get<CanvasGroup>() : nullptr) {
        group->alpha = 1;
        group->blocksRaycasts = true;
    }
}

// Does nothing unless the flag is true. The query is built and given to the list before the
// results are shown and scrolled to the top.
void Qor_FindTeamScroller::OnActive(bool isInnerCall) {
    if (!isInnerCall || !MayList()) return;
    auto browse = std::make_unique<JoinableTeams>();
    list->ShowRecords(*browse, [](Node& row, const TeamRecord& team, int place) {
        row.Get<Qor_JoinTeam_LBTeamDetail>()->SetData(team, place);
    });
    // The previous query is released only here, after the list has been given the new one. Moving
    // the pointer does not move the query, so the reference passed above stays good.
    teams_ = std::move(browse);
    ShowList(true);
    Reveal();
    list->ScrollTo(0);
}

// Trailing spaces and newlines go first, so "lions " searches for "lions". A refused keyword ends
// in Clear, which also empties the field and hides earlier results.
void Qor_FindTeamScroller::SearchTeam(std::string keyword) {
    while (!keyword.empty() && (keyword.back() == ' ' || keyword.back() == '\n')) keyword.pop_back();
    SearchTeamKeyWord = keyword;
    // The check works on a copy because the helper edits its argument.
    if (std::string stripped = keyword; StripBeyondBasicPlane(stripped)) {
        Toast("Invalid Characters!");
        return Clear();
    }
    if (IsBlank(keyword)) {
        Toast("Please Enter TeamName or TeamID!");
        return Clear();
    }
    // The keyword is captured by value, since the query outlives this call. A team matches when
    // either its name or its ID contains it.
    auto found = std::make_unique<live::TeamQuery>(live::TeamFilter{.where = [keyword](const Qor_TeamDetail& team) {
        return IsSubStringExist(team.TeamName, keyword) || IsSubStringExist(team.TeamID, keyword);
    }});
    list->ShowRecords(*found, [](Node& row, const TeamRecord& team, int place) {
        row.Get<Qor_JoinTeam_LBTeamDetail>()->SetData(team, place);
    });
    teams_ = std::move(found);
    ShowList(true);
    // In the join tab these are the nodes of the bar's own two buttons, so the search button that
    // SearchClick hid comes back here beside the clear button.
    SetShown(SearchIcon, true);
    SetShown(ClearIcon, true);
    SearchTeamKeyWord.clear();
}

void Qor_FindTeamScroller::Clear() {
    SearchTeamKeyWord.clear();
    if (inpField) inpField->SetText("");
    // The rows of the last search go with it.
    ShowList(false);
    SetShown(SearchIcon, true);
    SetShown(ClearIcon, false);
}

void Qor_FindTeamScroller::ShowList(bool shown) {
    SetShown(results, shown);
    SetShown(searchHint, !shown);
}

// The query outlives a Clear, so the count also asks whether the results are showing; a cleared
// list counts 0.
int Qor_FindTeamScroller::GetItemCount() {
    return teams_ && results && results->IsActiveSelf() ? teams_->Count() : 0;
}

void Qor_FindTeamScroller::OnRandomButtonClick() {
    // A player who already has a team gets the notice and no draw.
    if (!IsBlank(Qor_CurrentUser::User()->TeamID)) return Toast("No Team Found");
    if (RandomTeamFinder) RandomTeamFinder->OnRandomButtonClick(5);
}

// A random team

void Qor_RandomTeamFinder::OnRandomButtonClick(int TeamMemberCount) {
    const TeamRecord team = Qor_AllTeams::GetRandomTeam(TeamMemberCount);
    if (!team) return Toast("No Team Found");
    JoinClick(team);
}

void Qor_RandomTeamFinder::JoinClick(const TeamRecord& team) {
    ShowTeamToJoin(*this, team);
}

// The first check that fails ends the call with its own notice. The cache is asked again by ID
// because the record in hand may be older than the cache, and a team that has since gone or
// emptied must not open.
void ShowTeamToJoin(Component& caller, const TeamRecord& team) {
    if (!team) return;
    if (Qor_GameUtilities::IsInternetOff()) return Toast(online_texts::Offline);
    if (!Qor_GameUtilities::IsLoggedIn()) return Toast(online_texts::SignedOut);
    if (Qor_CurrentUser::User()->TeamID == team->TeamID) return Toast("It's your Team!");
    const TeamRecord cached = Qor_AllTeams::GetTeamDetail(team->TeamID);
    if (!cached || IsBlank(cached->TeamUserIDs)) return Toast("Team Is Deleted And All User of Team Left!");
    // Ends without a notice when no popup manager exists or the record passed in lists no members.
    if (!Qor_PopupManager::THIS || IsBlank(team->TeamUserIDs)) return;
    ShowTeamDetails(caller, team, "Loading Random Team...", {.wait = 0.3f});
}

// The search bar

void Qor_FindTeamPanel::OnEnable() {
    Initilized();
    Show();
}

void Qor_FindTeamPanel::OnDisable() {
    ClearBtnClick();
}

// Puts only the bar back to its resting state and leaves the list's query and hint alone;
// ClearBtnClick does both.
void Qor_FindTeamPanel::Reset() {
    if (FindNameInputField) FindNameInputField->SetText("");
    if (SearchBtn) SearchBtn->GetNode().SetActive(true);
    if (ClearBtn) ClearBtn->GetNode().SetActive(false);
    // The fade is stopped before alpha is set, or a running one would raise it again.
    fade_.Kill();
    if (Parent) {
        Parent->alpha = 0;
        Parent->blocksRaycasts = false;
    }
}

void Qor_FindTeamPanel::Initilized() {
    isInitilized = true;
    Reset();
}

void Qor_FindTeamPanel::Show() {
    Reset();
    if (Qor_TeamsPanel::instance && Qor_FindTeamScroller::THIS)
        Qor_DebugFile::DebugNormalMsg(
            "FindTeamListCount:: " + std::to_string(Qor_FindTeamScroller::THIS->GetItemCount()));
}

// The length is checked before any trimming: "ab" is refused here, "ab " counts 3 and is searched
// as "ab", and three spaces pass only to be refused as blank by SearchTeam.
void Qor_FindTeamPanel::SearchClick() {
    if (!isInitilized) return;
    const std::string text = FindNameInputField ? FindNameInputField->GetText() : "";
    Qor_DebugFile::DebugNormalMsg("SeachClick: " + text);
    if (Utf16Length(text) < 3) return Toast("Please Enter at least 3 characters!");
    SetShown(Loading, true);
    if (SearchBtn) SearchBtn->GetNode().SetActive(false);
    if (ClearBtn) ClearBtn->GetNode().SetActive(true);
    if (Parent) {
        Parent->GetNode().SetActive(true);
        Parent->alpha = 0;
        // The callback holds its own reference and tests it, as the group may be gone when the
        // fade ends. Touches are let through only then, after 0.5 seconds.
        const Ref<CanvasGroup> group = Parent;
        fade_ = tween::Fade(Parent, 1, FadeSeconds).OwnedBy(*this).OnComplete([group] {
            if (group) group->blocksRaycasts = true;
        });
    }
    // Scheduled before the browser is looked up, so the hourglass goes away after 0.3 seconds even
    // when there is no browser.
    tween::Delay(*this, FlashSeconds, [this] {
        SetShown(Loading, false);
        ScrollToTop();
    });
    const Ref<Qor_FindTeamScroller> browser = Qor_FindTeamScroller::THIS;
    if (!browser) return Toast("Sever Error, Please Find After Sometime!");
    browser->SearchTeam(text);
}

// Also runs when the bar is disabled, so leaving the tab drops the search and the hint is back on
// return.
void Qor_FindTeamPanel::ClearBtnClick() {
    fade_.Kill();
    if (Parent) {
        Parent->alpha = 0;
        Parent->blocksRaycasts = false;
    }
    if (SearchBtn) SearchBtn->GetNode().SetActive(true);
    if (ClearBtn) ClearBtn->GetNode().SetActive(false);
    if (FindNameInputField) FindNameInputField->SetText("");
    if (const Ref<Qor_FindTeamScroller> browser = Qor_FindTeamScroller::THIS) browser->Clear();
    ScrollToTop();
}

void Qor_FindTeamPanel::ScrollToTop() {
    if (const Ref<Qor_FindTeamScroller> browser = Qor_FindTeamScroller::THIS; browser && browser->list)
        browser->list->ScrollTo(0);
}

}  // namespace dm
