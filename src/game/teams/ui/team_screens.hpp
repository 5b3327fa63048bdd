#pragma once

#include <string>

#include "game/teams/data/records/user_detail.hpp"

/// What the team screens share: the buttons that depend on the loaded teams, and fresh ids and names.
namespace dm::TeamScreens {

/// Opens the popup about the player's team; without one, a toast says so.
void TeamIconClick();
/// Opens the search if there is a team to show: any for the top teams, and otherwise one that the player may join.
void SearchClick(bool isChooseTopTeam);

int GetRandomTeamId();
/// One that no cached user or team has.
std::string GetUniqueId();
bool CheckUserIdIsExist(const std::string& id);
/// A capital and three small letters.
std::string GetRandomName();
/// A user who is cached already keeps their record, and takes the profile, level and team of this one.
void AddUserIfNotExist(const UserRecord& user);

}  // namespace dm::TeamScreens
