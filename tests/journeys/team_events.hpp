#pragma once

#include <string>
#include <vector>

#include "base/date_time.hpp"
#include "journeys/player.hpp"
#include "support/cloud_server.hpp"

namespace dm {

/// The server's operator fills the team of Anna's game up with made-up teammates `prefix` 1, 2..., each of whose
/// records holds the fields of its entry (their team's by default); the team's record then lists them.
void AddMadeUpTeammates(
    const CloudServer& server, Player& anna, const std::vector<CloudMap>& teammates, const std::string& prefix = "p");
/// A made-up teammate's state in this round of Rovad Uviredo, with these quests done.
CloudMap QuestsDone(const CloudServer& server, const std::string& team, const std::vector<std::string>& done);
/// From the home page, Rovad Uviredo's first quest of the round, to give two lives to teammates, taken on its main
/// popup, which then closes. With `takeOffers` the home page's offers are taken (`FreeHomePage`) before and after.
void TakeTheLivesQuest(Player& player, bool takeOffers = false);
/// The end of a league, from Friday to Sunday.
inline const DateTime LeagueEnd = DateTime::From(2026, 3, 9);
/// Founds a team of the player's own, and lets the operator fill it with made-up teammates who scored these points in
/// this league.
std::string FoundALeagueTeam(const CloudServer& server, Player& player, const std::string& account,
    const std::string& name, const std::string& prefix, const std::vector<int>& points);

}  // namespace dm
