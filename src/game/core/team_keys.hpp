/*
 * Holds the texts under which team, chat and login data is stored, along with the starting numbers
 * for a player. Code refers to the constants, but saved data is found by the text, so a constant
 * can be renamed freely while a changed text loses what was saved under it.
 */
#pragma once

#include <string_view>

/// Stored keys, prefixes of keys, and defaults that the team and chat screens share.
namespace dm::TeamChatModuleCommonStringKeys {

// This text also begins the next two keys, so a search by this prefix would match all three
// timers.
constexpr std::string_view AskHeart_Timer = "AskHeart_Timer";
constexpr std::string_view AskHeart_TimerPrivateChat = "AskHeart_TimerPrivateChat";
constexpr std::string_view AskHeart_TimerGlobalChat = "AskHeart_TimerGlobalChat";
constexpr std::string_view AskTeamMate_TimerGlobalChat = "AskTeamMate_TimerGlobalChat";
// The stored text differs from the constant's name here and for User_Diamonds; look for the text
// when inspecting a save.
constexpr std::string_view User_Heart = "LifeStorage";
constexpr std::string_view User_Diamonds = "GameTotalDiamonds";
constexpr std::string_view Login_State = "Login_State";
constexpr std::string_view User_ReachLevel = "User_ReachLevel";
constexpr std::string_view User_ReachTrophies = "User_ReachTrophies";
constexpr std::string_view User_HeartRequestRoot = "User_HeartRequestRoot";
constexpr std::string_view User_InviteRequestRoot = "User_InviteRequestRoot";
constexpr std::string_view OfflineStoredUsers = "OfflineStoredUsers";
constexpr std::string_view OfflineStoredTeams = "OfflineStoredTeams";
constexpr std::string_view CurrentUser_TeamID = "CurrentUser_TeamID";
/// The team that a leave, or a switch of teams, under way leaves.
constexpr std::string_view UnfinishedLeave = "UnfinishedTeamLeave";
constexpr std::string_view IsLoggedIn = "IsLoggedIn";
constexpr std::string_view WihchLoginType = "WihchLoginType";
constexpr std::string_view AppleLogin = "AppleLogin";
constexpr std::string_view GoogleLogin = "GoogleLogin";

constexpr int Default_Heart = 5, Default_Coins = 100, Default_Diamonds = 0, Default_ReachLevel = 10,
              Default_Trophies = 0;

}  // namespace dm::TeamChatModuleCommonStringKeys
