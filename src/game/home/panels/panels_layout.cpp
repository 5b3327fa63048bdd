/*
 * Builds the popups for a lost connection, a damaged save and a new version. Each stores itself in
 * a reference of the component that it is given, and that component opens and closes it through
 * the reference.
 */
#include "game/home/panels/panels_layout.hpp"

#include "game/core/online_texts.hpp"
#include "game/home/panels/notices.hpp"
#include "game/home/panels/update_panel.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/popups.hpp"
#include "game/ui/rewards/reward_data.hpp"

namespace dm {
namespace {

/// Above the loading screens, since these can come at any time.
View Notice(const std::string& title, Sprite picture, const std::string& text, Action close) {
    // One close action serves the back key, the dialog's own close and the OK button, so they all
    // end the notice in the same way.
    return kit::Overlay(title, {.onBack = close, .sorting = {SortingLayer::Overlay, 200}},
        kit::Dialog(title, {.onClose = close, .picture = std::move(picture)}, kit::Label(text),
            kit::Button("OK", {.onClick = close})));
}

}  // namespace

View NoInternetNotice(Qor_InternetConnectionPopUpUI& internet) {
    return Notice("No Internet", "noto/satellite-antenna", std::string(online_texts::Offline),
        Call(internet, &Qor_InternetConnectionPopUpUI::OnClosePopUp))
        .Into(internet.popUpDetector);
}

View DamagedSaveNotice(SaveTroubleNotice& save) {
    return Notice("Fresh Start", "noto/floppy-disk",
        "Your saved game was damaged, so a new one has begun. The old file has been kept. Sign in to restore a "
        "cloud save.",
        [&save] { save.damagedPopup->SetActive(false); })
        .Into(save.damagedPopup);
}

View UpdatePopup(Qor_UpdatePanel& panel) {
    // The info text and the button's caption start empty and are reached through the panel's
    // references.
    return kit::Popup("New Version",
        {.onClose = Call(panel, &Qor_UpdatePanel::ClosePanel), .picture = "noto/wrapped-gift"},
        kit::Label("").Into(panel.infoTxt), kit::Card(kit::RewardIcon(panel.rewardData.at(0), 160)),
        kit::Button("", {.size = {500, 140}, .onClick = Call(panel, &Qor_UpdatePanel::OnClickUpdateBtn)})
            .Into(panel.buttonTxt))
        .Into(panel.detetor);
}

}  // namespace dm
