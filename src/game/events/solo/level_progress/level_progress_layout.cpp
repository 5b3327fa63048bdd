/*
 * Builds the badge and the loss warning from kit views and hands their parts to the components
 * that drive them. AddLossWarning comes first, because AddPlayOn puts its buttons inside the
 * warning's own node, where they show and hide with it.
 */
#include "game/events/solo/level_progress/level_progress_layout.hpp"

#include "game/events/solo/level_progress/level_progress.hpp"
#include "game/gameplay/results/out_of_move_popup.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

using namespace kit;

View ProgressBadge() {
    View view("Badge");
    auto& badge = view.Add<Qor_EventProgressAnimationObject>();
    return view.With<CanvasGroup>()
        .Into(badge.objectCanvasGroup)
        .Children(Icon({}, 76).At(-30, 70).Into(badge.picture),
            Label("", type::Strong()).At(40, 62).Into(badge.progressText));
}

Qor_WeeklyMenuProgressLossUIPanel& AddLossWarning(Node& dialog) {
    constexpr int Slots = 4;
    // The component sits on the dialog, not on the warning that it switches off, so it is still
    // enabled with the dialog and can show the warning again.
    auto& panel = dialog.Add<Qor_WeeklyMenuProgressLossUIPanel>();
    Node& warning = dialog.Add(Column({}, Card(Label("You also lose", type::Heading(44)), Repeat(Slots, [&](int) {
        return Icon({}, 110)
            .Into(panel.progressLossImage)
            .Children(Label("", type::Small().Sized(44))
                    .Anchor(Place::BottomRight, {-16, 10})
                    .Into(panel.progressLossCountText));
    }))).Into(panel.panelDetector));
    // The warning was added last and now trades places with the row before it. Of four children it
    // moves from index 3 to 2, and the buttons end up at 3.
    warning.SetSiblingIndex(dialog.ChildCount() - 2);
    return panel;
}

void AddPlayOn(Qor_WeeklyMenuProgressLossUIPanel& panel, Qor_OutOfMovePopUp& popup) {
    // Made by a function because the coin button is needed twice, once in either row.
    const auto coins = [&popup] {
        return kit::Button(ToText(Qor_OutOfMovePopUp::CoinAmount),
            {Tone::Green, {300, 120}, "noto/coin", Call(popup, &Qor_OutOfMovePopUp::PlayOnButtonClicked)})
            .Named("Play On");
    };
    View ad = kit::Button("Free", {Tone::Blue, {300, 120}, "kit/ad", Call(popup, &Qor_OutOfMovePopUp::WatchAds)});
    panel.panelDetector->Add(
        Row({.gap = Gap::Medium}, coins(), std::move(ad)).Named("Coin And Ad").Into(panel.coinAndAdButtonParent));
    panel.panelDetector->Add(Row({}, coins()).Named("Coin").Into(panel.coinButtonParent));
}

}  // namespace dm
