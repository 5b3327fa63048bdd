/*
 * Puts the heart, the lives popup and the gift of unlimited lives into the home scene, joining
 * them to labels that the home frame already has.
 */
#include "game/home/hearts/install.hpp"

#include "engine/text/text.hpp"

#include "game/home/hearts/hearts.hpp"
#include "game/home/hearts/hearts_layout.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallHearts(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("Hearts");
    auto& hearts = Qor_HeartRefillTimer::AddTo(feature);
    // Qor_HeartRefillTimer uses this label without a test, so it has to be set before the heart
    // first redraws. The plus sign is looked up beside it, under the same parent.
    hearts.TimerTextInTab = home.heartText;
    hearts.plusIcon = home.heartText->GetNode().Parent()->Find("Plus");
    scene.GetInChildren<Qor_UICanvasController>()->HeartImg->Add(HeartCount(hearts));
    feature.Add(LivesPopup(feature.Add<Qor_LivesFullPopupUI>(), hearts));
    auto& gift = feature.Add<Qor_InfLifeRewardAnimationView>();
    feature.Add(LivesGift("Unlimited Lives", gift.blackBG, gift.welcomePanelParent, gift.amountText,
        Call(gift, &Qor_InfLifeRewardAnimationView::WelcomeRewardCollcet)));
}

}  // namespace dm
