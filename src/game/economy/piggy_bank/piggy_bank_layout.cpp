#include "game/core/global_variables.hpp"
#include "game/economy/install.hpp"
#include "game/economy/piggy_bank/piggy_bank_panel.hpp"
#include "game/economy/purchase/purchase_views.hpp"
#include "game/events/framework/views/how_to_play.hpp"
#include "game/home/tutorials/piggy_bank_tutorial.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {
namespace {

using kit::Tone;
using Panel = Qor_ChefsSavingsController;

View PanelView(Panel& panel, View&& info) {
    const Action close = Call(panel, &Panel::OpenClosePiggyBankPanel, false);
    return kit::Popup("Piggy Bank", {.onClose = close, .tone = Tone::Pink, .picture = "noto/pig"}, std::move(info),
        kit::Row({}, kit::Icon("noto/coin", 100),
            kit::Label(ToText(Globalvariables::PiggyBankStorageCapacity), kit::type::Prize())),
        kit::ProgressBar(Tone::Gold, 72).Into(panel.fill),
        kit::Label("Win levels to fill it up.").Into(panel.fillingNotice),
        kit::Label("It is full! Break it open to take the coins.").Into(panel.fullNotify),
        kit::Button("OK", {.onClick = close}).Into(panel.okButton),
        StoreButton(Panel::ProductId).Into(panel.buyButton).Into(panel.PriceText))
        .Into(panel.piggyBankPanel);
}

}  // namespace

void InstallPiggyBank(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("PiggyBank");
    Panel& panel = feature.Add<Panel>();
    panel.offlinePriceText = {"$0.99"};
    auto& tutorial = Qor_UITutorialController::In(scene).AddTutorial<Qor_UITutorial_ChefsSavingsUnlock>();
    tutorial.setCloseAction = [&panel](Action onClose) { panel.closeCallBack = std::move(onClose); };
    View info = HowToPlayButton(feature, Tone::Pink,
        {{"noto/trophy", "Every level you win adds 100 coins."}, {"noto/pig", "The piggy bank is full at 5000 coins."},
            {"noto/hammer", "Buy it then, and all the coins are yours!"}});
    tutorial.piggyBankPanelBG = feature.Add(PanelView(panel, info.Into(tutorial.infoBtn))).Find("Dialog");
    home.AddSideButton(HomeFrame::Side::Right,
        kit::SideButton("Piggy Bank", "noto/pig-face", Call(panel, &Panel::OpenClosePiggyBankPanel, true))
            .Into(panel.piggyBankIcon)
            .Into(tutorial.piggyBankOpenBtn)
            .Into(panel.iconText)
            .Children(kit::Badge().Into(panel.piggyBankFullIcon)),
        false);
    auto& step = feature.Add<Qor_ChefsSavingsUnlockOpen>();
    step.myTutorial = tutorial;
    home.AddStartStep(step, StartOrder::Offer);
}

}  // namespace dm
