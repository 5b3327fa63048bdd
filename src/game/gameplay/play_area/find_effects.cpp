/*
 * Spawns the effects of finds and mistakes under its own node and destroys each after a fixed
 * delay. A find sends a missile along a curved path to its mark; on landing it first runs the
 * caller's onArrival and then spawns the hit effect. Wrong taps and lost lives only need a spawn
 * and a timed removal.
 */
#include "game/gameplay/play_area/find_effects.hpp"

#include "engine/animation/particles.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/image.hpp"

namespace dm {
namespace {

constexpr float ShortestFlight = 0.7f, FlightSpeed = 5.5f;
constexpr float LeastArc = 1.1f, ArcByDistance = 0.22f, SideBend = 0.18f;
constexpr float MissileDestroyDelay = 0.8f, HitDestroyDelay = 1.2f, MistakeDestroyDelay = 1;

/// A cubic curve that rises and swings to one side, then to the other.
struct Arc {
    Arc(Vec2 from, Vec2 to) : start(from), end(to) {
        // The rise grows with the distance only beyond 5 units, where 0.22 of the way passes the
        // least rise of 1.1.
        const Vec2 way = to - from, up(0, std::max(LeastArc, glm::length(way) * ArcByDistance));
        // At right angles to the way: a flight of 5 units straight up bends 0.9 to the right.
        const Vec2 bend = Vec2(way.y, -way.x) * SideBend;
        first = from + 0.25f * way + up + bend;
        // Subtracting the bend swings the curve to the other side, and the factor makes this
        // second swing weaker.
        second = from + 0.75f * way + 0.55f * (up - bend);
    }

    Vec2 Point(float s) const {
        const float r = 1 - s;
        return r * r * r * start + 3 * r * r * s * first + 3 * r * s * s * second + s * s * s * end;
    }
    // The derivative of Point; only its direction is used, to turn the missile.
    Vec2 Tangent(float s) const {
        const float r = 1 - s;
        return 3 * r * r * (first - start) + 6 * r * s * (second - first) + 3 * s * s * (end - second);
    }

    Vec2 start, first, second, end;
};

}  // namespace

Node& SpawnEffect(Node& parent, const Template& effect, Vec2 position) {
    Node& node = parent.Add(effect());
    node.SetPosition(position);
    return node;
}

void FindEffects::PlayFoundIndicatorMissile(Vec2 start, Ref<Node> mark, bool isComputerFind, Action onArrival) {
    // Read once at launch, so the missile does not follow a mark that moves during the flight.
    // Without a mark it heads for the middle of the view.
    const Vec2 end = mark ? mark->Position() : Camera::ViewRect().Center();
    StartRoutine(Fly(isComputerFind ? computerFlight : playerFlight, start, end, std::move(onArrival)));
}

Routine FindEffects::Fly(Flight flight, Vec2 start, Vec2 end, Action onArrival) {
    const Ref<Node> missile = SpawnEffect(GetNode(), flight.missile, start);
    const Arc arc(start, end);
    // At 5.5 units a second, 11 units take 2 seconds; anything under 3.85 units takes the shortest
    // time of 0.7.
    const float length = std::max(ShortestFlight, glm::distance(start, end) / FlightSpeed);
    // Waiting in the loop's last clause lets the final pass, where s is exactly 1, show the
    // missile on its goal for a frame before it lands.
    for (float elapsed = 0; elapsed < length; co_await NextFrame()) {
        elapsed += Time::Delta();
        const float s = glm::smoothstep(0.f, length, elapsed);
        const Vec2 heading = arc.Tangent(s);
        missile->SetPosition(arc.Point(s));
        // Turns art that points up into the heading: straight up gives 0 degrees, and to the right
        // gives -90.
        missile->SetRotation(Degrees(std::atan2(-heading.x, heading.y)));
    }

    onArrival();
    SpawnEffect(GetNode(), flight.hit, end).Destroy(HitDestroyDelay);
    // Only the tail lingers, so that the mark can be seen.
    for (const auto& head : missile->GetAllInChildren<Image>()) head->SetEnabled(false);
    // Stopped rather than hidden, so that sparks already in the air can fade. Those of a Comet
    // live at most 0.5 seconds, less than the 0.8 before the missile is destroyed.
    for (const auto& tail : missile->GetAllInChildren<Particles>()) tail->Stop();
    missile->Destroy(MissileDestroyDelay);
}

void FindEffects::PlayWrongTapParticle(Vec2 position) {
    SpawnEffect(GetNode(), _wrongTapParticlePrefab, position).Destroy(MistakeDestroyDelay);
}

void FindEffects::PlayLifeDecreaseParticle(Vec2 position) {
    SpawnEffect(GetNode(), _lifeDecreaseParticlePrefab, position).Destroy(MistakeDestroyDelay);
}

}  // namespace dm
