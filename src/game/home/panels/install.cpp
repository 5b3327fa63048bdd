/*
 * Creates the notice components and utility panels, and attaches their layouts. Each component
 * exists before its layout, which binds buttons to it and fills its references.
 */
#include "game/home/panels/install.hpp"

#include "engine/assets/data.hpp"
#include "game/home/panels/notices.hpp"
#include "game/home/panels/panels_layout.hpp"
#include "game/home/panels/update_panel.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/reward_data.hpp"

namespace dm {

void InstallNotices(Node& parent) {
    View layer = kit::Layer("Notices", kit::PopupSorting);
    auto& internet = layer.Add<Qor_InternetConnectionPopUpUI>();
    auto& save = layer.Add<SaveTroubleNotice>();
    parent.Add(layer.Children(NoInternetNotice(internet), DamagedSaveNotice(save)));
}

void InstallUtilityPanels(Node& scene) {
    Node& feature = HomeFrame::In(scene).AddFeature("UtilityPanels");
    feature.Add<Qor_LowRamHandler>();
    auto& panel = feature.Add<Qor_UpdatePanel>();
    // Must be set before UpdatePopup is built, because that layout reads the first reward at once
    // and needs the list not to be empty.
    panel.rewardData = LoadData<Qor_RewardDataScriptable>("home/update_reward").giveRewards;
    feature.Add(UpdatePopup(panel));
}

}  // namespace dm
