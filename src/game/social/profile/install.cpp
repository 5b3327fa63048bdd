/*
 * Attaches the profile feature to a home scene in two independent steps: one puts a picture
 * controller beside the top bar's existing avatar and frame images, the other gathers the profile
 * popups under one feature node.
 */
#include "game/social/profile/install.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "game/social/profile/layouts.hpp"
#include "game/social/profile/profile_panel.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/social/profile/user_action_popup.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/home_frame/top_bar.hpp"
#include "game/ui/hooks.hpp"

namespace dm {

void InstallOwnAvatar(Node& home) {
    // The top bar must already be in the scene, as it is used right away.
    const Ref<Qor_TopBarController> bar = home.GetInChildren<Qor_TopBarController>();
    auto& picture = bar->FrameImg->GetNode().Parent()->Add<Qor_ProfilePictureController>();
    picture.isMine = true;
    picture.AvtarImgSprite = bar->AvtarImg;
    picture.FrameImg = bar->FrameImg;
    Node& face = bar->AvtarImg->GetNode();
    // The account picture becomes a sibling of the avatar image and takes its width, so the two
    // match in size.
    face.Parent()->Add(AccountPicture(picture.profilePicture, face.Size().x));
    ui_hooks::ownProfileWanted.Add(picture, &Qor_ProfilePictureController::OnButtonClick);
}

void InstallProfile(Node& home) {
    Node& popups = HomeFrame::In(home).AddFeature("ProfilePopups");
    popups.Add<Qor_PlayerStatsUpdater>();
    popups.Add(ProfilePanelLayout());
    popups.Add(AboutUserCardLayout());
    popups.Add(EditProfileLayout());
    popups.Add(LogoutPopupLayout());
    popups.Add(UserActionPopupLayout());
}

}  // namespace dm
