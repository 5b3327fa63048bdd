/*
 * Shows what a player sees when looking for a team: the list, a search, the locked page, the
 * details of a team, and the panel on a member's line. AmongTeams shares made-up players out among
 * the teams in the table and signs Anna in. OpenTab then sets her level and walks to the tab, and
 * the popups come last, filled from the teams loaded by then.
 */
#include "base/strings.hpp"
#include "driver/screens.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/text_field.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/ui/community/community_tabs.hpp"
#include "game/teams/ui/join/about_join_popup.hpp"
#include "game/teams/ui/join/find_team.hpp"
#include "game/teams/ui/join/find_team_popup.hpp"
#include "game/teams/ui/lists/top_lists.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "screens/online.hpp"

namespace dm::driver {
namespace {

struct Team {
    const char *id, *name, *about, *type;
    int badge, level;
};

// The order matters: the first team is the one that Anna leads when asked to, and the position
// decides how many members a team gets. The last asks for level 30, above Anna's 25, while the
// others are within her reach.
constexpr Team Teams[] = {
    {"1200301", "Night Owls", "Late levels, warm pies", "Public", 7, 10},
    {"1200302", "Crumb Club", "Every crumb counts", "Private", 12, 15},
    {"1200303", "Sugar Rush", "Fast and sweet", "Public", 3, 20},
    {"1200304", "Dough Bros", "We knead you", "Public", 9, 5},
    {"1200305", "Tea Time", "Slow finds, big cups", "Private", 15, 1},
    {"1200306", "Spice Crew", "Hot tips daily", "Public", 21, 30},
};

/// Anna, at level 25 and without a team, among made-up players in the teams above, of two to four each; with `none`,
/// among the players alone. With `leads`, she leads the first team.
void AmongTeams(bool none, bool leads = false) {
    // Eighteen is just what the teams take: sizes of 2 + t % 3 give 2, 3, 4, 2, 3 and 4.
    std::vector<online::Player> players = online::MadeUp(none ? 6 : 18);
    online::Player anna{.id = "me", .name = "Anna", .level = 25};
    if (leads) {
        anna.fields[Qor_LBUserDetail::TeamID_Path] = Teams[0].id;
        // At the front she falls into the first team and becomes its first id, from which the
        // leader is taken. There are then nineteen players, and the last made-up one is left
        // without a team.
        players.insert(players.begin(), anna);
    }
    if (!none) {
        // Runs on from team to team, so that no player is handed out twice.
        size_t next = 0;
        for (int t = 0; t < static_cast<int>(std::size(Teams)); ++t) {
            const Team& team = Teams[t];
            std::string ids;
            int score = 0;
            // The second condition stops the sharing at the end of the list, should there be fewer
            // players than places.
            for (int member = 0; member < 2 + t % 3 && next < players.size(); ++member, ++next) {
                players[next].fields[Qor_LBUserDetail::TeamID_Path] = team.id;
                ids += (ids.empty() ? "" : ",") + players[next].id;
                score += players[next].level;
            }
            // The leader and the member count are both read back from the joined ids, so they
            // cannot disagree with the list of members.
            Qor_FirebaseDocumentPaths::GetLBTeamData(team.id)->Set(
                {{Qor_TeamDetail::TeamID_Path, team.id}, {Qor_TeamDetail::TeamName_Path, team.name},
                    {Qor_TeamDetail::TeamDESC_Path, team.about}, {Qor_TeamDetail::Leader_Path, Split(ids, ",").front()},
                    {Qor_TeamDetail::Member_Path, static_cast<int>(Split(ids, ",").size())},
                    {Qor_TeamDetail::TeamIcon_Path, team.badge}, {Qor_TeamDetail::TeamType_Path, team.type},
                    {Qor_TeamDetail::RequiredLevel_Path, team.level}, {Qor_TeamDetail::Help_Path, 3 * t},
                    {Qor_TeamDetail::TeamScore_Path, score}, {Qor_TeamDetail::TeamUserIDs_Path, ids}});
        }
    }
    online::SignInAmong(players, anna);
}

void OpenTab(CommunityTab tab, int level = 25) {
    // Changes only the preference on the device; Anna's cloud record keeps the level that
    // AmongTeams gave it.
    SPrefs::SetInt(Qor_DBKeys::Level, level);
    Qor_TabsHandler::instance->OpenTab(static_cast<int>(HomeTab::Community));
    Run(2);
    Qor_CommunityTabController::instance->SideTabClick(tab);
    Run(1);
}

// Expects AmongTeams to have run and the id to be one from its table, since the team is looked up
// among those loaded. The popup is given its team only after it has had 1.5 seconds to open.
void ShowTeam(const char* id) {
    OpenTab(CommunityTab::Join);
    Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::AboutJoinTeamPopup, false);
    Run(1.5f);
    AboutJoinTeamPopup::THIS->SetData(Qor_AllTeams::GetTeamDetail(id));
    Run(1);
}

const online::ListScreens join("team_join", Scene::Home,
    {.full = [] { AmongTeams(false); }, .empty = [] { AmongTeams(true); }}, [] { OpenTab(CommunityTab::Join); });

const Screen found("team_join_found", Scene::Home, [] {
    AmongTeams(false);
    OpenTab(CommunityTab::Join);
    // As a player's Enter submits the field.
    const Ref<TextField> field = Qor_FindTeamScroller::THIS->inpField;
    // These letters stand in "Crumb Club" and, with a capital, in "Sugar Rush".
    field->SetText("ru");
    field->onSubmit(field->GetText());
    Run(1);
});

const Screen locked("team_join_locked", Scene::Home, [] {
    AmongTeams(false);
    // Level 18 instead of 25 is all that sets this apart from the full team_join screen.
    OpenTab(CommunityTab::Join, 18);
});

const Screen about("team_about_join", Scene::Home, [] {
    AmongTeams(false);
    ShowTeam("1200303");
});

const Screen aboutPrivate("team_about_join_private", Scene::Home, [] {
    AmongTeams(false);
    ShowTeam("1200302");
});

const Screen memberPanel("team_member_panel", Scene::Home, [] {
    AmongTeams(false, true);
    OpenTab(CommunityTab::MyTeam);
    for (const Ref<Qor_TopPlayers_LBUserDetail>& row :
        World::Get().Root().GetAllInChildren<Qor_TopPlayers_LBUserDetail>()) {
        // Takes a visible line whose popup is the one about joining and whose user is known and is
        // not Anna. The null check must stand before the ID is read.
        if (row->GetNode().IsActiveInHierarchy() && row->currentPopup == SelectPopup::AboutJoinTeamPopup &&
            row->CurrentPrefabUser && row->CurrentPrefabUser->ID != "me") {
            row->OnClick();
            Run(0.4f);
            // The panel would fold again before the picture is taken.
            tween::Kill(*row);
            break;
        }
    }
});

/// The older list of the teams that the player may join.
const online::ListScreens findPopup(
    "team_find", Scene::Home, {.full = [] { AmongTeams(false); }, .empty = [] { AmongTeams(true); }}, [] {
        OpenTab(CommunityTab::Join);
        Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::Qor_FindTeamPopup, false);
        // The data is handed over by a callback for when the popup is open, not after a fixed wait
        // as in ShowTeam.
        Qor_PopupManager::THIS->WhenOpen(
            SelectPopup::Qor_FindTeamPopup, [] { Qor_FindTeamPopup::THIS->SetData(false); });
        Run(1.5f);
    });

}  // namespace
}  // namespace dm::driver
