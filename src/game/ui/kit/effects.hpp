#pragma once

#include "engine/animation/clip.hpp"
#include "engine/animation/particles.hpp"
#include "game/ui/kit/basics.hpp"

namespace dm::kit {

// These two hold `Particles` that wait for `Play`.

View SparkleBurst(float reach = 160, Color color = color::Sunlight);
View Confetti();

/// The view's own pictures are idle motion (`Node::MarkIdleMotion`): where nothing else changes, they are shown at
/// half the frame rate.
View Unhurried(View&& view);

/// Glints over an area for as long as it is shown.
View Twinkles(Vec2 area);
/// Slowly turning beams of light.
View Rays(float size, Color color = color::Sunlight);
/// How much wider than its picture a showpiece's rays are.
constexpr float ShowpieceRaysScale = 1.7f;
/// A picture on rays.
View Showpiece(Sprite picture, float size);
/// Two streaks of light sweep across the view every few seconds, within `margins` of its edges and `radius` of its
/// corners.
View Shining(View&& view, Insets margins = {}, float radius = 0);
/// A row of stars that pop up one after another whenever it is shown, and then glint in turn.
View Stars(int count, float size, float gap = Gap::Small);

// Idle motions, which run on real time while the view is shown.

View Spinning(View&& view, float secondsPerTurn);
View Pulsing(View&& view, float scale = 1.06f, float period = 1.4f);
View Bobbing(View&& view, Vec2 travel = {0, 16}, float period = 2.4f);

/// What the kitchen makes while something loads.
inline std::vector<Sprite> Dishes() {
    return {"noto/cooking", "noto/croissant", "noto/shortcake", "noto/doughnut", "noto/pie"};
}
/// Shows the pictures in turn, within a square of `size`, whenever it is shown.
View Flipbook(std::vector<Sprite> pictures, float size, float loopsPerSecond);

/// Keyframes for the view's own node, played once on real time whenever it is shown.
View Playing(View&& view, std::vector<std::pair<Property, Curve>> curves);

}  // namespace dm::kit
