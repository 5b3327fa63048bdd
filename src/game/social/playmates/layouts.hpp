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
/// The home page's way to the playmates, with the count of requests to answer.
View PlaymatesSideButton(Qor_GamePlayMatesPopupController& popup);

}  // namespace dm
