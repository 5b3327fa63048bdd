#include "game/core/global_variables.hpp"
#include "game/economy/install.hpp"
#include "game/economy/piggy_bank/piggy_bank_panel.hpp"
#include "game/economy/purchase/purchase_views.hpp"
#include "game/home/tutorials/piggy_bank_tutorial.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {
namespace {

using kit::Tone;
using Panel = Qor_ChefsSavingsController;

View PanelView(Panel& panel, Ref<Button>& infoButton) {
    const Action close = Call(panel, &Panel::OpenClosePiggyBankPanel, false);
    return kit::Popup("Piggy Bank", {.onClose = close, .tone = Tone::Pink, .picture = "noto/pig"},
        kit::IconButton("Info", "noto/white-question-mark", Call(panel, &Panel::ShowHint, true), Tone::Blue, 96)
            .Anchor(Place::TopLeft, {110, -170})
            .IgnoreLayout()
            .Into(infoButton),
        kit::Row({}, kit::Icon("noto/coin", 100),
            kit::Label(ToText(Globalvariables::PiggyBankStorageCapacity), kit::type::Prize())),
        kit::ProgressBar(Tone::Gold, 72).Into(panel.fill),
        kit::Label("Win levels to fill it up.").Into(panel.fillingNotice),
        kit::Label("It is full! Break it open to take the coins.").Into(panel.fullNotify),
        kit::Button("OK", {.onClick = close}).Into(panel.okButton), StoreButton(Panel::ProductId).Into(panel.buyButton))
        .Into(panel.piggyBankPanel);
}

View HintView(Panel& panel) {
    const Action close = Call(panel, &Panel::ShowHint, false);
    const auto step = [](Sprite icon, const char* term) {
        return kit::Card(kit::Icon(std::move(icon), 130), kit::Label(term, kit::type::Body(), Place::Left).Flex());
    };
    return kit::Popup("How It Works", {.onClose = close, .tone = Tone::Pink},
        step("noto/trophy", "Every level you win adds 100 coins."),
        step("noto/pig", "The piggy bank is full at 5000 coins."),
        step("noto/hammer", "Buy it then, and all the coins are yours!"), kit::Button("Got it", {.onClick = close}))
        .Into(panel.hintPanel);
}

}  // namespace

void InstallPiggyBank(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("PiggyBank");
    Panel& panel = feature.Add<Panel>();
    auto& tutorial = Qor_UITutorialController::In(scene).AddTutorial<Qor_UITutorial_ChefsSavingsUnlock>();
    tutorial.piggyBankPanelBG = feature.Add(PanelView(panel, tutorial.infoBtn)).Find("Dialog");
    tutorial.setCloseAction = [&panel](Action onClose) { panel.closeCallBack = std::move(onClose); };
    feature.Add(HintView(panel));
    home.AddSideButton(HomeFrame::Side::Right,
        kit::SideButton("Piggy Bank", "noto/pig-face", Call(panel, &Panel::OpenClosePiggyBankPanel, true))
            .Into(tutorial.piggyBankOpenBtn)
            .Into(panel.piggyBankIcon)
            .Into(panel.iconText)
            .Children(kit::Badge().Into(panel.piggyBankFullIcon)),
        false);
    home.AddStartStep(feature.Add<Qor_ChefsSavingsUnlockOpen>(), StartOrder::Offer);
}

}  // namespace dm
