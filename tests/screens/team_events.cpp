#include "driver/screens.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/my_db.hpp"
#include "game/events/team/team_quest/controller.hpp"
#include "game/events/team/team_quest/screens.hpp"
#include "game/events/team/team_quest/team_quest.hpp"
#include "game/events/team/team_treasure/start_check.hpp"
#include "game/events/team/team_treasure/team_treasure.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/kit/controls.hpp"
#include "screens/online.hpp"

namespace dm::driver {
namespace {

constexpr auto TeamId = "7788990";

Action AtLevel(int level) {
    return [=] { SPrefs::SetInt(Qor_DBKeys::Level, level); };
}

/// Other teams of the cloud, each of six players, which a player without a team may join at random.
std::vector<online::Player> RivalTeams() {
    return online::Rivals(3, 6);
}

/// Anna, at level 50 and in no team, among the rival teams.
void Teamless() {
    online::SignInAmong(RivalTeams());
}

/// A state of the running round, with these quests done and that one held.
std::string QuestState(std::vector<std::string> done, std::string held = {}, std::vector<int> progress = {}) {
    return ToJson(Qor_SquadMissionPlayerPrefs{.EventStartDate = Qor_GameUtilities::Now().ToUtc().ticks,
        .currentTeamID = TeamId,
        .myDoneTasks = std::move(done),
        .myActiveTask = std::move(held),
        .myActiveTaskProgress = std::move(progress)});
}

/// Anna's team "Copper Pots" of five or more, whose members carry these states; Anna's own is `mine`.
/// The device is Anna's, or that of `self`, one of the others.
void QuestTeam(const std::vector<std::string>& states, const std::string& mine = {},
    const online::Player& self = {.id = "me", .name = "Anna"}) {
    std::vector<online::Player> players = online::MadeUp(static_cast<int>(states.size()));
    for (size_t i = 0; i < states.size(); ++i) {
        players[i].fields.insert_or_assign(Qor_LBUserDetail::TeamID_Path, TeamId);
        players[i].fields.insert_or_assign(Qor_LBUserDetail::TeamQuestPrefsDataString_Path, states[i]);
    }
    online::Player me{.id = "me", .name = "Anna", .level = 50, .fields = {{Qor_LBUserDetail::TeamID_Path, TeamId}}};
    if (!mine.empty()) me.fields.emplace(Qor_LBUserDetail::TeamQuestPrefsDataString_Path, mine);
    players.push_back(me);
    std::string ids;
    for (const online::Player& player : players) ids += (ids.empty() ? "" : ",") + player.id;
    std::ranges::move(RivalTeams(), std::back_inserter(players));
    Qor_FirebaseDocumentPaths::GetLBTeamData(TeamId)->Set({{Qor_TeamDetail::TeamID_Path, TeamId},
        {Qor_TeamDetail::TeamName_Path, "Copper Pots"}, {Qor_TeamDetail::Leader_Path, "me"},
        {Qor_TeamDetail::Member_Path, static_cast<int>(players.size())}, {Qor_TeamDetail::TeamIcon_Path, 3},
        {Qor_TeamDetail::TeamType_Path, "Public"}, {Qor_TeamDetail::TeamUserIDs_Path, ids}});
    online::SignInAmong(players, self);
}

/// Five teammates who did quests worth six stars between them, two of them on the first quest.
void BusyTeam(const std::string& mine) {
    QuestTeam({QuestState({"TeamQuest_1", "TeamQuest_2"}), QuestState({"TeamQuest_3"}, "TeamQuest_1", {1}),
                  QuestState({}, "TeamQuest_2", {120}), QuestState({"TeamQuest_2"}), QuestState({})},
        mine);
}

void OpenEvent() {
    Qor_SquadMissionController::SetLastPopUpShowdEventTime(
        Qor_SquadMissionEvent::Get()->eventStartDateTime.ToUtc().ticks);
    Qor_SquadMissionController::Instance->OnButtonClick_Play();
    Run(2);
}

/// Anna's team at the start of her round: four teammates who did quests worth four stars, two of whom ask for lives
/// in the team's chat. Nothing opens: the journeys go on from the home page.
const Screen team(
    "team_quest_team", Scene::Home,
    [] {
        QuestTeam(
            {QuestState({"TeamQuest_2", "TeamQuest_3"}), QuestState({"TeamQuest_2"}), QuestState({}), QuestState({})});
        const int64_t now = Qor_GameUtilities::Now().UnixSeconds();
        std::vector<ChatMessage> asks;
        for (const char* asker : {"p3", "p4"}) {
            asks.push_back({asker, asker, TeamId, now - 600, MessageType::RequestingHeartType,
                Qor_ChatHandler::SetHeartCountIntoStringFormat(0, 5)});
        }
        Qor_Team_Chat_Operations::PostMessagesAsync(asks);
    },
    AtLevel(50));

/// The device of Anna's teammate "p1", in the same team at the start of the round: a second device for the journeys.
const Screen teammate(
    "team_quest_teammate", Scene::Home,
    [] { QuestTeam({QuestState({}), QuestState({}), QuestState({}), QuestState({})}, {}, online::MadeUp(1).front()); },
    AtLevel(50));

/// Anna without a team: the information popup offers her a random one.
const Screen teamless("team_events_teamless", Scene::Home, Teamless, AtLevel(50));
const Screen teamlessInfo(
    "team_quest_info_teamless", Scene::Home,
    [] {
        Teamless();
        Find<Qor_SquadMissionEventInfoPopUp>().ShowPanel();
    },
    AtLevel(50));

const Screen info(
    "team_quest_info", Scene::Home,
    [] {
        BusyTeam({});
        Qor_SquadMissionController::ClearKey();
        Qor_SquadMissionController::Instance->OnButtonClick_Play();
    },
    AtLevel(50));

const Screen main(
    "team_quest_main", Scene::Home,
    [] {
        BusyTeam(QuestState({"TeamQuest_4"}, "TeamQuest_2", {350}));
        OpenEvent();
    },
    AtLevel(50));

const Screen members(
    "team_quest_members", Scene::Home,
    [] {
        BusyTeam(QuestState({"TeamQuest_4"}, "TeamQuest_2", {350}));
        OpenEvent();
        Find<Qor_SquadMissionMainPopUp>().tabs->Select(1);
    },
    AtLevel(50));

const Screen quest(
    "team_quest_quest", Scene::Home,
    [] {
        BusyTeam(QuestState({}, "TeamQuest_2", {350}));
        OpenEvent();
        Find<Qor_SquadMissionEventQuestInfoPopUp>().ShowPanel(0);
    },
    AtLevel(50));

const Screen claim(
    "team_quest_claim", Scene::Home,
    [] {
        BusyTeam(QuestState({"TeamQuest_4"}, "TeamQuest_1", {2}));
        OpenEvent();
    },
    AtLevel(50));

const Screen finished(
    "team_quest_finished", Scene::Home,
    [] {
        auto state = *TeamQuestUtilities::ConvertPrefs(QuestState({"TeamQuest_1"}));
        state.EventFinishedDate = Qor_GameUtilities::Now().ticks;
        BusyTeam(ToJson(state));
        Qor_SquadMissionController::Instance->OnButtonClick_Play();
    },
    AtLevel(50));

/// Anna's team of `size` for the gift boxes: the others' stars this round come to `othersStars`.
void TreasureTeam(int size, int othersStars, const online::Player& self = {.id = "me", .name = "Anna"}) {
    const int others = size - 1;
    std::vector<online::Player> players = online::MadeUp(others);
    const int64_t now = Qor_GameUtilities::Now().ticks;
    for (int i = 0; i < others; ++i) {
        const int stars = othersStars / others + (i < othersStars % others ? 1 : 0);
        players[i].fields.insert_or_assign(Qor_LBUserDetail::TeamID_Path, TeamId);
        players[i].fields.insert_or_assign(Qor_LBUserDetail::TeamTreasureScore_Path, stars);
        players[i].fields.insert_or_assign(Qor_LBUserDetail::TeamTreasureScoreUpdateDate_Path, now);
    }
    players.push_back({.id = "me", .name = "Anna", .level = 50, .fields = {{Qor_LBUserDetail::TeamID_Path, TeamId}}});
    std::string ids;
    for (const online::Player& player : players) ids += (ids.empty() ? "" : ",") + player.id;
    std::ranges::move(RivalTeams(), std::back_inserter(players));
    Qor_FirebaseDocumentPaths::GetLBTeamData(TeamId)->Set({{Qor_TeamDetail::TeamID_Path, TeamId},
        {Qor_TeamDetail::TeamName_Path, "Copper Pots"}, {Qor_TeamDetail::Leader_Path, "me"},
        {Qor_TeamDetail::Member_Path, size}, {Qor_TeamDetail::TeamIcon_Path, 3},
        {Qor_TeamDetail::TeamType_Path, "Public"}, {Qor_TeamDetail::TeamUserIDs_Path, ids}});
    online::SignInAmong(players, self);
}

/// Opens the boxes' popup as the play button would, and gives Anna `stars` of her own.
void OpenTreasure(int stars) {
    auto& check = Find<Qor_SquadTreasureEventStartCheck>();
    check.CheckAndOpneMainPopup();
    Run(2);
    SPrefs::SetInt(Qor_DBKeys::TeamTreasureScore, stars);
    Qor_CurrentUser::User()->TeamTreasureScore = stars;
    Qor_CurrentUser::User()->TeamTreasureScoreUpdateDate = Qor_GameUtilities::Now().ticks;
    Find<Qor_SquadTreasureMainPopUp>().NewSetUp();
    Run(1);
}

// Anna's team as it stands, for the journeys, which go on from the home page.
const Screen fourTreasurers("team_treasure_four", Scene::Home, [] { TreasureTeam(4, 300); }, AtLevel(50));
const Screen treasurers("team_treasure_team", Scene::Home, [] { TreasureTeam(5, 490); }, AtLevel(50));
/// The device of Anna's teammate "p1", in the same team.
const Screen treasureMate(
    "team_treasure_teammate", Scene::Home, [] { TreasureTeam(5, 490, online::MadeUp(1).front()); }, AtLevel(50));
const Screen richTreasurers("team_treasure_rich", Scene::Home, [] { TreasureTeam(5, 1490); }, AtLevel(50));

const Screen treasureInfo(
    "team_treasure_info", Scene::Home,
    [] {
        TreasureTeam(5, 490);
        Find<Qor_SquadTreasureEventStartCheck>().UnlockedBtnClick();
    },
    AtLevel(50));

const Screen treasureTeamlessInfo(
    "team_treasure_info_teamless", Scene::Home,
    [] {
        Teamless();
        Find<Qor_SquadTreasure_InfoPopup>().OpenInfoPopup(true);
    },
    AtLevel(50));

const Screen treasure(
    "team_treasure_main", Scene::Home,
    [] {
        TreasureTeam(6, 1600);
        OpenTreasure(12);
    },
    AtLevel(50));

const Screen treasureClaimed(
    "team_treasure_claimed", Scene::Home,
    [] {
        TreasureTeam(5, 490);
        OpenTreasure(10);
        auto& popup = Find<Qor_SquadTreasureMainPopUp>();
        popup.OnClaimed(0);
        popup.SetRewardBoxes();
    },
    AtLevel(50));

const Screen treasureFinished(
    "team_treasure_finished", Scene::Home,
    [] {
        TreasureTeam(5, 490);
        Find<Qor_SquadTreasure_InfoPopup>().OpenInfoPopup(false);
    },
    AtLevel(50));

}  // namespace
}  // namespace dm::driver
