#pragma once

#include "game/ui/kit/frames.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm {
enum class SelectPopup;
}

/// A popup is built closed, and holds a `Qor_PopOnOffHelper`: wire that with `Into`, and open and close the popup with
/// its `SetActive`. The back key does what the close button does.
///
///     kit::Popup("Daily Quests", {.onClose = Call(panel, &Panel::Close)}, ...).Into(panel.detector)
namespace dm::kit {

/// Popups of one sorting are stacked in the order of the tree.
constexpr Sorting PopupSorting{SortingLayer::UI, 100};
/// For what interrupts another popup.
constexpr Sorting AlertSorting{SortingLayer::UI, 300};

struct OverlayStyle {
    /// Without it the back key does nothing while the popup is open.
    Action onBack;
    PopUpAnimationType animation = PopUpAnimationType::DEFAULT;
    Sorting sorting = PopupSorting;
};

/// The dark cover behind a popup. It catches every tap that reaches it.
View Backdrop();

/// Any view as a popup, over a backdrop.
View Overlay(std::string name, const OverlayStyle& style, View&& panel);

/// A `Dialog` as a popup.
template <class... Views>
View Popup(const std::string& title, const FrameStyle& style, Views&&... content) {
    return Overlay(title, {.onBack = style.onClose}, Dialog(title, style, std::move(content)...));
}

/// A `Page` that slides in over everything.
View FullScreen(const std::string& title, const FrameStyle& style, View&& content);

/// Completes `root`, which holds a `Qor_PopupView`, as the router's popup `id`. A tap outside `panel`, or the back
/// key, closes it.
View RoutedPopup(SelectPopup id, View&& root, View&& panel);

}  // namespace dm::kit
