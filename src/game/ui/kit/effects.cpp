/*
 * Builds the kit's decoration: particles, turning rays, idle motions, sweeping light and the row
 * of stars. Each function only assembles nodes and components, which then run by themselves or
 * wait to be played. The keyframed motions all go through `Animated`, which puts an `Animator` on
 * the view's own node. Functions that take a view hand it back, so calls can be nested around it.
 */
#include "game/ui/kit/effects.hpp"

#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/ui/controls/flourishes.hpp"
#include "game/ui/effects/motions.hpp"
#include "game/ui/effects/shines.hpp"
#include "game/ui/popups/curve_popup.hpp"

namespace dm::kit {
namespace {

// `defaultState` must match the clip's name, as it is what starts the clip without a call from
// outside. Unscaled time keeps the motion going at its own pace whatever the game's time scale is.
View Animated(View&& view, std::vector<AnimationClip::Track> tracks, bool loops = true) {
    Animator& animator = view.Add<Animator>();
    animator.clips.push_back({.name = "Idle", .tracks = std::move(tracks), .loops = loops});
    animator.defaultState = "Idle";
    animator.unscaledTime = true;
    return std::move(view);
}

// Ends on the value that it began with, so a looping clip has no jump. `ThereAndBack(1, 1.06f,
// 1.4f)` is 1 at 0 s, 1.06 at 0.7 s and 1 again at 1.4 s.
Curve ThereAndBack(float from, float to, float period) {
    return {{0, from}, {period / 2, to}, {period, from}};
}

}  // namespace

// Size and speed both grow with `reach`: 160 gives sparkles of 32 to 72 and speeds of 320 to 880.
View SparkleBurst(float reach, Color color) {
    return View("Sparkles")
        .IgnoreLayout()
        .With<Particles>(ParticleSettings{.sprites = {"kit/sparkle"},
            .colors = {color, Color::White()},
            .burst = 16,
            .lifetime = {0.45f, 0.75f},
            .size = {reach * 0.2f, reach * 0.45f},
            .speed = {reach * 2, reach * 5.5f},
            .spin = {-180, 180},
            .drag = 5,
            .scale = {{0, 0.4f}, {0.2f, 1}, {1, 0}}});
}

// The directions fan out evenly around 90 degrees, 55 to either side, and gravity then pulls the
// pieces back.
View Confetti() {
    std::vector<Color> colors;
    for (const Tone tone : {Tone::Red, Tone::Gold, Tone::Green, Tone::Blue, Tone::Pink, Tone::Purple})
        colors.push_back(ShadesOf(tone).light);
    return View("Confetti")
        .IgnoreLayout()
        .With<Particles>(ParticleSettings{.sprites = {"kit/streamer", "kit/sparkle"},
            .colors = colors,
            .burst = 110,
            .area = {300, 60},
            .lifetime = {1.8f, 2.8f},
            .size = {26, 48},
            .speed = {700, 2600},
            .direction = {35, 145},
            .spin = {-540, 540},
            .gravity = {0, -1500},
            .drag = 2.2f});
}

View Unhurried(View&& view) {
    view.GetNode().MarkIdleMotion();
    return std::move(view);
}

// Unlike the two bursts it loops and plays on enable, so nobody has to call `Play`.
View Twinkles(Vec2 area) {
    return Unhurried(View("Twinkles")
            .IgnoreLayout()
            .With<Particles>(ParticleSettings{.sprites = {"kit/sparkle"},
                .colors = {color::Sunlight, Color::White()},
                .rate = 5,
                .loops = true,
                .playOnEnable = true,
                .area = area,
                .lifetime = {0.7f, 1.2f},
                .size = {28, 60},
                .scale = ThereAndBack(0, 1, 1)}));
}

View Rays(float size, Color color) {
    // A turn in 18 s, clockwise.
    constexpr float Speed = -4;
    View rays = Unhurried(View("Rays")
            .Size(size)
            .IgnoreLayout()
            .With<Image>("kit/rays", Image::Fit::Stretch, color)
            .Set<Image>([](Image& image) { image.round = true; }));
    rays.Add<Qor_MyDancingRotator>().speed = Speed;
    return rays;
}

// Rays and twinkles ignore layout, so a layout sees only `size`. A picture of 260 has rays of 442
// and twinkles over 338 by 260.
View Showpiece(Sprite picture, float size) {
    return View("Showpiece")
        .Size(size)
        .Children(Rays(size * ShowpieceRaysScale, ShadesOf(Tone::Gold).light),
            Icon(std::move(picture), size).Named("Picture"), Twinkles(Vec2(size * 1.3f, size)));
}

View Spinning(View&& view, float secondsPerTurn) {
    Node& node = view.GetNode();
    // 0 and -360 are the same angle, so the loop has no seam, and the linear ease keeps the speed
    // even across it.
    return Animated(std::move(view), {{node, Property::Rotation, {{0, 0}, {secondsPerTurn, -360, Ease::Linear}}}});
}

View Pulsing(View&& view, float scale, float period) {
    Node& node = view.GetNode();
    return Animated(std::move(view), {{node, Property::Scale, ThereAndBack(1, scale, period)}});
}

// The resting place is read once, here, so position the view before this call: the tracks go on
// writing X and Y around that point. From Y 50, a travel of 16 runs 50, 66, 50.
View Bobbing(View&& view, Vec2 travel, float period) {
    // Taken before `Unhurried` moves the view away, as the order in which the arguments below are
    // evaluated isn't fixed.
    Node& node = view.GetNode();
    const Vec2 from = node.AnchoredPosition(), to = from + travel;
    return Animated(Unhurried(std::move(view)), {{node, Property::X, ThereAndBack(from.x, to.x, period)},
                                                    {node, Property::Y, ThereAndBack(from.y, to.y, period)}});
}

// Each pair becomes a track on the view's own node. The tracks are made before the view is handed
// on, and the clip doesn't loop.
View Playing(View&& view, std::vector<std::pair<Property, Curve>> curves) {
    std::vector<AnimationClip::Track> tracks;
    for (auto& [property, curve] : curves) tracks.push_back({view.GetNode(), property, std::move(curve)});
    return Animated(std::move(view), std::move(tracks), false);
}

// `pictures` must not be empty, because its first entry is the still picture. That entry is read
// before the list is moved into the animation.
View Flipbook(std::vector<Sprite> pictures, float size, float loopsPerSecond) {
    View view = Icon(pictures.front(), size);
    auto& frames = view.Add<Qor_UIImageFrameAnimation>();
    frames.targetImage = view.GetNode().Get<Image>();
    frames.frameAnimationSprites = std::move(pictures);
    frames.animationSpeed = loopsPerSecond;
    frames.isPlayOnEnable = true;
    return view;
}

View Shining(View&& view, Insets margins, float radius) {
    // Half the width and 120 more, so a view 400 wide gives 320, and the streaks wait at -320. The
    // width is read only now, so the view needs its size before this call.
    const float reach = view.GetNode().Size().x / 2 + 120;
    // The light's sequence moves the streaks.
    View light = Unhurried(View("Shine").Stretch(margins).IgnoreLayout().With<ClipMask>(radius));
    auto& shine = light.Add<Qor_ImageShineController>();
    shine.XPos = reach;
    shine.EaseType = Ease::InOutSine;
    // Each streak is stored straight into `shine`, which therefore has to exist first.
    const auto streak = [&](float width, Ref<Node>& into) {
        return Unhurried(Plate(Color::White().WithAlpha(0.35f)).Size(width, 600).Rotated(-20).At(-reach, 0)).Into(into);
    };
    view.Append(light.Children(streak(70, shine.Shine1), streak(30, shine.Shine2)));
    return std::move(view);
}

// The row's own pop is the main one and holds the stars' pops as its children. When they have all
// been shown, its event starts the glint.
View Stars(int count, float size, float gap) {
    View row = Row({.gap = gap}).Named("Stars");
    auto& stars = row.Add<Qor_PopUpInOutAnimation>();
    stars.isMainPop = true;
    stars.ChildOnDelay = 0.18f;
    std::vector<Ref<Node>> slots;
    row.Children(Repeat(count, [&](int index) {
        // Fans the stars out around the middle: three are turned by 12, 0 and -12 degrees.
        View star = Icon("noto/star", size).Rotated(static_cast<float>(count - 1 - 2 * index) * 6);
        auto& pop = star.Add<Qor_PopUpInOutAnimation>();
        // The row's pop brings the star in, so it must not also start by itself when it is
        // enabled.
        pop.animateOnEnable = false;
        pop.inSpeed = 0.25f;
        star.Add<Qor_StarSlideController>().SetOrder(index);
        stars.SubChilds.emplace_back(pop);
        // A slot keeps the row still while its stars are hidden.
        return View("Slot").Size(size).Into(slots).Children(std::move(star));
    }));
    // With a count of 0 there is no first or last slot to run between, so the row stays without a
    // glint.
    if (slots.empty()) return row;

    // Once all are in, a glint runs from the first to the last.
    auto& glint = row.Add<Qor_StarShineHandler>();
    glint.timeToReach = 0.5f;
    glint.startPos = slots.front();
    glint.endPos = slots.back();
    row.Append(Icon("kit/sparkle", size * 0.7f).Named("Glint").IgnoreLayout().Hidden().Into(glint.ShineToMove));
    // The glint is hidden until the stars are in, is switched on before it moves, and is hidden
    // again at the end, ready for the next showing.
    stars.onChildrenShown.Add(glint, [&glint] {
        glint.ShineToMove->SetActive(true);
        glint.StartShineMove();
    });
    glint.ActionOnShineEnd.Add(glint, [&glint] { glint.ShineToMove->SetActive(false); });
    return row;
}

}  // namespace dm::kit
