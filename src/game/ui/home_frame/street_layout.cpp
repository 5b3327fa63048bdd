/*
 * Builds the street behind the home page: sky, clouds, hills and ground, then the restaurant and
 * the things and figures around it. Heights are measured from `Pavement`, so changing it moves the
 * whole scene except the sky and clouds. The sign, pie and bicycle get their tap reactions through
 * `Stirring`, while the cook, cat and coin carry components from `street.hpp`, whose references
 * are filled here. Children are listed from back to front, so their order decides what covers
 * what.
 */
#include "game/ui/home_frame/street_layout.hpp"

#include <optional>

#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/audio_names.hpp"
#include "game/ui/controls/sprite_buttons.hpp"
#include "game/ui/controls/touch_detectors.hpp"
#include "game/ui/effects/motions.hpp"
#include "game/ui/fitting/layout_refresher.hpp"
#include "game/ui/home_frame/street.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/scrolling/scroll_helpers.hpp"

namespace dm {
namespace {

/// Where the restaurant stands, from the middle of the screen.
constexpr float Pavement = -215;

// The pivot is at the bottom, so `foot` is the point on the ground, and a change of size does not
// lift the picture off it.
View Standing(Sprite picture, float size, Vec2 foot) {
    return kit::Icon(std::move(picture), size).Pivot(Place::Bottom).At(foot);
}

constexpr float DishSize = 88;

/// Things in the street that answer a tap with a small stir, and do nothing else.
template <class Button>
View Stirring(View view, Action stir) {
    view.Tagged(Qor_ButtonScript::Tag).Add<HitArea>(Vec2(kit::TouchSize));
    // The component type picks the moment of the touch that counts, which is why the sign, the pie
    // and the bicycle each pass a different one. It needs an `m_OnClick` event.
    auto& button = view.Add<Button>();
    button.m_OnClick.Add(button, std::move(stir));
    return view;
}

/// Its letters jump the moment that it is touched.
View Sign() {
    View sign = View("Sign").Size(540, 110).At(0, 190);
    // Taken before the view is moved from. The reference is to the node, so the handler can go on
    // using it after this local view is gone.
    const Ref<Node> node = &sign.GetNode();
    return Stirring<Qor_MyEventTouch>(std::move(sign), [node] {
        PlaySound(Qor_AudioName::StarSpkMainScreen);
        // A quick second tap would otherwise have two punches working on the same scale at once.
        tween::Kill(*node, true);
        tween::PunchScale(node, 0.12f, 0.7f, 5);
    }).Children(kit::Label("Dunmarrow", kit::type::Title(kit::Tone::Teal).Sized(70)));
}

/// Fresh from the oven: it lets off a puff of steam when it is tapped.
View Pie() {
    View pie = kit::Icon("noto/pie", DishSize).Named("Pie");
    const Ref<Node> node = &pie.GetNode();
    // `Into` fills this while the child is built. The handler copies it, so it has to be created
    // after that, or it would hold an empty reference.
    Ref<Particles> steam;
    pie.Children(View("Steam")
            .IgnoreLayout()
            .At(0, DishSize / 3)
            .With<Particles>(ParticleSettings{.sprites = {"noto/cloud"},
                .colors = {Color::White()},
                .burst = 6,
                .area = {40, 10},
                .lifetime = {0.8f, 1.2f},
                .size = {40, 70},
                .speed = {70, 120},
                .direction = {75, 105},
                .drag = 1.5f,
                .scale = {{0, 0.4f}, {0.5f, 1}, {1, 1.3f}},
                .alpha = {{0, 0.8f}, {1, 0}}})
            .Into(steam));
    return Stirring<Qor_MyEventButton>(std::move(pie), [node, steam] {
        PlaySound(Qor_AudioName::PlaceSound);
        steam->Play();
        tween::Kill(*node, true);
        tween::PunchScale(node, 0.15f, 0.5f, 6);
    });
}

// `first` goes ahead of the dishes in the row. It is for a view that is more than a picture: the
// lower shelf holds the pie, which can be tapped, then the bread and the pretzel.
View Shelf(float y, std::initializer_list<const char*> dishes, std::optional<View> first = {}) {
    View shelf = kit::Row({.gap = 10}).At(-118, y);
    if (first) shelf.Append(std::move(*first));
    for (const char* dish : dishes) shelf.Append(kit::Icon(dish, DishSize));
    return shelf;
}

// The foot is at -215 - 10 = -225, a little below the ground's upper edge, so no strip of
// background shows under the walls.
View Restaurant() {
    return kit::Plate("home/restaurant")
        .Named("Restaurant")
        .Size(720, 830)
        .Pivot(Place::Bottom)
        .At(0, Pavement - 10)
        .Children(Sign(), Shelf(-102, {"noto/croissant", "noto/shortcake", "noto/doughnut"}),
            Shelf(-222, {"noto/bread", "noto/pretzel"}, Pie()));
}

/// Shrinks as it is held, and rings its bell when it is let go.
View Bicycle(Vec2 foot) {
    View bicycle = Standing("noto/bicycle", 220, foot).Named("Bicycle");
    const Ref<Node> node = &bicycle.GetNode();
    return Stirring<Qor_SpriteBTNNoScroll>(std::move(bicycle), [node] {
        PlaySound(Qor_AudioName::BellReach);
        tween::Kill(*node, true);
        tween::PunchRotation(node, 5, 0.6f, 8);
    });
}

/// A word from someone in the street, above their head, wrapped to a bubble's width.
View Saying(const char* term, Vec2 at, Ref<Node>& into) {
    constexpr float Widest = 480;
    Ref<Node> text;
    View view = kit::Playing(kit::Tooltip(kit::Label(term, kit::type::Strong()).Into(text)),
        {{Property::Scale, {{0, 0}, {0.25f, 1, Ease::OutBack}}}})
                    .Named("Saying")
                    .At(at)
                    .Hidden()
                    .Into(into);
    // The constraint has to sit on the same node that `into` receives, because `Say` in
    // `street.cpp` looks it up there each time the saying is shown. Its target is the text and not
    // the bubble around it.
    auto& cap = view.Add<Qor_MaxWidthConstraint>();
    cap.target = text;
    cap.maxWidth = Widest;
    return view;
}

/// The cook hops and sways as the street comes up, and then breathes.
View Chef(Vec2 foot) {
    using enum Property;
    constexpr float Height = 330;
    View view = kit::Unhurried(Standing("home/chef", Height, foot).Named("Chef"));
    Node& node = view.GetNode();
    Skeleton& chef = view.Add<Skeleton>();
    chef.unscaledTime = true;
    // `HeldChef::Update` asks for "idle" and "wave" by name, so they must stay in step with it.
    // Each clip sets both scale and rotation, even where one is constant: a wave let go in
    // mid-tilt would otherwise leave the cook leaning in "idle".
    chef.clips = {
        {.name = "animation",
            .tracks = {{node, Scale, {{0, 0.9f}, {0.2f, 1.08f, Ease::OutQuad}, {0.45f, 1, Ease::OutBack}}},
                {node, Rotation, {{0.3f, 0}, {0.5f, -6}, {0.75f, 5}, {0.95f, -2}, {1.1f, 0}}}}},
        {.name = "idle",
            .tracks = {{node, Scale, {{0, 1}, {1.3f, 1.025f}, {2.6f, 1}}}, {node, Rotation, {{0, 0}}}},
            .loops = true},
        {.name = "wave",
            .tracks = {{node, Scale, {{0, 1.05f}}},
                {node, Rotation, {{0, 0}, {0.2f, -7}, {0.4f, 0}, {0.6f, 7}, {0.8f, 0}}}},
            .loops = true},
    };
    view.Add<Qor_SkeletonGraphicPlayOnceThenIdle>().skeletonGraphic = chef;
    auto& held = view.Add<HeldChef>();
    held.figure = chef;
    // The hold area stretches over the whole cook, and `HeldChef` polls it every update through
    // `held.touch`.
    return view.Children(View("Hold").Stretch().With<Qor_TouchAreaDetector>().Into(held.touch),
        Saying("Welcome in! The pies are fresh from the oven.", {30, Height + 10}, held.greeting));
}

View Cat(Vec2 foot) {
    constexpr float Height = 120;
    View view = Standing("noto/cat", Height, foot).Named("Cat");
    auto& cat = view.Add<StrokedCat>();
    Ref<Qor_ColliderBtn> stroke;
    view.Children(
        View("Stroke").Stretch().With<Qor_ColliderBtn>().Into(stroke), Saying("Purr!", {0, Height}, cat.purr));
    // `stroke` is filled only when the child above is built, so the listener cannot be added any
    // earlier.
    stroke->onClickEvent.Add(cat, &StrokedCat::Stroke);
    return view;
}

/// Dropped by a customer; it turns over now and then.
View Coin(Vec2 at) {
    constexpr float Size = 56;
    View view = kit::Unhurried(kit::Icon("noto/coin", Size).Named("Coin").At(at));
    auto& coin = view.Add<Qor_CollectCoin>();
    view.Into(coin.CoinSpriteRenderer);
    coin.CoinAnimator = view.Add<Animator>();
    // `OnEnable` plays the clip by this name. The width shrinks to 0.08 and returns within 0.4
    // seconds, which looks like a turn, and then rests until 2.8 before the loop starts again.
    coin.CoinAnimator->clips.push_back({.name = std::string(Qor_CollectCoin::Turning),
        .tracks = {{view.GetNode(), Property::ScaleX,
            {{0, 1}, {0.2f, 0.08f, Ease::InSine}, {0.4f, 1, Ease::OutSine}, {2.8f, 1}}}},
        .loops = true});
    return view;
}

// It drifts sideways only. The two clouds get different periods, 14 and 11, so that they do not
// move in step.
View Cloud(float size, Vec2 at, float period) {
    return kit::Bobbing(kit::Icon("noto/cloud", size).At(at), {40, 0}, period);
}

}  // namespace

/// Above the street, for as far as a drag may lower it: the sky's gradient mirrored, so that it meets the street's
/// own at the same blue.
View HighSky() {
    // The middle is raised by half the height, which puts the lower edge on the street's upper
    // one. Turning it by 180 degrees about that middle flips the gradient and leaves the rectangle
    // where it was.
    constexpr float Highest = 5000;
    return kit::Plate("home/sky")
        .Named("HighSky")
        .Size(4000, Highest)
        .Anchor(Place::Top, {0, Highest / 2})
        .Rotated(180);
}

View StreetLayout() {
    View ground = kit::Plate("home/ground");
    // The anchors span the lower half of the screen, and the offset then lowers the upper edge by
    // 215 to `Pavement`.
    ground.GetNode().SetAnchors(Place::BottomLeft, Place::Right);
    ground.GetNode().SetOffsets({}, {0, Pavement});
    // The hills reach 2 below the ground's edge and are listed before it, so the ground hides
    // their foot and no seam shows. Things nearer to the viewer stand lower, from 24 below
    // `Pavement` for the trees to 84 for the bicycle.
    return kit::Plate("home/sky")
        .Named("Street")
        .Stretch()
        .With<Qor_SpriteButtonCalls>()
        .With<Qor_ScrollUpAndDown>()
        .Children(HighSky(), Cloud(230, {-210, 700}, 14), Cloud(170, {210, 730}, 11),
            kit::Plate("home/hills").Size(1440, 420).Pivot(Place::Bottom).At(0, Pavement - 2), ground,
            Standing("noto/deciduous-tree", 340, {-440, Pavement - 24}),
            Standing("noto/deciduous-tree", 310, {450, Pavement - 24}), Restaurant(),
            Standing("noto/potted-plant", 170, {-270, Pavement - 50}), Bicycle({270, Pavement - 84}),
            Chef({50, Pavement - 70}), Cat({-150, Pavement - 76}), Coin({-222, Pavement - 72}),
            kit::Plate(Shape{.fill = kit::color::Shade.WithAlpha(0), .fillBottom = kit::color::Shade.WithAlpha(0.4f)})
                .Named("Darkness")
                .DockBottom(620)
                .Hidden());
}

}  // namespace dm
