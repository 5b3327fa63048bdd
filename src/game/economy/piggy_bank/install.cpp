/*
 * Installs the piggy bank on the home screen and ties it to its unlock tutorial. The panel,
 * tutorial and start step are created separately and then linked, so the tutorial can point at the
 * panel's nodes and hand it an action for closing.
 */
#include "game/economy/piggy_bank/install.hpp"

#include "engine/ui/button.hpp"
#include "game/economy/piggy_bank/piggy_bank_layout.hpp"
#include "game/economy/piggy_bank/piggy_bank_panel.hpp"
#include "game/home/tutorials/piggy_bank_tutorial.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {
namespace {

using Panel = Qor_ChefsSavingsController;

}  // namespace

void InstallPiggyBank(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("PiggyBank");
    Panel& panel = feature.Add<Panel>();
    panel.offlinePriceText = {"$0.99"};
    auto& tutorial = Qor_UITutorialController::In(scene).AddTutorial<Qor_UITutorial_ChefsSavingsUnlock>();
    tutorial.setCloseAction = [&panel](Action onClose) { panel.closeCallBack = std::move(onClose); };
    View info = PiggyBankInfoButton(feature);
    // Into records the info button for the tutorial before the popup takes it over, and Find can
    // look for the dialog only once the popup has been added.
    tutorial.piggyBankPanelBG = feature.Add(PiggyBankPopup(panel, info.Into(tutorial.infoBtn))).Find("Dialog");
    home.AddSideButton(HomeFrame::Side::Right, PiggyBankButton(panel, tutorial), false);
    auto& step = feature.Add<Qor_ChefsSavingsUnlockOpen>();
    step.myTutorial = tutorial;
    home.AddStartStep(step, StartOrder::Offer);
}

}  // namespace dm
