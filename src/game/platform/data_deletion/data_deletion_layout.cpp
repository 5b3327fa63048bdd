/*
 * Lays out the confirmation popup for deleting data and a second popup that leads to the community
 * chat. Each has its own component on its own root, and the chat popup's root becomes a child of
 * the confirmation's. Ask Us links the two by opening the second.
 */
#include "game/platform/data_deletion/data_deletion.hpp"
#include "game/platform/layouts.hpp"
#include "game/platform/links.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using kit::Tone;

View RequestPopup() {
    using Popup = Qor_DataDeletePopup;
    View root = View("Deletion Request").Stretch();
    Popup& popup = root.Add<Popup>();
    return root.Children(
        kit::Popup("Delete Data", {.onClose = Call(popup, &Popup::ClosePanel), .picture = "noto/speech-balloon"},
            kit::Label("You can also ask us in the community chat to delete your data."),
            kit::Button("Open Chat", {.tone = Tone::Blue, .onClick = Call(popup, &Popup::OpenDiscordLinkClick)}))
            .Into(popup.popOpenCloseAnim));
}

}  // namespace

View DataDeletionLayout() {
    using Panel = Qor_DataDeleteConfirmPanel;
    constexpr Vec2 Half{380, 140};
    View root = View("Data Deletion").Stretch();
    Panel& panel = root.Add<Panel>();
    // One action serves both the popup's close control and Keep, so either way out leaves the data
    // alone.
    const Action keep = Call(panel, &Panel::ClosePanel);
    Ref<Qor_DataDeletePopup> request;
    // Built ahead of the main popup because Ask Us binds to request, which Into fills here.
    View requestPopup = RequestPopup().Into(request);
    // Ask Us is hidden if there is no community link when the layout is built.
    return root.Children(
        kit::Popup("Delete Data", {.onClose = keep, .picture = "noto/wastebasket"},
            kit::Label("Your levels, coins, boosters and purchases will be erased from this device and from the cloud. "
                       "This cannot be undone."),
            kit::Row({.gap = kit::Gap::Medium},
                kit::Button("Delete", {Tone::Red, Half, {}, Call(panel, &Panel::DeleteDataClick)}),
                kit::Button("Keep", {Tone::Green, Half, {}, keep})),
            kit::Button("Ask Us", {Tone::Blue, Half, {}, Call(request, &Qor_DataDeletePopup::OpenPanel)})
                .Hidden(SettingPanelLinks::CommunityLink().empty()))
            .Into(panel.popOpenCloseAnim),
        requestPopup);
}

}  // namespace dm
