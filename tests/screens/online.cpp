/*
 * Fills the cloud with made-up players and teams and signs one player in among them, for screens
 * that show online data. MadeUp and Rivals return players, and SignInAmong writes them, stores the
 * login and loads the users. The cloud calls return tasks, so RunUntil advances frames until each
 * is done, since a task could not finish while the code stood still. ListScreens joins such a
 * setup to an opener and derives three screens from the pair.
 */
#include "screens/online.hpp"

#include "driver/screens.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/dummy_data.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "services/device/device.hpp"

namespace dm::driver::online {

// Steps through the name list by 7 and wraps round, so neighbours get names far apart: with 10
// names the picks are 0, 7, 4, 1. Levels drop by 3 and stop at 1: the sixteenth player has 48 - 45
// = 3, the seventeenth would have 0 and gets 1.
std::vector<Player> MadeUp(int count, const CloudMap& fields) {
    const Qor_TeamModuleScriptable& module = TeamModule();
    std::vector<Player> players;
    for (int i = 0; i < count; ++i) {
        Player player{.id = "p" + std::to_string(i + 1),
            .name = module.NameList.empty() ? "Player" + std::to_string(i + 1)
                                            : module.NameList[(i * 7) % module.NameList.size()],
            .level = std::max(48 - 3 * i, 1),
            .fields = fields};
        // emplace keeps a key that is already there, so a picture or frame given in `fields` wins
        // over the one in turn.
        player.fields.emplace(Qor_LBUserDetail::AvtarPic_Path, i % module.AvtarSpritePicList.Count());
        player.fields.emplace(Qor_LBUserDetail::AvtarFrame_Path, i % module.AvtarFrameList.Count());
        players.push_back(std::move(player));
    }
    return players;
}

// Writes the teams to the cloud but just returns the players; they get there when the caller hands
// them to SignInAmong.
std::vector<Player> Rivals(int count, int members) {
    DummyData generated;
    generated.GenerateRivalTeams(count, members);
    for (const TeamRecord& team : generated.AllTeamList)
        Qor_FirebaseDocumentPaths::GetLBTeamData(team->TeamID)->Set(team->ToDictionary());
    std::vector<Player> players;
    for (const UserRecord& user : generated.AllUserList)
        players.push_back(
            {.id = user->ID, .name = user->DisplayName, .level = user->reachLevel, .fields = user->ToDictionary()});
    return players;
}

// At most 100 steps of 0.05 seconds, so 5 seconds of game time. The condition is tested before
// each step, so finished work costs no frame, and the call returns normally even if time runs out.
void RunUntil(const std::function<bool()>& done) {
    for (int step = 0; step < 100 && !done(); ++step) Run(0.05f);
}

void StoreTeam(const TeamRecord& team) {
    const Task<TeamRecord> stored = Qor_TeamManager::FetchTeam(team->TeamID);
    RunUntil([&stored] { return stored.IsDone(); });
    // A failed fetch and an empty result both lead to adding the team; a team that was found is
    // updated.
    const Task<bool> written = stored.Succeeded() && stored.Result() ? Qor_TeamManager::UpdateTeamToServer(team)
                                                                     : Qor_TeamManager::AddNewTeamToServer(team);
    RunUntil([&written] { return written.IsDone(); });
}

void SignInAmong(const std::vector<Player>& others, const Player& self) {
    Qor_FirebaseInit::InitFirebase();
    RunUntil(Qor_FirebaseInit::IsFirebaseInitCompleted);
    const int64_t now = Qor_GameUtilities::Now().UnixSeconds();
    for (const Player& player : others) {
        // Works on a copy, as `others` is const. Id, name and level overwrite the same keys in
        // `fields`, so the Player members decide.
        CloudMap fields = player.fields;
        fields.insert_or_assign(Qor_LBUserDetail::ID_Path, player.id);
        fields.insert_or_assign(Qor_LBUserDetail::DisplayName_Path, player.name);
        fields.insert_or_assign(Qor_LBUserDetail::ReachLevel_Path, player.level);
        // The player's own country, for the local boards, unless the screen gives another.
        fields.try_emplace(Qor_LBUserDetail::Country_Path, Qor_GameUtilities::GetCurrentCountry());
        fields.insert_or_assign(Qor_LBUserDetail::LastUpdateTime_Path, now);
        Qor_FirebaseDocumentPaths::GetLBUserData(player.id)->Set(fields);
    }
    // The login, id and name must be stored before LoadAllUser, so that the load runs for this
    // player.
    Qor_GameUtilities::SetLogin();
    SPrefs::SetString("UserUniqueIDForDataSave", self.id);
    SPrefs::SetString("UserName", self.name);
    const Task<bool> load = Qor_APIHandler::LoadAllUser();
    RunUntil([load] { return load.IsDone(); });
}

namespace {

// Captures both actions by copy, since the result is run long after the parameters are gone.
Action Then(Action first, Action next) {
    return [=] {
        first();
        next();
    };
}

void DropConnection() {
    Device::Get().SetOnline(false);
    Run(0.1f);
}

}  // namespace

// The offline screen nests Then twice: fill the cloud, open, and lastly drop the connection, so
// the list has loaded before it goes.
ListScreens::ListScreens(const std::string& name, Scene scene, Clouds clouds, Action open)
    : full_(name, scene, Then(clouds.full, open)),
      empty_(name + "_empty", scene, Then(clouds.empty, open)),
      offline_(name + "_offline", scene, Then(Then(clouds.full, open), DropConnection)) {}

}  // namespace dm::driver::online
