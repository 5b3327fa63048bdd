#include "driver/sight.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/core/scene_controller.hpp"
#include "game/start/start_scenes.hpp"
#include "game/ui/controls/sprite_buttons.hpp"
#include "game/ui/kit/theme.hpp"

namespace dm::driver {
namespace {

constexpr float FaintestVisible = 0.02f;

struct Control {
    Node* node;
    Rect world;
    bool reachable;
    /// It should take a press on its centre: it is not greyed out, nothing that shields the whole screen is drawn after
    /// it, and its centre is not scrolled or clipped away.
    bool live;
    /// It shields the screen, and may reach past its edges.
    bool shields;
};

Rect OnScreen(const Rect& world) {
    return Camera::WorldToScreen().Bounds(world);
}

std::vector<Text*> VisibleTexts(const std::vector<DrawItem>& order) {
    std::vector<Text*> texts;
    for (const DrawItem& item : order) {
        auto* text = dynamic_cast<Text*>(item.drawable);
        if (!text || text->GetText().empty() || item.state.alpha * text->color.a < FaintestVisible) continue;
        if (OnScreen(text->GetNode().LocalToWorld().Bounds(text->InkBounds())).Overlaps(item.state.clip.rect))
            texts.push_back(text);
    }
    return texts;
}

/// Whether it catches taps all over the screen, as the shield behind a popup does (which may leave out the strips of
/// a banner or a notch).
bool Shields(const DrawItem& item) {
    const Drawable& drawable = *item.drawable;
    if (!drawable.raycastTarget || !item.state.blocksRaycasts) return false;
    const Rect screen = dm::Screen::Bounds();
    const Rect shielded =
        OnScreen(drawable.GetNode().LocalToWorld().Bounds(drawable.Bounds())).Intersection(item.state.clip.rect);
    return shielded.Width() >= screen.Width() - 2 && shielded.Height() >= screen.Height() * 0.75f;
}

/// What a tap on `point` lands on first.
std::string FrontAt(Vec2 point, const std::vector<DrawItem>& order) {
    const std::vector<DrawItem> hits = RaycastAll(point, order);
    return hits.empty() ? "nothing" : hits.front().drawable->GetNode().Path();
}

std::vector<Control> Controls(const std::vector<DrawItem>& order) {
    std::vector<Control> controls;
    const auto shield = std::ranges::find_if(order.rbegin(), order.rend(), Shields);
    const size_t unshielded = shield == order.rend() ? 0 : size_t(order.rend() - shield);
    for (size_t index = 0; index < order.size(); ++index) {
        const DrawItem& item = order[index];
        if (!item.drawable->raycastTarget || item.state.alpha < FaintestVisible) continue;
        Node& hit = item.drawable->GetNode();
        // A sprite button in the world is pressed by its own tag, whatever the nodes above it handle.
        const bool sprite = hit.tag == Qor_ButtonScript::Tag && hit.Get<Qor_ButtonScript>();
        const Ref<PressHandler> handler = hit.GetInParents<PressHandler>();
        if (!handler && !sprite) continue;
        Node* node = sprite ? &hit : &dynamic_cast<Component&>(*handler).GetNode();
        const Rect world = hit.LocalToWorld().Bounds(item.drawable->Bounds());
        if (std::ranges::count(controls, node, &Control::node) > 0 || !OnScreen(world).Overlaps(item.state.clip.rect))
            continue;

        const Ref<Button> button = node->Get<Button>();
        const bool enabled = (!button || button->IsInteractable()) && item.state.interactable;
        const Vec2 middle = OnScreen(world).Center();
        const bool front =
            sprite ? FrontAt(middle, order) == node->Path() : PointerRouter::PressTargetAt(middle, order) == node;
        controls.push_back({node, world, enabled && front,
            enabled && index >= unshielded && item.state.clip.rect.Contains(OnScreen(world).Center()), Shields(item)});
    }
    return controls;
}

std::string LabelOf(const Node& node) {
    for (const Ref<Text>& text : node.GetAllInChildren<Text>()) {
        if (text->IsActiveAndEnabled() && !text->VisibleText().empty()) return text->VisibleText();
    }
    return node.name;
}

/// A picture that was meant to show and has nothing to show: a plain plate keeps its colour, any other is blank,
/// unless it only holds what is shown on it (a rank with no medal).
bool LacksPicture(const DrawItem& item) {
    if (item.state.alpha * item.drawable->color.a < FaintestVisible) return false;
    if (const auto* image = dynamic_cast<const Image*>(item.drawable)) {
        const auto& children = image->GetNode().Children();
        return !image->sprite && image->fit != Image::Fit::Stretch &&
               std::ranges::none_of(children, [](const auto& child) { return child->IsActiveSelf(); });
    }
    const auto* sprite = dynamic_cast<const SpriteRenderer*>(item.drawable);
    return sprite && !sprite->sprite;
}

}  // namespace

Json ToWindowRect(const Rect& world) {
    const Rect screen = OnScreen(world);
    const Vec2 corner = dm::Screen::ToWindow({screen.min.x, screen.max.y});
    return {std::lround(corner.x), std::lround(corner.y), std::lround(screen.Width()), std::lround(screen.Height())};
}

Json Look(bool reachableOnly) {
    const std::vector<DrawItem>& order = CollectDrawOrder();
    const auto& start = Qor_StartSceneController::instance;
    const bool loading = Qor_SceneController::IsLoadingState() || (start && start->loadingScreen->blocksRaycasts);
    Json look = {{"scene", Scenes::Get().ActiveName()}, {"loading", loading},
        {"suspended", Engine::Get().IsSuspended()}, {"buttons", Json::array()}};
    if (!reachableOnly) {
        Json& texts = look["texts"] = Json::array();
        for (Text* text : VisibleTexts(order)) {
            texts.push_back({{"text", text->VisibleText()},
                {"rect", ToWindowRect(text->GetNode().LocalToWorld().Bounds(text->InkBounds()))}});
        }
    }
    Json& buttons = look["buttons"];
    for (const auto& [node, world, reachable, live, shields] : Controls(order)) {
        if (!reachable && reachableOnly) continue;
        buttons.push_back({{"path", node->Path()}, {"name", node->name}, {"label", LabelOf(*node)},
            {"rect", ToWindowRect(world)}, {"reachable", reachable}});
    }
    return look;
}

std::vector<std::string> Audit() {
    // A control may be caught a little shrunk by its idle animation.
    const float leastSide = kit::TouchSize * 0.92f * Canvas::ScaleFactor();
    const std::vector<DrawItem>& order = CollectDrawOrder();
    std::vector<std::string> faults;
    for (Text* text : VisibleTexts(order)) {
        if (text->Overflows()) faults.push_back("overflows: " + text->VisibleText());
        if (text->HasMissingGlyphs()) faults.push_back("lacks a glyph: " + text->VisibleText());
    }
    for (const DrawItem& item : order) {
        if (LacksPicture(item) && OnScreen(item.drawable->GetNode().LocalToWorld().Bounds(item.drawable->Bounds()))
                                      .Overlaps(item.state.clip.rect))
            faults.push_back("lacks a picture: " + item.drawable->GetNode().Path());
    }
    for (const auto& [node, world, reachable, live, shields] : Controls(order)) {
        const Rect rect = OnScreen(world), slack = dm::Screen::Bounds().Inset(Insets::All(-rect.Height() / 4));
        if (reachable && std::min(rect.Width(), rect.Height()) < leastSide)
            faults.push_back("too small: " + node->Path());
        if (rect.Intersection(slack) != rect && !node->GetInParents<ScrollView>() && !shields)
            faults.push_back("off screen: " + node->Path());
        // The boards' spots lie in the world, where a passing ad bubble may float over them for a moment.
        if (live && !reachable && node->GetInParents<Canvas>())
            faults.push_back("covered: " + node->Path() + " by " + FrontAt(rect.Center(), order));
    }
    return faults;
}

}  // namespace dm::driver
