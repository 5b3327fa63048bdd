#include "engine/assets/data.hpp"
#include "game/home/panels/install.hpp"
#include "game/home/panels/notices.hpp"
#include "game/home/panels/update_panel.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/popups.hpp"
#include "game/ui/rewards/reward_data.hpp"

namespace dm {
namespace {

/// Above the loading screens, since these can come at any time.
View Notice(const std::string& title, Sprite picture, const std::string& text, Action close) {
    return kit::Overlay(title, {.onBack = close, .sorting = {SortingLayer::Overlay, 200}},
        kit::Dialog(title, {.onClose = close, .picture = std::move(picture)}, kit::Label(text),
            kit::Button("OK", {.onClick = close})));
}

}  // namespace

void InstallNotices(Node& parent) {
    View layer = kit::Layer("Notices", kit::PopupSorting);
    auto& internet = layer.Add<Qor_InternetConnectionPopUpUI>();
    auto& save = layer.Add<SaveTroubleNotice>();
    parent.Add(layer.Children(Notice("No Internet", "noto/satellite-antenna", "Please Check Your Internet Connection!",
                                  Call(internet, &Qor_InternetConnectionPopUpUI::OnClosePopUp))
                                  .Into(internet.popUpDetector),
        Notice("Fresh Start", "noto/floppy-disk",
            "Your saved game was damaged, so a new one has begun. The old file has been kept. Sign in to restore a "
            "cloud save.",
            [&save] { save.damagedPopup->SetActive(false); })
            .Into(save.damagedPopup)));
}

void InstallUtilityPanels(Node& scene) {
    Node& feature = HomeFrame::In(scene).AddFeature("UtilityPanels");
    feature.Add<Qor_LowRamHandler>();
    auto& panel = feature.Add<Qor_UpdatePanel>();
    panel.rewardData = LoadData<Qor_RewardDataScriptable>("home/update_reward").giveRewards;
    feature.Add(kit::Popup("New Version",
        {.onClose = Call(panel, &Qor_UpdatePanel::ClosePanel), .picture = "noto/wrapped-gift"},
        kit::Label("").Into(panel.infoTxt), kit::Card(kit::RewardIcon(panel.rewardData.at(0), 160)),
        kit::Button("", {.size = {500, 140}, .onClick = Call(panel, &Qor_UpdatePanel::OnClickUpdateBtn)})
            .Into(panel.buttonTxt))
            .Into(panel.detetor));
}

}  // namespace dm
