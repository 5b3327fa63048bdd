#include "game/social/profile/install.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/ui/home_frame/top_bar.hpp"
#include "game/ui/hooks.hpp"

namespace dm {

void InstallOwnAvatar(Node& home) {
    const Ref<Qor_TopBarController> bar = home.GetInChildren<Qor_TopBarController>();
    auto& picture = bar->FrameImg->GetNode().Parent()->Add<Qor_ProfilePictureController>();
    picture.isMine = true;
    picture.AvtarImgSprite = bar->AvtarImg;
    picture.FrameImg = bar->FrameImg;
    ui_hooks::ownProfileWanted.Add(picture, &Qor_ProfilePictureController::OnButtonClick);
}

}  // namespace dm
