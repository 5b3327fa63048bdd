#pragma once

#include <string>

/// Invites people outside the game through the device's share sheet.
namespace dm::InviteFriendsNativeShare {

constexpr auto Share_Subject = "Dunmarrow!";
constexpr auto Share_Subject_Text = "Dunmarrow with Me !";
constexpr auto FB_Messenger_Package_Name = "com.facebook.orca";

/// The store-page link that is shared, a setting.
std::string Share_Subject_URL();

void InviteFriendsThroughNativeShare();
/// The same share, for the messenger app where it is installed.
void InviteFriendsThroughFBMessenger();

}  // namespace dm::InviteFriendsNativeShare
