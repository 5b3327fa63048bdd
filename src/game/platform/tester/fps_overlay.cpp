/*
 * Update adds up frames and game time, and the Measure routine turns the sums into a rate after
 * each interval, colours it and writes it to the label. Awake keeps a single instance and places
 * the label, which PlaceIn moves again whenever a scene is loaded.
 */
#include "game/platform/tester/fps_overlay.hpp"

#include <cmath>

#include <fmt/core.h>

#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/text.hpp"
#include "engine/view.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/scene_controller.hpp"

namespace dm {

Color Qor_HUDFPS::ColourOf(float rate) {
    if (rate < 20) return {1, 0, 0, 1};
    if (rate < 40) return {1, 235 / 255.f, 4 / 255.f, 1};
    return {0, 1, 0, 1};
}

void Qor_HUDFPS::Awake() {
    if (!CheckStaff_STORE::IsUserFromPelloriSoft()) GetNode().Destroy();
    if (Instance) {
        GetNode().Destroy();
        return;
    }
    Instance = this;
    // The scene already active will not be announced again, so the label is placed for it by hand.
    PlaceIn(Scenes::Get().ActiveName());
    Scenes::Get().sceneLoaded.Add(*this, &Qor_HUDFPS::PlaceIn);
    StartRoutine(Measure());
}

void Qor_HUDFPS::PlaceIn(const std::string& scene) {
    if (!FPStext) return;
    const bool level = scene == Qor_SceneController::GetScene(MyScenes::Gameplay);
    const Vec2 place = level ? Place::TopRight : Place::Top;
    Node& label = FPStext->GetNode();
    label.SetAnchors(place, place);
    // Anchors and pivot share one point, so the offset below runs from the same corner or edge of
    // screen and label.
    label.SetPivot(place);
    label.SetAnchoredPosition(level ? Vec2{-8, -146} : Vec2{0, -136});
}

void Qor_HUDFPS::Update() {
    ++frames;
    duration += Time::Delta();
}

Routine Qor_HUDFPS::Measure() {
    float shown = 0;
    while (true) {
        frames = 0;
        duration = 0;
        co_await Seconds(Interval);
        // A paused game lets no time pass, and has no rate to show.
        if (duration <= 0) continue;
        // 15 frames in 0.5 s give 30.00, in yellow.
        const float rate = static_cast<float>(frames) / duration;
        // The label shows two decimals, so a change below 0.01 is not worth a redraw.
        if (std::abs(rate - shown) < 0.01f) continue;
        shown = rate;
        TextStyle style = FPStext->Style();
        style.color = ColourOf(rate);
        FPStext->SetStyle(style);
        FPStext->SetText(fmt::format("{:.2f}", rate));
    }
}

}  // namespace dm
