#include "driver/sight.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/core/scene_controller.hpp"
#include "game/start/start_scenes.hpp"
#include "game/ui/kit/theme.hpp"

namespace dm::driver {
namespace {

constexpr float FaintestVisible = 0.02f;

struct Control {
    Node* node;
    Rect world;
    bool reachable;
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

std::vector<Control> Controls(const std::vector<DrawItem>& order) {
    std::vector<Control> controls;
    for (const DrawItem& item : order) {
        if (!item.drawable->raycastTarget || item.state.alpha < FaintestVisible) continue;
        const Node& hit = item.drawable->GetNode();
        const Ref<PressHandler> handler = hit.GetInParents<PressHandler>();
        if (!handler) continue;
        Node* node = &dynamic_cast<Component&>(*handler).GetNode();
        const Rect world = hit.LocalToWorld().Bounds(item.drawable->Bounds());
        if (std::ranges::count(controls, node, &Control::node) > 0 || !OnScreen(world).Overlaps(item.state.clip.rect))
            continue;

        const Ref<Button> button = node->Get<Button>();
        controls.push_back({node, world,
            (!button || button->IsInteractable()) &&
                PointerRouter::PressTargetAt(OnScreen(world).Center(), order) == node});
    }
    return controls;
}

std::string LabelOf(const Node& node) {
    for (const Ref<Text>& text : node.GetAllInChildren<Text>()) {
        if (text->IsActiveAndEnabled() && !text->VisibleText().empty()) return text->VisibleText();
    }
    return node.name;
}

}  // namespace

Json ToWindowRect(const Rect& world) {
    const Rect screen = OnScreen(world);
    const Vec2 corner = dm::Screen::ToWindow({screen.min.x, screen.max.y});
    return {std::lround(corner.x), std::lround(corner.y), std::lround(screen.Width()), std::lround(screen.Height())};
}

Json Look() {
    const std::vector<DrawItem>& order = CollectDrawOrder();
    Json texts = Json::array(), buttons = Json::array();
    for (Text* text : VisibleTexts(order)) {
        texts.push_back({{"text", text->VisibleText()},
            {"rect", ToWindowRect(text->GetNode().LocalToWorld().Bounds(text->InkBounds()))}});
    }
    for (const auto& [node, world, reachable] : Controls(order)) {
        buttons.push_back({{"path", node->Path()}, {"name", node->name}, {"label", LabelOf(*node)},
            {"rect", ToWindowRect(world)}, {"reachable", reachable}});
    }
    const auto& start = Qor_StartSceneController::instance;
    const bool loading = Qor_SceneController::IsLoadingState() || (start && start->loadingScreen->blocksRaycasts);
    return {{"scene", Scenes::Get().ActiveName()}, {"loading", loading}, {"suspended", Engine::Get().IsSuspended()},
        {"texts", texts}, {"buttons", buttons}};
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
    for (const auto& [node, world, reachable] : Controls(order)) {
        const Rect rect = OnScreen(world), slack = dm::Screen::Bounds().Inset(Insets::All(-rect.Height() / 4));
        if (reachable && std::min(rect.Width(), rect.Height()) < leastSide)
            faults.push_back("too small: " + node->Path());
        if (rect.Intersection(slack) != rect && !node->GetInParents<ScrollView>())
            faults.push_back("off screen: " + node->Path());
    }
    return faults;
}

}  // namespace dm::driver
