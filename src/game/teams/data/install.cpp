#include "game/teams/data/install.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "game/backend/account/sign_in.hpp"
#include "game/core/check_staff.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/ui/home_frame/top_bar.hpp"
#include "game/ui/hooks.hpp"

namespace dm {

void InstallOnlineData() {
    Qor_APIHandler::isdebugTest = CheckStaff_STORE::IsTester();
    ui_hooks::isFetching.AnswerWith(Forever(), Qor_APIHandler::isFetching);
    ui_hooks::isLoadedUsersAndTeams.AnswerWith(Forever(), Qor_APIHandler::IsLoadedUsersAndTeams);
    Qor_CommonSigninManager::userRecordDue.Add(Forever(), Qor_UserManager::CreateOrUpdateCurrentUserDetails);
}

void InstallOwnAvatar(Node& home) {
    const Ref<Qor_TopBarController> bar = home.GetInChildren<Qor_TopBarController>();
    auto& picture = bar->FrameImg->GetNode().Parent()->Add<Qor_ProfilePictureController>();
    picture.isMine = true;
    picture.AvtarImgSprite = bar->AvtarImg;
    picture.FrameImg = bar->FrameImg;
    ui_hooks::ownProfileWanted.Add(picture, &Qor_ProfilePictureController::OnButtonClick);
}

}  // namespace dm
