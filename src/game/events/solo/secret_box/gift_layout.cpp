/*
 * Draws the can that hides a gift and makes its animation clips in code. MotionOf gives a few
 * curves for a clip name, and ClipOf ties them to the nodes gathered in Bones, which Can and
 * SecretBoxGift fill while they build the view. SecretBoxGift then hands slots, skins and clips to
 * a Skeleton, through which the stand plays them by name. SecretBoxCan reuses the same drawing
 * without a skeleton.
 */
#include "engine/animation/animator.hpp"
#include "game/events/solo/secret_box/coach.hpp"
#include "game/events/solo/secret_box/game_view.hpp"
#include "game/events/solo/secret_box/secret_box_layout.hpp"
#include "game/events/solo/secret_box/stand.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using namespace kit;
using enum GiftSpineAnimName;

constexpr Vec2 CanSize{220, 230};
constexpr float LidHeight = 204;

struct Stage {
    Tone tone;
    const char* emblem;
};

// One look for each five steps, in the order in which SecretBoxGift gives them skins. SecretBoxCan
// indexes this table unchecked, so a stage has to lie from 0 to 4.
constexpr Stage Stages[] = {{Tone::Teal, "noto/fish"}, {Tone::Orange, "noto/poultry-leg"}, {Tone::Pink, "noto/shrimp"},
    {Tone::Blue, "noto/lobster"}, {Tone::Gold, "noto/crown"}};

struct Bones {
    Ref<Node> can, lid, reward, bomb, rays;
    Ref<Image> label, emblem;
};

/// How each bone moves in a clip. One that is left out rests, with the can standing closed.
struct Motion {
    Curve height{{0, 0}}, width{{0, 1}}, stretch{{0, 1}}, tilt{{0, 0}}, alpha{{0, 1}};
    /// From 0 for closed or inside to 1 for open or out.
    Curve lid{{0, 0}}, reward{{0, 0}}, bomb{{0, 0}}, rays{{0, 0}};
};

Motion MotionOf(GiftSpineAnimName name) {
    // Lid and contents are timed against each other. On opening, the lid starts at 0.15 s and the
    // contents follow at 0.2 s; on closing, the contents are gone by 0.2 s and the lid is shut at
    // 0.3 s, so it does not close on them.
    const Curve pop{{0, 0}, {0.2f, 0}, {0.55f, 1, Ease::OutBack}}, sink{{0, 1}, {0.2f, 0, Ease::InQuad}};
    const Curve open{{0, 0}, {0.15f, 0}, {0.4f, 1, Ease::OutBack}}, shut{{0, 1}, {0.1f, 1}, {0.3f, 0, Ease::InQuad}};
    const Curve crouch{{0, 1}, {0.15f, 0.82f}, {0.28f, 1.1f}, {0.45f, 1}};
    switch (name) {
        case Idle:
            return {.stretch = {{0, 1}, {0.8f, 1.03f}, {1.6f, 1}},
                .tilt = {{1.6f, 0}, {1.7f, 3}, {1.85f, -3}, {2, 2}, {2.1f, 0}}};
        case BoxOpen:
            return {
                .stretch = crouch, .tilt = {{0.55f, 0}, {0.65f, 4}, {0.75f, -4}, {0.85f, 0}}, .lid = open, .bomb = pop};
        case BoxOpen2:
            return {.stretch = crouch, .lid = open, .reward = pop, .rays = {{0.2f, 0}, {0.5f, 1}, {0.9f, 1}}};
        case BoxOpen3: return {.lid = open, .reward = pop};
        case BoxClose: return {.lid = shut, .bomb = sink};
        case BoxClose2: return {.lid = shut, .reward = sink};
        case Entry:
            return {.height = {{0, 30}, {0.2f, 210, Ease::OutQuad}, {0.38f, 0, Ease::InQuad}},
                .width = {{0, 0.3f}, {0.2f, 0.92f}, {0.38f, 0.95f}, {0.44f, 1.14f}, {0.54f, 1}},
                .stretch = {{0, 0.3f}, {0.2f, 1.05f}, {0.38f, 1.08f}, {0.44f, 0.84f}, {0.54f, 1}},
                .alpha = {{0, 0}, {0.1f, 1}}};
        case Exit:
            return {.height = {{0.08f, 0}, {0.24f, 170, Ease::OutQuad}, {0.42f, 30, Ease::InQuad}},
                .width = {{0, 1}, {0.08f, 1.1f}, {0.24f, 0.85f}, {0.42f, 0.3f}},
                .stretch = {{0, 1}, {0.08f, 0.85f}, {0.24f, 0.95f}, {0.42f, 0.3f}},
                .alpha = {{0.32f, 1}, {0.42f, 0}}};
    }
    return {};
}

/// The curve from 0 to 1, as one between two values.
Curve Between(const Curve& curve, float from, float to) {
    constexpr float Step = 1 / 30.f;
    std::vector<Curve::Key> keys;
    // The loop runs up to one step past the end and caps the time, so the last key falls exactly
    // on the curve's length. A curve with a single key at 0 gives a single key.
    for (float time = 0; time < curve.Length() + Step; time += Step) {
        const float at = std::min(time, curve.Length());
        // Unclamped, because OutBack overshoots before it settles: at 1.1 the lid stands at 114.4
        // degrees, and then falls back to 104.
        keys.push_back({at, LerpUnclamped(from, to, curve.Evaluate(at)), Ease::Linear});
    }
    return Curve(std::move(keys));
}

AnimationClip ClipOf(GiftSpineAnimName name, const Bones& bones) {
    using enum Property;
    const Motion motion = MotionOf(name);
    // Every clip writes the same eleven tracks, even for bones at rest, so that a bone moved by
    // one clip is put back by the next. After BoxOpen2, for example, Idle returns the lid to 0.
    return {ClipNameOf(name),
        {{bones.can, Y, motion.height}, {bones.can, ScaleX, motion.width}, {bones.can, ScaleY, motion.stretch},
            {bones.can, Rotation, motion.tilt}, {bones.can, Alpha, motion.alpha},
            {bones.lid, Rotation, Between(motion.lid, 0, 104)}, {bones.rays, Scale, motion.rays},
            {bones.reward, Y, Between(motion.reward, 170, 330)}, {bones.reward, Scale, motion.reward},
            {bones.bomb, Y, Between(motion.bomb, 170, 305)}, {bones.bomb, Scale, motion.bomb}}};
}

/// It stands on its pivot.
View Can(Bones& bones, const Stage& stage) {
    // The lid's pivot is its left edge, at -114, half its width from the middle, so that turning
    // it swings it open as on a hinge.
    return View("Can").With<CanvasGroup>().Children(Plate("secret_box/can").Size(CanSize).Pivot(Place::Bottom),
        Plate(look::Plate(stage.tone, 14)).Size(204, 128).At(0, 104).Into(bones.label),
        Plate(look::Pill()).Size(108).At(0, 106), Icon(stage.emblem, 84).At(0, 108).Into(bones.emblem),
        Plate("secret_box/lid").Size(228, 76).Pivot(Place::Left).At(-114, LidHeight).Into(bones.lid));
}

}  // namespace

View SecretBoxCan(int stage) {
    Bones bones;
    return View().Size(CanSize).Children(Can(bones, Stages[stage]).Anchor(Place::Bottom));
}

View SecretBoxGift(Qor_MeowMysteryView& game, int index) {
    View view("Gift");
    auto& stand = view.Add<Qor_MeowMysteryStand>(game, index);
    Bones bones;
    // Bones has to be complete before ClipOf runs below, because the tracks take the nodes that it
    // holds at that moment.
    View can = Can(bones, Stages[0]).Into(bones.can);
    can.Append(View().At(0, 330).Into(bones.rays).Children(Rays(420)));
    can.Append(View().Into(bones.reward).Children(RewardIcon({}, 150).Into(stand.rewardHolder)));
    can.Append(View().Into(bones.bomb).Children(Pulsing(Icon(RewardSprite(RewardTypes::Coal), 190), 1.12f, 0.5f)));

    View holder = View("Holder").With<CanvasGroup>().Into(stand.shade).Into(stand.GiftBoxHolder);
    Skeleton& skeleton = holder.Add<Skeleton>();
    stand.myGiftSkeleton = skeleton;
    skeleton.slots = {{"label", bones.label}, {"emblem", bones.emblem}};
    // The keys are the skins of steps 0, 5, 10, 15 and 20. The stand asks GetMySpineSkin for its
    // current step's skin, so both have to agree on five steps to a stage.
    for (int step = 0; const auto& [tone, emblem] : Stages) {
        skeleton.skins[Qor_MeowMysteryView::GetMySpineSkin(step)] = {
            {"label", look::Plate(tone, 14)}, {"emblem", emblem}};
        step += 5;
    }
    for (const auto name : {Idle, BoxClose, BoxClose2, BoxOpen, BoxOpen2, BoxOpen3, Entry, Exit})
        skeleton.clips.push_back(ClipOf(name, bones));

    // A plain button, as the kit's would turn the can grey whenever it is not waiting for a tap.
    View target = View(Format("Can {0}", index + 1)).Size(CanSize + 40.f).Pivot(Place::Bottom).With<HitArea>();
    stand.myButton = target.Add<dm::Button>();
    stand.myButton->onClick.Add(stand, &Qor_MeowMysteryStand::ClickOnGift);

    return view.With<Canvas>(SecretBoxOrder::Gifts)
        .Children(Plate("secret_box/stand").Size(300, 130).At(0, -28).Scaled(0.5f).Hidden().Into(stand.tableStand),
            holder.Hidden().Children(can, target));
}

}  // namespace dm
