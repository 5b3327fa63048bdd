/*
 * Builds the trees for the level's marks and bursts out of kit parts, particles and animation
 * clips. Most go through Effect, which sets the sorting and lets the parts be measured in canvas
 * units under a root in world units. FoundRing instead uses sprite renderers sized in world units
 * and hands them, with an animator, to its indicator. Placing a tree and removing it again is left
 * to whoever spawns it.
 */
#include "game/gameplay/play_area/effect_layouts.hpp"

#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/gameplay/play_area/board_boosters.hpp"
#include "game/gameplay/play_area/found_indicators.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm::level_effects {
namespace {

using kit::Tone;
using Tracks = std::vector<AnimationClip::Track>;

/// Over the header and the booster bar, and under every popup.
constexpr Sorting OverHud{SortingLayer::UI, 20};
/// Over both boards and their shadows.
constexpr Sorting OverBoards{SortingLayer::Default, 400};

/// `parts` are measured in canvas units.
template <class... Views>
View Effect(std::string name, Sorting sorting, Views&&... parts) {
    // The conversion sits on an inner node, so the root's own scale stays free for whoever spawns
    // the effect.
    return View(std::move(name))
        .With<SortingGroup>(sorting)
        .Children(View("Parts").Scaled(1 / SpriteRenderer::CanvasUnitsPerWorldUnit).Children(std::move(parts)...));
}

View Started(View&& particles) {
    return particles.Set<Particles>([](Particles& each) { each.settings.playOnEnable = true; });
}

Color Glint(bool rival) {
    return kit::ShadesOf(rival ? Tone::Red : Tone::Gold).light;
}

View Halo(Tone tone, float size) {
    return kit::Plate(kit::look::Ring(tone, 16))
        .Size(size)
        .Children(kit::Plate(
            Shape{.radius = Shape::Round, .fill = Color::Clear(), .border = Color::White(), .borderWidth = 5})
                .Stretch());
}

/// Pops in, stays, and fades by the time that `seconds` have passed.
View Flash(View&& view, float seconds) {
    // With 0.8 seconds the fade runs from 0.48 to 0.8. At the end the view is merely transparent,
    // so its spawner still has to destroy it.
    return kit::Playing(view.With<CanvasGroup>(), {{Property::Scale, {{0, 0.3f}, {0.18f, 1, Ease::OutBack}}},
                                                      {Property::Alpha, {{seconds * 0.6f, 1}, {seconds, 0}}}});
}

}  // namespace

View FoundRing(Vec2 spotSize) {
    using Indicator = Qor_FoundDifferenceIndicator;
    // The ring leaves a little room around the longer side: a spot of 0.8 by 1.5 gets 1.8, a tiny
    // one 1.2, and a huge one no more than 2.4.
    const float diameter = std::clamp(std::max(spotSize.x, spotSize.y) + 0.3f, 1.2f, 2.4f);
    View view("FoundIndicator");
    Indicator& indicator = view.Add<Indicator>();
    // Each ring's renderer also goes into the indicator's m_maskedRenderers; the returned node
    // lets a clip hide that ring.
    const auto ring = [&](Color color, float width, float inset) -> Ref<Node> {
        View part("Ring");
        part.Add<SpriteRenderer>(
                Shape{.radius = Shape::Round, .fill = Color::Clear(), .border = color, .borderWidth = width})
            .size = Vec2(diameter - inset);
        return view.GetNode().Add(part.Into(indicator.m_maskedRenderers));
    };
    ring(Color::White(), 16, 0);
    // Both colours are always built, at the same size; the fill clip that plays decides which of
    // them shows.
    const Ref<Node> green = ring(kit::ShadesOf(Tone::Green).base, 9, 0.07f),
                    red = ring(kit::ShadesOf(Tone::Red).base, 9, 0.07f);

    Node& root = view.GetNode();
    // Takes the ring to hide, not the one to show: the player's clip hides red and leaves green,
    // the computer's does the reverse.
    const auto fill = [&](Ref<Node> hidden) {
        return Tracks{
            {root, Property::Scale, {{0, 1.9f}, {0.3f, 1, Ease::OutBack}}}, {hidden, Property::Shown, {{0, 0}}}};
    };
    // Has no track for the colour, so it relies on a fill clip having hidden one ring before.
    const auto pulse = [&](float scale) {
        return Tracks{{root, Property::Scale, {{0, 1}, {0.15f, scale}, {0.4f, 1}}}};
    };
    indicator.m_animator = view.Add<Animator>();
    indicator.m_animator->clips = {{Indicator::FillState, fill(red)}, {Indicator::ComputerFillState, fill(green)},
        {Indicator::WinPulseState, pulse(1.35f)}, {Indicator::ComputerWinPulseState, pulse(1.15f)}};
    return view;
}

View Comet(bool rival) {
    // The sparks leave downwards, around 270 degrees. FindEffects::Fly turns the top of its
    // missile along the path, so they trail behind the head.
    return Effect("Comet", OverHud,
        View("Tail").With<Particles>(ParticleSettings{.sprites = {"kit/sparkle"},
            .colors = {Glint(rival), Color::White()},
            .rate = 70,
            .loops = true,
            .playOnEnable = true,
            .area = {30, 10},
            .lifetime = {0.25f, 0.5f},
            .size = {26, 56},
            .speed = {200, 460},
            .direction = {255, 285},
            .scale = {{0, 1}, {1, 0}}}),
        kit::Plate(kit::look::Glow(Glint(rival))).Size(130), kit::Icon(rival ? "noto/robot" : "noto/star", 76));
}

View Impact(bool rival) {
    return Effect("Impact", OverHud, Started(kit::SparkleBurst(90, Glint(rival))));
}

View WrongTap() {
    // The shaking is over at 0.42 seconds, just before the flash around it starts to fade at 0.48.
    View cross = kit::Playing(
        kit::Icon("noto/cross-mark", 120), {{Property::Rotation, {{0.1f, 0}, {0.18f, 14}, {0.3f, -12}, {0.42f, 0}}}});
    return Effect("WrongTap", OverHud,
        Flash(View("Cross").Children(kit::Plate(kit::look::Glow(Color::White())).Size(210), cross), 0.8f));
}

View LostLife() {
    // The heart rests for 0.15 seconds, then drops faster and faster while it tilts. The fade
    // begins at 0.57, so it vanishes on the way down.
    return Effect("LostLife", OverHud,
        Flash(View("Heart").Children(kit::Playing(
                  kit::Icon("noto/broken-heart", 110), {{Property::Y, {{0.15f, 0}, {0.95f, -220, Ease::InQuad}}},
                                                           {Property::Rotation, {{0.15f, 0}, {0.95f, 30}}}})),
            0.95f));
}

View BoosterBurst() {
    return Effect("BoosterBurst", OverHud, Started(kit::SparkleBurst()));
}

View HintMarker() {
    Ref<Node> halo;
    // The halo starts at scale 0 and so stays unseen until the clip below gives it a size. The
    // bulb sits up and to the right, which keeps the middle of the marker open.
    View view = Effect("HintMarker", OverHud, Halo(Tone::Gold, 190).Scaled(0).Into(halo),
        kit::Bobbing(kit::Icon("noto/light-bulb", 96).At(72, 72), {0, 10}, 1.3f));
    // The first and last keys are equal, so the loop has no jump.
    view.Add<Animator>().clips.push_back({.name = BoardBoosters::HintReachedState,
        .tracks = {{halo, Property::Scale, {{0, 1.2f}, {0.32f, 0.95f}, {0.65f, 1.2f}}}},
        .loops = true});
    return view;
}

View WandBurst() {
    // The swing of the wand ends at 0.5 seconds, before the fade begins at 0.54.
    return Effect("WandBurst", OverHud, Started(kit::SparkleBurst(420, kit::ShadesOf(Tone::Purple).light)),
        Flash(View("Wand").Children(kit::Rays(620), kit::Playing(kit::Icon("noto/magic-wand", 260),
                                                        {{Property::Rotation, {{0, 35}, {0.25f, -20}, {0.5f, 0}}}})),
            0.9f));
}

View WandMark() {
    // This mark belongs to the boards, so it is sorted with them and not over the header. Its
    // order of 400 clears both boards as long as each keeps within its Boards::SortingStep of 200.
    return Effect("WandMark", OverBoards, kit::Pulsing(Halo(Tone::Purple, 170), 1.1f, 0.6f), kit::Twinkles({170, 170}));
}

}  // namespace dm::level_effects
