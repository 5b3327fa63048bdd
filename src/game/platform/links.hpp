#pragma once

#include <string>

#include "services/device/device.hpp"
#include "services/settings.hpp"

/// The outside pages that the game opens. Each is a setting; a layout hides a button whose link is empty.
namespace dm::SettingPanelLinks {

inline const std::string& MoreAppsLink() {
    return Setting("MoreAppsLink");
}
inline const std::string& IOSMoreAppsLink() {
    return Setting("IOSMoreAppsLink");
}
inline const std::string& AndroidStoreLink() {
    return Setting("AndroidStoreLink");
}
inline const std::string& IOSStoreLink() {
    return Setting("IOSStoreLink");
}
inline const std::string& LiveSupportLink() {
    return Setting("LiveSupportLink");
}
/// Also the terms of use.
inline const std::string& PrivaryPolicyLink() {
    return Setting("PrivaryPolicyLink");
}
/// Where a player can ask to have their data deleted.
inline const std::string& CommunityLink() {
    return Setting("CommunityLink");
}

/// The game's page in this device's store.
inline const std::string& StoreLink() {
    return Device::Get().IsIos() ? IOSStoreLink() : AndroidStoreLink();
}
/// The maker's page in this device's store.
inline const std::string& MakerLink() {
    return Device::Get().IsIos() ? IOSMoreAppsLink() : MoreAppsLink();
}

constexpr int SocialPageCount = 4;

/// The social pages count from 1; any other index is live support.
inline const std::string& GetLink(int index) {
    constexpr const char* Pages[SocialPageCount] = {"FacebookLink", "InstagramLink", "YoutubeLink", "TwitterLink"};
    return index >= 1 && index <= SocialPageCount ? Setting(Pages[index - 1]) : LiveSupportLink();
}

}  // namespace dm::SettingPanelLinks
