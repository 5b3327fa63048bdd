#include "driver/screens.hpp"
#include "game/core/game_utilities.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/records/user_detail.hpp"
#include "game/teams/ui/lives/lives_inbox.hpp"
#include "game/ui/hooks.hpp"
#include "screens/online.hpp"

namespace dm::driver {
namespace {

/// Anna in a team of five, or in none.
void InATeam(bool team) {
    const CloudMap fields = team ? CloudMap{{Qor_LBUserDetail::TeamID_Path, "bakers"}} : CloudMap{};
    std::vector<online::Player> players = online::MadeUp(5, fields);
    players.push_back({.id = "me", .name = "Anna", .level = 23, .fields = fields});
    if (team) {
        std::string ids;
        for (const online::Player& player : players) ids += player.id + ",";
        Qor_FirebaseDocumentPaths::GetLBTeamData("bakers")->Set({{Qor_TeamDetail::TeamID_Path, "bakers"},
            {Qor_TeamDetail::TeamName_Path, "Midnight Bakers"}, {Qor_TeamDetail::Leader_Path, "me"},
            {Qor_TeamDetail::Member_Path, static_cast<int>(players.size())}, {Qor_TeamDetail::TeamUserIDs_Path, ids}});
    }
    online::SignInAmong(players);
}

/// Four teammates have answered her request for lives, over the last days.
void WithMails() {
    InATeam(true);
    const int64_t now = Qor_GameUtilities::Now().UnixSeconds();
    for (int i = 0; i < 4; ++i) {
        Qor_LifeSendGetManager::THIS->AddLivesInDictionary(
            now - i * 30'000, "p" + std::to_string(i + 1), "Teammate", HeartHelpSourceChat::TEAM_CHAT);
    }
}

void OpenInbox() {
    ui_hooks::livesMailWanted();
    Run(1);
}

const online::ListScreens inbox(
    "lives_inbox", Scene::Home, {.full = WithMails, .empty = [] { InATeam(true); }}, OpenInbox);

const Screen withoutTeam("lives_inbox_no_team", Scene::Home, [] {
    InATeam(false);
    OpenInbox();
});

const Screen signedOut("lives_inbox_signed_out", Scene::Home, OpenInbox);

}  // namespace
}  // namespace dm::driver
