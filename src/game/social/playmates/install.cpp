/*
 * Builds the playmates feature on the home frame: one node carries the controllers, and their
 * popups' layouts are added beneath it. The controllers come first because each layout is built
 * from a reference to its own. The count of open requests is the exception, as it hangs in the top
 * bar and not under the feature's node.
 */
#include "game/social/playmates/install.hpp"

#include "engine/assets/data.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "game/social/playmates/friend_request_popup.hpp"
#include "game/social/playmates/playmate_chat_popup.hpp"
#include "game/social/playmates/playmates_layout.hpp"
#include "game/social/playmates/playmates_popup.hpp"
#include "game/social/playmates/request_notification.hpp"
#include "game/social/playmates/teammate_invite.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/home_frame/top_bar.hpp"

namespace dm {
namespace {

/// The popups' limits.
struct PlaymatesLimits {
    // At most this many by default; the record loaded in `InstallPlaymates` supplies the values
    // used.
    int maxSuggestedPlayersCount = 5;
    int maxfriendRequestCount = 10;
    int playmatesFriendsDataShowLimit = 50;
    DM_RECORD(maxSuggestedPlayersCount, maxfriendRequestCount, playmatesFriendsDataShowLimit);
};

}  // namespace

void InstallPlaymates(Node& scene) {
    HomeFrame& frame = HomeFrame::In(scene);
    Node& feature = frame.AddFeature("Playmates");
    auto& playmates = feature.Add<Qor_GamePlayMatesPopupController>();
    // The limits are copied into the controller before `PlaymatesPopupLayout` receives it, so the
    // layout is built from a controller that already has them.
    const auto limits = LoadData<PlaymatesLimits>("social/playmates");
    playmates.maxSuggestedPlayersCount = limits.maxSuggestedPlayersCount;
    playmates.maxfriendRequestCount = limits.maxfriendRequestCount;
    playmates.playmatesFriendsDataShowLimit = limits.playmatesFriendsDataShowLimit;
    auto& finder = feature.Add<Qor_FriendsRequestPopupController>();
    auto& inviter = feature.Add<Qor_FriendsInviteToTeamPopUpController>();
    auto& chat = feature.Add<Qor_GameFriendChatPopUpController>();
    auto& teammates = feature.Add<Qor_TeammateInvitePopUp>();
    auto& notification = feature.Add<Qor_PlaymateFriendsNotificationPopUp>();
    feature.Add(PlaymatesPopupLayout(playmates));
    feature.Add(FriendRequestPopupLayout(finder));
    feature.Add(InviteToTeamPopupLayout(inviter));
    feature.Add(PlaymateChatPopupLayout(chat));
    feature.Add(TeammateInviteLayout(teammates));
    feature.Add(RequestNotificationLayout(notification));
    // The requests to answer are counted on the avatar that leads to the playmates, by the own profile.
    if (const Ref<Qor_TopBarController> bar = scene.GetInChildren<Qor_TopBarController>())
        bar->FrameImg->GetNode().Parent()->Add(WithRequestCount(View("RequestCounter").Stretch()));
}

}  // namespace dm
