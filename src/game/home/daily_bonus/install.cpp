/*
 * Puts the daily bonus into the home scene: a node with the panel's component, its popup and a
 * button on the left side. It then gives the daily reward tutorial its links to the panel.
 */
#include "game/home/daily_bonus/install.hpp"

#include "engine/assets/data.hpp"
#include "engine/ui/button.hpp"
#include "game/home/daily_bonus/daily_bonus_layout.hpp"
#include "game/home/daily_bonus/daily_bonus_panel.hpp"
#include "game/home/tutorials/daily_reward_tutorial.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm {

void InstallDailyBonus(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("DailyBonus");
    auto& panel = feature.Add<Qor_DailyBonusRewardController>(LoadData<DailyBonus>("home/daily_bonus"));
    feature.Add(DailyBonusPopup(panel));
    home.AddSideButton(HomeFrame::Side::Left, DailyBonusButton(panel), false);

    auto& tutorial = Qor_UITutorialController::In(scene).AddTutorial<Qor_UITutorial_DailyReward>();
    // `PanelDetetor` is read here and now, so it must be set before this line. The claim button is
    // looked up at each call instead, so the tutorial follows later changes of
    // `currentActiveClaimBtn`.
    tutorial.dailyBonusRewardPanel = panel.PanelDetetor->GetNode();
    tutorial.canCollectReward = DailyBonus::CanCollectReward;
    tutorial.currentActiveClaimBtn = [&panel] { return panel.currentActiveClaimBtn->Get<Button>(); };
}

}  // namespace dm
