#pragma once

#include <functional>
#include <string>
#include <vector>

#include "driver/screens.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "services/cloud/cloud_value.hpp"

/// The likely cloud of an online screen: the player signed in among other players, loaded as a visit would load them.
namespace dm::driver::online {

struct Player {
    std::string id, name;
    int level = 10;
    /// Any other fields of the record, by their keys.
    CloudMap fields;
};

/// `count` made-up players, "p1" onwards, of levels falling from 48, with faces and frames in turn.
std::vector<Player> MadeUp(int count, const CloudMap& fields = {});

/// `count` rival teams of `members` made-up players each, open from level 10, put in the cloud; their players, to sign
/// in among.
std::vector<Player> Rivals(int count, int members);

/// The player "Anna" ("me"), or `self`, signs in, `others` are put in the cloud, and all are loaded: the screen that
/// opens next finds its users and teams as it would in play.
void SignInAmong(const std::vector<Player>& others, const Player& self = {.id = "me", .name = "Anna"});
/// Runs frames until `done`, for at most a few seconds of game time.
void RunUntil(const std::function<bool()>& done);
/// Puts `team` in the cloud as it stands, also over the one that an earlier screen of the same run stored: founding
/// would refuse the id.
void StoreTeam(const TeamRecord& team);

/// A list screen in each state that it shows, so that the audit sees them all: `name` with rows, `name_empty` without,
/// and `name_offline`, full until the connection drops while it shows.
/// `ListScreens friends("friends", Scene::Home, {.full = [] { SignInAmong(MadeUp(9)); }, .empty = ...}, OpenFriends);`
class ListScreens {
public:
    /// What the cloud holds, and who is signed in, before the screen opens.
    struct Clouds {
        Action full, empty;
    };

    ListScreens(const std::string& name, Scene scene, Clouds clouds, Action open);

private:
    Screen full_, empty_, offline_;
};

}  // namespace dm::driver::online
