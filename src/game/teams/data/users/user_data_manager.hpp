#pragma once

#include <functional>

#include "game/teams/data/records/user_detail.hpp"

/// Reconciles the player's record with the local store. It never talks to the cloud.
namespace dm::Qor_CurrentUserDataManager {

/// How many areas of the map the player has completed, which places the player on friends' maps: told by the map.
inline std::function<int()> CompletedAreas;

/// Copies the store into the current record, even where the store's value is lower. True if that changed the record.
bool IsUpdateRequireWithLocalDB();
/// At a sign-in: brings the fetched record in line with the store, and returns it.
UserRecord GetLocalUpdatedUser(UserRecord user, int reachlevel, const std::string& UserName);
/// After a sign-in: the store takes the record's name, and those of its scores that are higher or newer.
void SetCurrentUserIntegerKeysOnLocal();

/// The record and the store both end up with ads removed if either side has that.
void ApplyMergedNoAdsToUser(Qor_LBUserDetail& user, bool serverNoAdsPurchase);
bool IsVipPurchased();

void DeleteCurrentUsersEventData();
void DeleteCurrentUsersLoginCredentials();

}  // namespace dm::Qor_CurrentUserDataManager
