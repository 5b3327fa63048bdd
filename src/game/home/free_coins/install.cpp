/*
 * Loads the free coins data and adds the panel, its popup and a left side button to the home
 * frame.
 */
#include "game/home/free_coins/install.hpp"

#include "engine/assets/data.hpp"
#include "game/home/free_coins/free_coins_layout.hpp"
#include "game/home/free_coins/free_coins_panel.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallFreeCoins(Node& scene) {
    const auto data = LoadData<FreeCoinsData>("home/free_coins");
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("FreeCoins");
    // Comes before both views, which write references into it.
    auto& panel = feature.Add<Qor_FreeCoinsPanel>(data);
    feature.Add(FreeCoinsPopup(panel, data.giveRewards));
    home.AddSideButton(HomeFrame::Side::Left, FreeCoinsButton(panel));
}

}  // namespace dm
