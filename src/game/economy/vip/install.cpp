/*
 * Puts the pass on the home screen. The panel component comes first, since the popup and the side
 * button write their references into it and bind their clicks to its methods.
 */
#include "game/economy/vip/install.hpp"

#include "game/economy/vip/vip_layout.hpp"
#include "game/economy/vip/vip_panel.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using Panel = Qor_VIPPassUIPanel;

}  // namespace

void InstallVipPass(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("VipPass");
    Panel& panel = feature.Add<Panel>();
    feature.Add(VipPassPopup(panel));
    // `SideButtons` is filled by `VipPassPopup`, so the popup has to be built before this line.
    panel.SideButtons->onSelected.Add(panel, &Panel::ShowSize);
    home.AddSideButton(HomeFrame::Side::Right, VipPassButton(panel));
    home.AddStartStep(feature.Add<Qor_VIPPassDailyAnimationPlayer>(), StartOrder::Offer);
}

}  // namespace dm
