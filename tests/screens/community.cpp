#include "driver/screens.hpp"
#include "game/core/game_utilities.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/ui/community/community_tabs.hpp"
#include "game/teams/ui/community/leaderboard_popup.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "screens/online.hpp"
#include "services/device/device.hpp"

namespace dm::driver {
namespace {

constexpr auto TeamId = "bakers";

std::vector<online::Player> Bakers() {
    std::vector<online::Player> players = online::MadeUp(5, {{Qor_LBUserDetail::TeamID_Path, TeamId}});
    players.push_back({.id = "me", .name = "Anna", .level = 23, .fields = {{Qor_LBUserDetail::TeamID_Path, TeamId}}});
    return players;
}

/// Anna leads a team of six whose chat holds a little of everything, unless `quiet`. The device is hers, or that of
/// `self`, one of the others.
void AmongBakers(bool quiet, const online::Player& self = {.id = "me", .name = "Anna"}) {
    const std::vector<online::Player> players = Bakers();
    std::string ids;
    for (const online::Player& player : players) ids += player.id + ",";
    Qor_FirebaseDocumentPaths::GetLBTeamData(TeamId)->Set({{Qor_TeamDetail::TeamID_Path, TeamId},
        {Qor_TeamDetail::TeamName_Path, "Midnight Bakers"}, {Qor_TeamDetail::TeamDESC_Path, "We bake at night"},
        {Qor_TeamDetail::Leader_Path, "me"}, {Qor_TeamDetail::Member_Path, static_cast<int>(players.size())},
        {Qor_TeamDetail::TeamIcon_Path, 5}, {Qor_TeamDetail::TeamType_Path, "Public"},
        {Qor_TeamDetail::RequiredLevel_Path, 5}, {Qor_TeamDetail::TeamUserIDs_Path, ids}});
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

const Screen withoutTeam("community_no_team", Scene::Home, [] {
    online::SignInAmong(online::MadeUp(8));
    OpenCommunity();
});

const Screen signedOut("community_sign_in", Scene::Home, [] { OpenSideTab(CommunityTab::Join); });

const Screen offline("community_no_internet", Scene::Home, [] {
    Device::Get().SetOnline(false);
    OpenCommunity();
});

/// The device of Anna's teammate, with her team as it stands: a second device for the team's journeys.
const Screen teammate("community_teammate", Scene::Home, [] {
    AmongBakers(true, Bakers().front());
    OpenCommunity();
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
