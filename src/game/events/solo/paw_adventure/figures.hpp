#pragma once

#include <optional>
#include <span>

#include "engine/tween/tween.hpp"
#include "engine/view.hpp"

namespace dm {

class Qor_ProfilePictureController;

/// A racer. Its node stands on its feet.
class Qor_PawAdventurePlayerUI : public Component {
public:
    Ref<Qor_ProfilePictureController> profilePictureController;
    /// What crouches and turns.
    Ref<Node> MainTransform;

    void SetRandomProfilePic();
    /// Stands there, whole and shown.
    void PlaceAt(Vec2 spot);
    /// Turns towards a point of its parent, crouches and leaps there.
    Tween JumpTo(Vec2 spot);
};

/// Holds a `Qor_PawAdventurePlayerUI`.
View RacerFigure(float size, bool isSelf = false);

/// Lets its node drift about within a circle around where it starts, in real time.
class Qor_RandomMoveInsideCircle : public Component {
public:
    Qor_RandomMoveInsideCircle(float radius, float secondsALeg) : circleRadious(radius), moveSpeed(secondsALeg) {}

    void OnEnable() override { StartRoutine(Wander()); }
    void OnDisable() override { tween::Kill(GetNode()); }

private:
    Routine Wander();

    float circleRadious, moveSpeed;
    std::optional<Vec2> myPosition;
};

/// How dark the full-screen scenes make the page behind them, and how fast. Their first things pop in as the dark
/// nears its end.
constexpr float SceneShade = 0.85f, SceneShadeSeconds = 0.4f, SceneEntrance = 0.8f * SceneShadeSeconds;

/// Shrinks the node to nothing now, and returns the tween that pops it back.
Tween PopIn(Node& node, float seconds = 0.2f);
/// The same for several, one after another.
Tween PopIn(const Object& owner, std::span<const Ref<Node>> nodes, float stagger, float seconds = 0.2f);

}  // namespace dm
