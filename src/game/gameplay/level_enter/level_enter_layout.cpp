/*
 * Builds the home page's bottom strip: a row of mode buttons over a large play button with its
 * labels. The components sit on the strip's root, and the views store themselves into the
 * components' fields through Into, which is how the logic reaches what it has to change. The two
 * texts start empty and the players' pill hidden, as RefreshUI and RefreshLevelText fill them in
 * later.
 */
#include "game/gameplay/layouts.hpp"
#include "game/gameplay/level_enter/level_enter_button.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using kit::Tone;

struct ModeLook {
    PlayareaMode mode;
    const char* icon;
};

// The row is built from this table, so a mode needs an entry here to be offered, and a case in
// GetModeLabel to have a name of its own.
constexpr ModeLook Modes[] = {{PlayareaMode::NormalMode, "noto/magnifying-glass-tilted-left"},
    {PlayareaMode::TimerMode, "noto/stopwatch"}, {PlayareaMode::ComputerMode, "noto/robot"},
    {PlayareaMode::LightMode, "noto/flashlight"}, {PlayareaMode::FlipMode, "noto/mirror"}};

View ModeButton(LevelEnterButton& entry, const ModeLook& look) {
    View view = kit::Plate(kit::look::Pill()).Named(LevelEnterButton::GetModeLabel(look.mode)).Size(108);
    auto& button = view.Add<LevelModeButton>();
    button.mode = look.mode;
    // Joining modeButtons is what lets RefreshUI move the highlight to or from this button.
    return kit::Tappable(view.Into(entry.modeButtons), Call(entry, &LevelEnterButton::SelectMode, look.mode))
        .Children(kit::Plate(kit::look::Disc(Tone::Gold)).Stretch(-9).Into(button.highlighter),
            kit::Icon(look.icon, 74), kit::SparkleBurst(90).Into(button.SelectionParticles),
            kit::Twinkles({100, 100})
                .Set<Particles>([](Particles& glints) { glints.settings.playOnEnable = false; })
                .Into(button.ContinueParticles));
}

}  // namespace

View LevelEntryLayout() {
    View view = View("Level Entry").Size(1080, 360).Pin(Place::Bottom);
    auto& entry = view.Add<LevelEnterButton>();
    // Needed before the play button is built, since the labels below are stored into this
    // component's fields.
    entry.levelButton = view.Add<Qor_MyLevelButton>();
    View play =
        kit::Tappable(
            kit::Shining(kit::Plate(kit::look::Button(Tone::Green)).Named("Play").Size(580, 210), {16, 8, 16, 22}, 40),
            Call(entry, &LevelEnterButton::StartPlayArea))
            .Children(kit::Label("", kit::type::Outlined(96, Tone::Green))
                          .Size(520, 116)
                          .At(0, 34)
                          .Into(entry.levelButton->LevelText),
                kit::Label("", kit::type::Outlined(42, Tone::Green)).Size(520, 56).At(0, -48).Into(entry.modeInfoText),
                kit::Pill("noto/busts-in-silhouette", 190)
                    .Named("Players Passed")
                    // Beside the button, its icon clear of the button's edge.
                    .Pivot(Place::Left)
                    .Anchor(Place::Right, {56, -40})
                    .Hidden()
                    .Into(entry.levelButton->winShare));
    // The 105 is half of the play button's height of 210, so a button placed by its centre stands
    // on the strip's lower edge.
    return view.Children(
        kit::Row({.gap = 22}, Each(Modes, [&](const ModeLook& look) { return ModeButton(entry, look); }))
            .Pin(Place::Top, {0, -10}),
        play.Anchor(Place::Bottom, {0, 105}));
}

}  // namespace dm
