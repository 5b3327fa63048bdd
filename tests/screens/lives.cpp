/*
 * Shows the lives that teammates send, in the inbox, the free lives panel and the lives popup, for
 * players with a team, without one and signed out. InATeam prepares the cloud and signs Anna in;
 * help is added after that, as mail or as chat answers. The panels are then opened through the
 * interface hooks, as the game itself asks for them.
 */
#include "driver/screens.hpp"
#include "game/core/game_utilities.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/lives/lives_mail.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/records/user_detail.hpp"
#include "game/teams/ui/lives/free_lives.hpp"
#include "game/teams/ui/lives/lives_inbox.hpp"
#include "game/ui/hooks.hpp"
#include "screens/online.hpp"

namespace dm::driver {
namespace {

/// Anna in a team of five, or in none.
void InATeam(bool team) {
    // The same fields go to Anna and to the others, so either all six share the team or none has
    // one, and no team document is written.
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
        // The mails lie 30,000 seconds apart, a little over eight hours, so the fourth is 25 hours
        // old. Helpers count from one, p1 to p4.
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

// Nobody is signed in here, as only InATeam does that.
const Screen signedOut("lives_inbox_signed_out", Scene::Home, OpenInbox);

/// Four teammates have answered her request for lives in the team's chat; the first of them was paid by its mail.
void WithAnswers() {
    InATeam(true);
    const int64_t now = Qor_GameUtilities::Now().UnixSeconds();
    ChatMessages answers;
    for (int i = 0; i < 4; ++i) {
        const std::string helper = "p" + std::to_string(i + 1);
        // An answer names its helper first and Anna last, as the one who is helped.
        answers.push_back({helper, "", "bakers", now - i * 30'000, MessageType::HelpType, "me"});
    }
    Qor_Team_Chat_Operations::PostMessagesAsync(answers);
    // Posting is asynchronous, so the answers get a moment to arrive before one of them is paid.
    Run(0.2f);
    // The helper and the time are those of the first answer, where i is 0, so the payment refers
    // to that one and the other three stay unpaid.
    Qor_LifeDocListener::PayHelp("p1", now, Qor_LifeDocListener::HelpRoad::Mail, false);
}

void OpenFreeLives() {
    ui_hooks::freeLivesWanted();
    // Waits for the panel's request for lives to be counted instead of trusting a fixed time, then
    // lets the rest settle for 1.5 seconds.
    online::RunUntil([] { return Qor_FreeLivesPanelUI::livesRequest > 0; });
    Run(1.5f);
}

const online::ListScreens freeLives(
    "free_lives", Scene::Home, {.full = WithAnswers, .empty = [] { InATeam(true); }}, OpenFreeLives);

/// Two lives wait to be collected, above the teammates' answers.
const Screen livesToCollect("free_lives_to_collect", Scene::Home, [] {
    WithAnswers();
    const Ref<Qor_FreeLivesPanelController> panel = Qor_FreeLivesPanelController::instance;
    panel->pendingLives = {"Aarav-12/27/2026", "Mei-12/28/2026"};
    // Start is called by hand after the pending lives are replaced, so that the panel takes up the
    // new list before it opens.
    panel->Start();
    OpenFreeLives();
});

const Screen livesPopup("lives_popup", Scene::Home, [] {
    InATeam(true);
    // One mail, sent just now by p1, is in place before the popup is asked for.
    Qor_LifeSendGetManager::THIS->AddLivesInDictionary(
        Qor_GameUtilities::Now().UnixSeconds(), "p1", "Teammate", HeartHelpSourceChat::TEAM_CHAT);
    ui_hooks::livesWanted();
    Run(1);
});

}  // namespace
}  // namespace dm::driver
