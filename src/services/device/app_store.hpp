#pragma once

#include <string>

#include "base/task.hpp"

/// The review and update services of the store that the game was installed from. Calls fail while offline.
namespace dm::AppStore {

/// Succeeds when a review can be launched.
Task<> RequestReview();
/// Done when the player has closed the review sheet. Whether they rated is not told.
Task<> LaunchReview();

struct UpdateInfo {
    bool available = false;
    std::string version;
};

/// An update is available when the setting "LatestAppVersion" is later than the running version.
Task<UpdateInfo> CheckForUpdate();
/// Done when the game goes on without having been updated, which here it always does.
Task<> StartImmediateUpdate(UpdateInfo update);

}  // namespace dm::AppStore
