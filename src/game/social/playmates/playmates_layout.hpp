#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_FriendsInviteToTeamPopUpController;
class Qor_FriendsRequestPopupController;
class Qor_GameFriendChatPopUpController;
class Qor_GamePlayMatesPopupController;
class Qor_PlaymateFriendsNotificationPopUp;
class Qor_TeammateInvitePopUp;

View PlaymatesPopupLayout(Qor_GamePlayMatesPopupController& popup);
View FriendRequestPopupLayout(Qor_FriendsRequestPopupController& popup);
View InviteToTeamPopupLayout(Qor_FriendsInviteToTeamPopUpController& popup);
View PlaymateChatPopupLayout(Qor_GameFriendChatPopUpController& popup);
View TeammateInviteLayout(Qor_TeammateInvitePopUp& panel);
View RequestNotificationLayout(Qor_PlaymateFriendsNotificationPopUp& notification);
/// Gives `view` a badge with the count of friend requests to answer, which shows while it is not 0.
View WithRequestCount(View&& view);
/// The player's way from the own profile to the playmates: `leaving` runs first.
View PlaymatesButton(Action leaving);

}  // namespace dm
