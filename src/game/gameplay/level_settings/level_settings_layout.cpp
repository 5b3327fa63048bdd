/*
 * Builds the settings panel and the question before leaving a level. In each, the component sits
 * on an outer layer and the popup inside is stored as its detector, the part that SetCovering
 * shows and hides. The buttons are bound to the component's methods, so the views hold no logic of
 * their own beyond the wiring.
 */
#include "engine/text/text.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/gameplay/layouts.hpp"
#include "game/gameplay/level_settings/level_settings.hpp"
#include "game/gameplay/skins/skins_popup.hpp"
#include "game/ui/effects/text_effects.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using kit::Tone;
using Panel = Qor_GamePlaySettingsPanel;

/// A pill that keeps saying what `shown` says.
View Mirror(Sprite icon, float width, Ref<Text> shown) {
    View pill = kit::Pill(std::move(icon), width);
    auto& mirror = pill.Add<Qor_TextFollower>();
    // The source is the top panel's label and the target is the pill's own text, which Into stores
    // below. This panel therefore never formats lives or time itself.
    mirror.followText = std::move(shown);
    return pill.Into(mirror.txtComp);
}

}  // namespace

View SettingsLayout(const Qor_TopPanel& hud, View&& testerTools) {
    View view = kit::Layer("Level Settings", kit::PopupSorting);
    Panel& panel = view.Add<Panel>();
    // Open makes its own check for a decided level, so the hook needs none.
    ui_hooks::backWithNothingOpen.Add(panel, &Panel::Open);
    const Vec2 half(380, 140);
    // The testers' tools act on the level, so the panel gets out of their way first; the eye that hides and shows
    // them leaves it open.
    for (const Ref<Button>& tool : testerTools.GetNode().GetAllInChildren<Button>()) {
        // The eye is told apart by its node's name, so renaming that node would make it close the
        // panel too. The tools are wired here because testerTools is moved into the popup below.
        if (tool->GetNode().name != "Cheat Buttons") tool->onClick.Add(panel, &Panel::Close);
    }
    // Each switch row is given the panel's Toggle field along with its click action, and
    // RefreshToggles later sets the switch through that field.
    return view.Children(kit::Popup("Settings", {.onClose = Call(panel, &Panel::Close)},
        kit::Row({.gap = kit::Gap::Medium}, Mirror("noto/red-heart", 200, hud._labelLifeCounter),
            Mirror("noto/stopwatch", 250, hud._labelTimer))
            .Named("Level State"),
        kit::SwitchRow(
            "Music", "noto/musical-notes", panel.MusicButtonComponent, Call(panel, &Panel::MusicButtonClick)),
        kit::SwitchRow(
            "Sound", "noto/speaker-high-volume", panel.SoundButtonComponent, Call(panel, &Panel::SoundButtonClick)),
        kit::Row({.gap = kit::Gap::Medium},
            kit::Button("Themes", {Tone::Purple, half, "noto/artist-palette",
                                      [] { Qor_ThemeChangerPopupController::Instance->ShowPopup(); }}),
            kit::Button("Exit", {Tone::Red, half, "noto/door", Call(panel, &Panel::Exit)})),
        kit::Button("Resume", {.size = {520, 150}, .onClick = Call(panel, &Panel::Close)}), std::move(testerTools))
            .Into(panel.detector));
}

View LeaveLevelLayout() {
    View view = kit::Layer("Leave Level", kit::PopupSorting);
    auto& panel = view.Add<Qor_UISettings>();
    // One action serves both the popup's close and the Stay button, so the two ways back do the
    // same.
    const Action stay = Call(panel, &Qor_UISettings::OnCloseButtonClicked);
    const Vec2 half(380, 140);
    return view.Children(kit::Popup("Leave Level?", {.onClose = stay, .picture = "noto/door"},
        kit::Label("You will lose your progress in this level, and your win streak."),
        kit::Row({.gap = kit::Gap::Medium},
            kit::Button("Leave", {Tone::Red, half, {}, Call(panel, &Qor_UISettings::LoadMenu)}),
            kit::Button("Stay", {Tone::Green, half, {}, stay})))
            .Into(panel.detector));
}

}  // namespace dm
