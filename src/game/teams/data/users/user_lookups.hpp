#pragma once

#include "engine/render/bitmap.hpp"
#include "engine/render/sprite.hpp"
#include "game/teams/data/records/team_detail.hpp"

namespace dm::Qor_HelperFunctions {

bool IsFriendWithUser(const std::string& userID);
/// The levels are equal, or less than `Range` apart.
bool IsNearer(int CurrentLevel, int OpponentLevel, int Range);
/// Ids of the strangers nearest to that level, shuffled. Empty until users and teams are loaded.
std::vector<std::string> GetNearerUsers(int reachLevel, int MaxUsers, const std::vector<std::string>& joinedUsers);
/// Highest score first.
TeamList SortingAccordingToReachLevel(TeamList unSortedlist);
/// The whole texture, at 100 of its pixels to a world unit. A sprite carries no pivot here: the node that draws it
/// places it. None for a texture without pixels.
Sprite GetSpriteFromTexcture(Bitmap texture);

}  // namespace dm::Qor_HelperFunctions

namespace dm::Qor_ProfilePictureLinkProvider {

/// Empty unless that user shows the account's own picture.
std::string GetProfilePictureLink(const std::string& userID);

}  // namespace dm::Qor_ProfilePictureLinkProvider
