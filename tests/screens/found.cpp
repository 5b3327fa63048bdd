/*
 * Brings up the community page for a player who has yet to found a team, leads one, or is about to
 * leave it. The actions share one order: cloud data and sign-in first, then the tab that shows
 * them, then any popup on top. The Run calls between the steps let the game react before the next
 * one.
 */
#include "driver/screens.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/my_db.hpp"
#include "game/core/prefs.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/ui/community/community_tabs.hpp"
#include "game/teams/ui/lists/top_lists.hpp"
#include "game/teams/ui/team_popup/leave_popups.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "screens/online.hpp"
#include "services/device/device.hpp"

namespace dm::driver {
namespace {

// The players' records, the team document and the later lookups in Qor_AllTeams have to use this
// same id, or members and team would not belong together.
constexpr auto TeamId = "4455667";

/// Anna leads "Night Owls" with `others` of the made-up players.
void LeadingOwls(int others) {
    std::vector<online::Player> players = online::MadeUp(others, {{Qor_LBUserDetail::TeamID_Path, TeamId}});
    players.push_back({.id = "me", .name = "Anna", .level = 23, .fields = {{Qor_LBUserDetail::TeamID_Path, TeamId}}});
    std::string ids;
    int score = 0;
    for (const online::Player& player : players) {
        // The comma goes before each id but the first, so with no others the list is just "me",
        // the count 1 and the score 23.
        ids += (ids.empty() ? "" : ",") + player.id;
        score += player.level;
    }
    Qor_FirebaseDocumentPaths::GetLBTeamData(TeamId)->Set({{Qor_TeamDetail::TeamID_Path, TeamId},
        {Qor_TeamDetail::TeamName_Path, "Night Owls"}, {Qor_TeamDetail::TeamDESC_Path, "Late levels, warm pies"},
        {Qor_TeamDetail::Leader_Path, "me"}, {Qor_TeamDetail::Member_Path, static_cast<int>(players.size())},
        {Qor_TeamDetail::TeamIcon_Path, 7}, {Qor_TeamDetail::TeamType_Path, "Private"},
        {Qor_TeamDetail::RequiredLevel_Path, 12}, {Qor_TeamDetail::Help_Path, 14},
        {Qor_TeamDetail::TeamScore_Path, score}, {Qor_TeamDetail::TeamUserIDs_Path, ids}});
    // Comes last, when the team that the players' records point to is already stored.
    online::SignInAmong(players);
}

/// At a level from which teams are open.
void OpenTab(CommunityTab tab) {
    SPrefs::SetInt(Qor_DBKeys::Level, 25);
    Qor_TabsHandler::instance->OpenTab(static_cast<int>(HomeTab::Community));
    Run(2);
    Qor_CommunityTabController::instance->SideTabClick(tab);
    Run(0.5f);
}

void OpenPopup(SelectPopup id) {
    Qor_PopupManager::THIS->WhichPopupOn(id, false);
    Run(1.5f);
}

const Screen createTab("team_create", Scene::Home, [] {
    online::SignInAmong(online::MadeUp(4));
    Qor_MyDB::SaveRewardData(RewardTypes::Coin, 500);
    OpenTab(CommunityTab::Create);
});

// Even the empty case has one member, since LeadingOwls adds Anna to whatever number is asked for.
const online::ListScreens ownTeam("team_own", Scene::Home,
    {.full = [] { LeadingOwls(6); }, .empty = [] { LeadingOwls(0); }}, [] { OpenTab(CommunityTab::MyTeam); });

const Screen edit("team_edit", Scene::Home, [] {
    LeadingOwls(3);
    OpenTab(CommunityTab::MyTeam);
    OpenPopup(SelectPopup::EditTeam);
});

const Screen badges("team_badges", Scene::Home, [] {
    online::SignInAmong(online::MadeUp(2));
    OpenTab(CommunityTab::Create);
    OpenPopup(SelectPopup::Qor_TeamBadgePopup);
});

const Screen createPopup("team_create_popup", Scene::Home, [] {
    online::SignInAmong(online::MadeUp(2));
    OpenTab(CommunityTab::Create);
    OpenPopup(SelectPopup::Qor_CreateTeamPopup);
});

const Screen aboutMine("team_about_mine", Scene::Home, [] {
    LeadingOwls(3);
    OpenTab(CommunityTab::MyTeam);
    OpenPopup(SelectPopup::AboutLeaveTeamPopup);
});

const Screen leave("team_leave", Scene::Home, [] {
    LeadingOwls(3);
    OpenTab(CommunityTab::MyTeam);
    OpenPopup(SelectPopup::Qor_LeaveTeamPopup);
});

const Screen change("team_change", Scene::Home, [] {
    LeadingOwls(3);
    OpenTab(CommunityTab::MyTeam);
    // This team exists only in memory, while Anna's own is looked up by its id. The popup is
    // opened first and given both teams afterwards.
    auto other = std::make_shared<Qor_TeamDetail>();
    other->TeamID = "5566778";
    other->TeamName = "Crumb Club";
    other->TeamIcon = 12;
    Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::Qor_ChangeTeamPopup, false);
    Run(1.5f);
    Qor_ChangeTeamPopup::THIS->SetData(Qor_AllTeams::GetTeamDetail(TeamId), other);
    Run(0.2f);
});

/// The actions offered on another member's line to a member who does not lead, as a tap on the line brings them up.
const Screen memberActions("team_member_actions", Scene::Home, [] {
    LeadingOwls(3);
    OpenTab(CommunityTab::MyTeam);
    // Changes the leader in the loaded team after the tab has opened; the stored document still
    // names Anna. With p2 leading, the tapped p1 is an ordinary member like her.
    Qor_AllTeams::GetTeamDetail(TeamId)->Leader = "p2";
    for (const Ref<Qor_TopPlayers_LBUserDetail>& row :
        World::Get().Root().GetAllInChildren<Qor_TopPlayers_LBUserDetail>()) {
        // Rows that are hidden or have no user are passed over before the ID is read. The loop
        // ends at the first match, so one line is tapped once.
        if (row->GetNode().IsActiveInHierarchy() && row->CurrentPrefabUser && row->CurrentPrefabUser->ID == "p1") {
            row->OnClick();
            break;
        }
    }
    Run(0.6f);
});

}  // namespace
}  // namespace dm::driver
