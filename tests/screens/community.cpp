#include "driver/screens.hpp"
#include "game/backend/account/unique_id.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/teams/ui/community/community_tabs.hpp"
#include "game/teams/ui/community/leaderboard_popup.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "screens/online.hpp"
#include "services/device/device.hpp"

namespace dm::driver {
namespace {

namespace Paths = Qor_FirebaseDocumentPaths;

constexpr auto TeamId = "bakers";

std::vector<online::Player> Bakers() {
    std::vector<online::Player> players = online::MadeUp(5, {{Qor_LBUserDetail::TeamID_Path, TeamId}});
    players.push_back({.id = "me", .name = "Anna", .level = 23, .fields = {{Qor_LBUserDetail::TeamID_Path, TeamId}}});
    return players;
}

/// The team's record, led by `leader`.
CloudMap TeamOf(const std::vector<online::Player>& players, const std::string& leader) {
    std::string ids;
    for (const online::Player& player : players) ids += player.id + ",";
    return {{Qor_TeamDetail::TeamID_Path, TeamId}, {Qor_TeamDetail::TeamName_Path, "Midnight Bakers"},
        {Qor_TeamDetail::TeamDESC_Path, "We bake at night"}, {Qor_TeamDetail::Leader_Path, leader},
        {Qor_TeamDetail::Member_Path, static_cast<int>(players.size())}, {Qor_TeamDetail::TeamIcon_Path, 5},
        {Qor_TeamDetail::TeamType_Path, "Public"}, {Qor_TeamDetail::RequiredLevel_Path, 5},
        {Qor_TeamDetail::TeamUserIDs_Path, ids}};
}

template <class T>
T Awaited(const Task<T>& task) {
    online::RunUntil([task] { return task.IsDone(); });
    return task.Succeeded() ? task.Result() : T{};
}

/// A device that has signed in plays its own player, under `name`, and writes what a player would: its own record,
/// and the team's. The first founds the team alone; a later one joins the team that it finds, as the team's page
/// would have it join.
void AmongBakersAs(const std::string& name) {
    SPrefs::SetString("UserName", name);
    Awaited(Qor_APIHandler::LoadAllUser());
    const UserRecord player = Qor_CurrentUser::User();
    player->DisplayName = name;
    TeamRecord team = Awaited(Qor_TeamManager::FetchTeam(TeamId));
    if (team) {
        team->Member += 1;
        team->TeamUserIDs += "," + player->ID;
        Awaited(Qor_TeamManager::UpdateTeamToServer(team));
    } else {
        team = std::make_shared<Qor_TeamDetail>(TeamOf({}, player->ID), TeamId);
        team->Member = 1;
        team->TeamUserIDs = player->ID;
        Awaited(Qor_TeamManager::AddNewTeamToServer(team));
    }
    player->TeamID = TeamId;
    Qor_CurrentTeam::UpdateTeamWithGivenTeamDetails(team);
    SPrefs::SetString(TeamChatModuleCommonStringKeys::CurrentUser_TeamID, TeamId);
    Awaited(Qor_UserManager::UpdateUserToServer(player));
    online::RunUntil([] { return Qor_AllTeams::GetTeamDetail(TeamId) != nullptr; });
}

/// Anna leads a team of six whose chat holds a little of everything, unless `quiet`. The device is hers, or that of
/// `self`, one of the others. A device that has signed in plays itself, under the name of `self`.
void AmongBakers(bool quiet, const online::Player& self = {.id = "me", .name = "Anna"}) {
    if (Qor_FirebaseUniqueIDManager::IsUniqueIDFoundInLocal()) return AmongBakersAs(self.name);
    const std::vector<online::Player> players = Bakers();
    Paths::GetLBTeamData(TeamId)->Set(TeamOf(players, "me"));
    online::SignInAmong(players, self);
    if (quiet) return;
    const int64_t now = Qor_GameUtilities::Now().UnixSeconds();
    const auto said = [&](const online::Player& who, int minutesAgo, MessageType type, std::string text = {}) {
        return ChatMessage{who.id, who.name, TeamId, now - minutesAgo * 60, type, std::move(text)};
    };
    const online::Player& anna = players.back();
    Qor_Team_Chat_Operations::PostMessagesAsync({
        said(anna, 900, MessageType::StartNewTeamType),
        said(players[0], 800, MessageType::JoinedTeamType),
        said(players[1], 700, MessageType::JoinedTeamType),
        said(players[0], 90, MessageType::ChatType, "Who is up for the pastry levels tonight?"),
        said(anna, 80, MessageType::ChatType, "Count me in!"),
        said(players[1], 60, MessageType::EmojiType, "3"),
        said(players[2], 30, MessageType::RequestingHeartType, Qor_ChatHandler::SetHeartCountIntoStringFormat(1, 5)),
        said(anna, 2, MessageType::ChatType, "Good luck, everyone."),
    });
}

void OpenCommunity() {
    Qor_TabsHandler::instance->OpenTab(static_cast<int>(HomeTab::Community));
    Run(2);
}

void OpenSideTab(CommunityTab tab) {
    OpenCommunity();
    Qor_CommunityTabController::instance->SideTabClick(tab);
    Run(0.5f);
}

const online::ListScreens community(
    "community", Scene::Home, {.full = [] { AmongBakers(false); }, .empty = [] { AmongBakers(true); }}, OpenCommunity);

/// At a level from which teams may be founded and joined.
void Unlock() {
    SPrefs::SetInt(Qor_DBKeys::Level, 25);
}

const Screen withoutTeam("community_no_team", Scene::Home, [] {
    online::SignInAmong(online::MadeUp(8));
    Unlock();
    OpenCommunity();
});

const Screen signedOut("community_sign_in", Scene::Home, [] {
    Unlock();
    OpenSideTab(CommunityTab::Join);
});

const Screen offline("community_no_internet", Scene::Home, [] {
    Device::Get().SetOnline(false);
    OpenCommunity();
});

/// The device of Anna's teammate, with her team as it stands: a second device for the team's journeys.
const Screen teammate("community_teammate", Scene::Home, [] {
    AmongBakers(true, Bakers().front());
    OpenCommunity();
});

/// A player's friend request that arrives while Anna looks at her team's page, whose header it must leave free.
const Screen friendRequest("community_friend_request", Scene::Home, [] {
    AmongBakers(false);
    OpenCommunity();
    Qor_GameFriendsManager& friends = Find<Qor_GameFriendsManager>();
    online::RunUntil([&] { return friends.isInitialized; });
    friends.SendFriendRequest(GameFriendRequest(Bakers().front().id, "me"));
    Run(1);
});

const Screen world("community_world", Scene::Home, [] {
    AmongBakers(true);
    OpenSideTab(CommunityTab::GlobalChat);
});

/// A popup of the team chat, over the page of a member.
Action Popup(SelectPopup id) {
    return [id] {
        AmongBakers(false);
        OpenCommunity();
        Qor_PopupManager::THIS->WhichPopupOn(id, false);
        Run(1.5f);
    };
}

const Screen stickers("community_stickers", Scene::Home, Popup(SelectPopup::Qor_ChooseStickerPopup));
const Screen clearChat("community_clear_chat", Scene::Home, Popup(SelectPopup::Qor_ClearChatPopup));
const Screen leaderboard("community_leaderboard", Scene::Home, [] {
    AmongBakers(true);
    OpenCommunity();
    LeaderBoardNewPopupController::instance->NewLeaderBoardClick();
    Run(1.5f);
});
const Screen chatPopup("community_chat_popup", Scene::Home, Popup(SelectPopup::Qor_ChatPopup));

}  // namespace
}  // namespace dm::driver
