/*
 * Builds the hint, the popup and the side button of the piggy bank, and binds their nodes to the
 * controller's references through `Into`. The controller later switches those nodes and rewrites
 * their texts, so a view dropped here leaves a reference that `SetPiggyBankData` still uses.
 */
#include "game/economy/piggy_bank/piggy_bank_layout.hpp"

#include "game/core/global_variables.hpp"
#include "game/economy/piggy_bank/piggy_bank_panel.hpp"
#include "game/economy/purchase/purchase_views.hpp"
#include "game/events/framework/views/how_to_play.hpp"
#include "game/home/tutorials/piggy_bank_tutorial.hpp"

namespace dm {
namespace {

using kit::Tone;
using Panel = Qor_ChefsSavingsController;

}  // namespace

View PiggyBankInfoButton(Node& feature) {
    // These figures are fixed text and do not follow `Globalvariables`, unlike the prize label in
    // the popup.
    return HowToPlayButton(feature, Tone::Pink,
        {{"noto/trophy", "Every level you win adds 100 coins."}, {"noto/pig", "The piggy bank is full at 5000 coins."},
            {"noto/hammer", "Buy it then, and all the coins are yours!"}});
}

View PiggyBankPopup(Panel& panel, View&& info) {
    const Action close = Call(panel, &Panel::OpenClosePiggyBankPanel, false);
    // The views for a filling pot and for a full one are built together; `SetPiggyBankData` then
    // shows one set and hides the other.
    return kit::Popup("Piggy Bank", {.onClose = close, .tone = Tone::Pink, .picture = "noto/pig"}, std::move(info),
        kit::Row({}, kit::Icon("noto/coin", 100),
            kit::Label(ToText(Globalvariables::PiggyBankStorageCapacity), kit::type::Prize()))
            .Into(panel.coinObject),
        kit::ProgressBar(Tone::Gold, 72).Into(panel.fill),
        kit::Label("Win levels to fill it up.").Into(panel.fillingNotice),
        kit::Label("It is full! Break it open to take the coins.").Into(panel.fullNotify),
        kit::Button("OK", {.onClick = close}).Into(panel.okButton),
        StoreButton(Panel::ProductId).Into(panel.buyButton).Into(panel.PriceText))
        .Into(panel.piggyBankPanel);
}

View PiggyBankButton(Panel& panel, Qor_UITutorial_ChefsSavingsUnlock& tutorial) {
    // One button serves the controller as icon and caption and the tutorial as its target. The
    // badge is its child, so it vanishes with the button while the feature is locked.
    return kit::SideButton("Piggy Bank", "noto/pig-face", Call(panel, &Panel::OpenClosePiggyBankPanel, true))
        .Into(panel.piggyBankIcon)
        .Into(tutorial.piggyBankOpenBtn)
        .Into(panel.iconText)
        .Children(kit::Badge().Into(panel.piggyBankFullIcon));
}

}  // namespace dm
