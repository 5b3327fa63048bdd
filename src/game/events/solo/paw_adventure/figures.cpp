/*
 * Builds the racers and the movements that the race's scenes share: the leap, the idle drift and
 * the pop-in. Position and overall size belong to a racer's root node, while squashing and turning
 * belong to the inner figure, so a leap can run together with a tween that shrinks the root.
 */
#include "game/events/solo/paw_adventure/figures.hpp"

#include "base/random.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

void Qor_PawAdventurePlayerUI::SetRandomProfilePic() {
    // The player's own picture is never replaced by a random one.
    if (profilePictureController->isMine) return;
    profilePictureController->SetLook(
        TeamModule().AvtarSpritePicList.RandomIndex(), TeamModule().AvtarFrameList.RandomIndex());
}

void Qor_PawAdventurePlayerUI::PlaceAt(Vec2 spot) {
    GetNode().SetLocalPosition(spot);
    // Both scales are reset: a figure that was thrown out has shrunk its root, and one that leapt
    // to the right is still mirrored.
    GetNode().SetScale(1);
    MainTransform->SetScale(1);
    SetActive(true);
}

Tween Qor_PawAdventurePlayerUI::JumpTo(Vec2 spot) {
    constexpr float animationDelay = 0.15f, translateAnimationTime = 0.55f, jumpPower = 190;
    // Read when the tween is built, so the figure must already stand at its start. A leap from x
    // 100 to 300 gives -1, which mirrors the figure.
    const float facing = spot.x < GetNode().LocalPosition().x ? 1 : -1;
    const auto shape = [&](float width, float height, float seconds) {
        return tween::Scale(MainTransform, {facing * width, height}, seconds);
    };
    // Crouch and flight take 0.15 + 0.55 = 0.7 seconds; the landing adds another 0.2.
    return Sequence(*this)
        .Append(shape(1.2f, 0.75f, animationDelay))
        .Append(tween::JumpLocal(GetNode(), spot, jumpPower, 1, translateAnimationTime).Eased(Ease::Linear))
        .Join(shape(0.9f, 1.15f, animationDelay))
        .Append(shape(1.15f, 0.85f, 0.08f))
        .Append(shape(1, 1, 0.12f));
}

View RacerFigure(float size, bool isSelf) {
    View view = View(isSelf ? "You" : "Racer");
    auto& figure = view.Add<Qor_PawAdventurePlayerUI>();
    view.Append(View("Figure")
            .Into(figure.MainTransform)
            .Children(
                kit::Icon(isSelf ? "paw_adventure/body_own" : "paw_adventure/body", size * 0.8f).Pivot(Place::Bottom),
                ProfilePicture({.size = size, .isMine = isSelf, .opensProfile = false})
                    .At(0, size * 0.92f)
                    .Into(figure.profilePictureController)));
    // Added to the root rather than the figure, so that the name is not mirrored when the racer
    // turns.
    if (isSelf) view.Append(kit::Label("You", kit::type::Outlined(size * 0.36f, kit::Tone::Green)).At(0, size * 0.26f));
    return view;
}

Routine Qor_RandomMoveInsideCircle::Wander() {
    // Kept from the first time only. Otherwise, being switched off and on in mid-drift would move
    // the circle.
    if (!myPosition) myPosition = GetNode().AnchoredPosition();
    Generator chance(InstanceId());
    for (;;) {
        // The square root spreads the points evenly over the area: a value of 0.25 reaches half
        // the radius, and that inner circle holds a quarter of the area.
        const float angle = chance.Range(0.f, 2 * Pi), reach = circleRadious * std::sqrt(chance.Value());
        co_await tween::MoveAnchored(GetNode(), *myPosition + reach * Vec2(std::cos(angle), std::sin(angle)), moveSpeed)
            .Eased(Ease::Linear)
            .Unscaled();
    }
}

Tween PopIn(Node& node, float seconds) {
    constexpr float scaleTimeController = 0.5f;
    node.SetScale(0);
    // Takes twice the given time in all: 0.2 seconds to overshoot, then 0.1 and 0.1 to settle.
    return Sequence(node)
        .Append(tween::Scale(node, 1.2f, seconds))
        .Append(tween::Scale(node, 0.94f, seconds * scaleTimeController))
        .Append(tween::Scale(node, 1, seconds * scaleTimeController));
}

Tween PopIn(const Object& owner, std::span<const Ref<Node>> nodes, float stagger, float seconds) {
    const Tween all = Sequence(owner);
    // Each call shrinks its node at once, so even those that start later are hidden from the
    // beginning.
    for (size_t i = 0; i < nodes.size(); ++i) all.Insert(stagger * static_cast<float>(i), PopIn(*nodes[i], seconds));
    return all;
}

}  // namespace dm
