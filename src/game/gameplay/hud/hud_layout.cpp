/*
 * Builds the view tree of the level's HUD and, while building it, hands the nodes that game code
 * changes later to their owners through `Into`. `HudLayout` comes first: it adds the panel, the
 * torch hint and the freeze timer to one layer and links them with the play area. The header,
 * footer, frost and popup builders then fill the references in those components.
 * `Qor_TopPanel::Initialize` writes to several of these labels, so the HUD has to be built before
 * it runs.
 */
#include "game/gameplay/hud/freeze_timer.hpp"
#include "game/gameplay/hud/header_target_list.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/gameplay/layouts.hpp"
#include "game/gameplay/level_settings/level_settings.hpp"
#include "game/gameplay/play_area/camera_fit.hpp"
#include "game/gameplay/play_area/mode_effect_on_start.hpp"
#include "game/gameplay/play_area/play_area.hpp"
#include "game/gameplay/play_area/torch.hpp"
#include "game/ui/fitting/screen_fit.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using kit::Tone;

constexpr float HeaderHeight = 236, FooterHeight = 190;
/// Around the boards' windows, with room for their frames.
constexpr float BoardMargin = 26;

// `panel.freeze` must be set by now, since the ice icon is stored through it. `Line` is the one
// vertical offset that puts the title, pills and buttons on the same row.
View Header(Playarea& play, Qor_TopPanel& panel) {
    constexpr float Line = -70;
    View title =
        kit::Label("", kit::type::Outlined(64)).Size(290, 90).Anchor(Place::Top, {-62, Line}).Set<Text>([](Text& text) {
            text.SetTerm("Level {0}", {Qor_GameSession::SelectedLevel});
            text.SetWrapping(false);
        });
    View ice = kit::Icon("noto/ice", 104)
                   .Anchor(Place::Left, {22, 0})
                   .Hidden()
                   .With<CanvasGroup>(0.f)
                   .Into(panel.freeze->frost);
    // The band reaches up behind a notch and out to both sides, while what is on it keeps clear of the corners.
    View ends = View("Ends").Stretch().With<Qor_SafeArea>();
    // The plate's negative top inset makes it twice the header's height: 236 inside the band and
    // 236 above it, 472 in all. The gear looks up the settings panel only when pressed, because
    // `InstallLevel` builds the settings after the HUD.
    return View("Header")
        .DockTop(HeaderHeight)
        .Children(kit::Plate(kit::look::Plate(Tone::Red)).Stretch({.top = -HeaderHeight}),
            ends.Children(kit::Plate(kit::look::Pill()).Size(116).Anchor(Place::TopLeft, {82, Line + 2}),
                kit::Pill("noto/red-heart", 200)
                    .Named("Lives")
                    .Anchor(Place::TopLeft, {160, Line})
                    .Into(panel._labelLifeCounter),
                title,
                kit::Pill("noto/stopwatch", 250)
                    .Named("Clock")
                    .Anchor(Place::TopRight, {-290, Line})
                    .Into(panel._labelTimer)
                    .Children(ice),
                kit::IconButton(
                    "Settings", "noto/gear", [] { Qor_GamePlaySettingsPanel::Instance->SettingsButtonClick(); },
                    Tone::Blue, 104)
                    .Anchor(Place::TopRight, {-82, Line})),
            TargetRowsLayout().DockBottom(80, 20).Into(panel._headerTargetList).Into(play._headerTargetList));
}

// `IsTimerMode` reads the session's selected mode, not the panel's rules, so it already answers
// here, before `Initialize`; the mode must be selected by then. `Watchad` is the pulsing parent of
// the ad button, so switching that node shows or hides both. `SetSeconds` does so on each change
// of the clock.
View Footer(Playarea& play, Qor_TopPanel& panel, Qor_NightModeHint& hint) {
    return View("Footer")
        .DockBottom(FooterHeight)
        .Children(BoosterBarLayout(play).At(0, -4),
            kit::Pill("noto/magnifying-glass-tilted-left", 172)
                .Anchor(Place::Left, {130, 0})
                .Hidden(!panel.IsTimerMode())
                .Into(panel._timerFoundTotalText),
            kit::IconButton("Torch", "noto/flashlight", Call(hint, &Qor_NightModeHint::ShowPopup), Tone::Purple)
                .Anchor(Place::Left, {104, 0})
                .Hidden()
                .Into(play.torch->_lightTorch),
            kit::Pulsing(View("Extra Time").Anchor(Place::Right, {-112, 10}))
                .Hidden()
                .Into(panel.Watchad)
                .Children(kit::SideButton("+10 sec", "kit/ad", Call(panel, &Qor_TopPanel::WatchAds))));
}

View Frost(FreezeTimer& freeze) {
    return kit::Plate("gameplay/frost").Named("Frost").Stretch().Hidden().With<CanvasGroup>(0.f).Into(freeze.frost);
}

View TorchHint(Qor_NightModeHint& hint) {
    // The popup's own close and the "Got it" button share this action, so either way out goes
    // through `HidePopup`.
    const Action close = Call(hint, &Qor_NightModeHint::HidePopup);
    View popup = kit::Popup("Torch Mode", {.onClose = close, .tone = Tone::Purple, .picture = "noto/flashlight"},
        kit::Label("Follow the light as it moves, and tap the differences that it shows."),
        kit::Button("Got it", {.onClick = close}));
    // The hint keeps the node that carries the on/off helper, which it finds inside the popup, and
    // not the root that is returned.
    hint.popup = popup.GetNode().GetInChildren<Qor_PopOnOffHelper>()->GetNode();
    return popup;
}

}  // namespace

View HudLayout(Playarea& play) {
    View view = kit::Layer("Hud", {SortingLayer::UI, 0});
    auto& panel = view.Add<Qor_TopPanel>();
    auto& hint = view.Add<Qor_NightModeHint>();
    // Has to come before `Header` and `Frost`, which both reach through `panel.freeze`.
    panel.freeze = view.Add<FreezeTimer>();
    play.PanelObj = panel;
    hint.playarea = play;

    View safe = View("Safe")
                    .Stretch()
                    .With<SafeArea>()
                    .Into(play._rootRect)
                    .Children(Header(play, panel), Footer(play, panel, hint));
    // The room left for the boards: 236 + 26 = 262 units in from the top, 190 + 26 = 216 from the
    // bottom and 26 from each side. The camera fit takes this rectangle as its reference, so
    // changing a band's height also changes how the boards are framed.
    safe.Append(View("Board Space")
            .Stretch({BoardMargin, HeaderHeight + BoardMargin, BoardMargin, FooterHeight + BoardMargin})
            .Into(play.cameraFit->_cameraFitReference)
            .Children(ChanceNumberLayout(play)));
    return view.Children(Frost(*panel.freeze), safe, TorchHint(hint));
}

}  // namespace dm
