#include "driver/sight.hpp"

#include <algorithm>
#include <optional>
#include <tuple>
#include <unordered_map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_field.hpp"
#include "game/core/scene_controller.hpp"
#include "game/start/start_scenes.hpp"
#include "game/ui/controls/sprite_buttons.hpp"
#include "game/ui/kit/theme.hpp"
#include "game/ui/popups/in_out_pop.hpp"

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

/// Where the last thing that passes `test` lies in `order`; what is drawn before it is hidden or dimmed by design.
size_t FirstAfterLast(const std::vector<DrawItem>& order, bool (*test)(const DrawItem&)) {
    const auto last = std::ranges::find_if(order.rbegin(), order.rend(), test);
    return last == order.rend() ? 0 : size_t(order.rend() - last);
}

/// Whether it sets back all that is drawn before it, as a shield does, or a shade that leaves taps through.
bool Veils(const DrawItem& item) {
    constexpr float Dims = 0.5f;
    const Drawable& drawable = *item.drawable;
    const Rect screen = dm::Screen::Bounds();
    const Rect veiled =
        OnScreen(drawable.GetNode().LocalToWorld().Bounds(drawable.Bounds())).Intersection(item.state.clip.rect);
    const bool covers = veiled.Width() >= screen.Width() - 2 && veiled.Height() >= screen.Height() * 0.75f;
    return Shields(item) ||
           (covers && dynamic_cast<const Image*>(&drawable) && item.state.alpha * drawable.color.a >= Dims);
}

std::vector<Control> Controls(const std::vector<DrawItem>& order) {
    std::vector<Control> controls;
    const size_t unshielded = FirstAfterLast(order, Shields);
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

/// The last picture drawn over `point` after the text at `index`, other than what the text holds.
const Node* TopAt(Vec2 point, size_t index, const std::vector<DrawItem>& order) {
    const Node& text = order[index].drawable->GetNode();
    for (size_t above = order.size(); above-- > index + 1;) {
        const DrawItem& item = order[above];
        const Node& node = item.drawable->GetNode();
        if (!dynamic_cast<const Text*>(item.drawable) && item.state.alpha * item.drawable->color.a >= FaintestVisible &&
            !node.IsChildOf(text) && item.state.clip.rect.Contains(point) &&
            OnScreen(node.LocalToWorld().Bounds(item.drawable->Bounds())).Contains(point))
            return &node;
    }
    return nullptr;
}

/// Whether a picture is drawn after the text at `index` and over some of it. Only those texts need to be drawn again.
bool MayBeHidden(Text& text, size_t index, const std::vector<DrawItem>& order) {
    const Rect ink = OnScreen(text.GetNode().LocalToWorld().Bounds(text.InkBounds()));
    return std::any_of(order.begin() + static_cast<std::ptrdiff_t>(index) + 1, order.end(), [&](const DrawItem& item) {
        const Node& node = item.drawable->GetNode();
        return !dynamic_cast<const Text*>(item.drawable) &&
               item.state.alpha * item.drawable->color.a >= FaintestVisible && !node.IsChildOf(text.GetNode()) &&
               OnScreen(node.LocalToWorld().Bounds(item.drawable->Bounds()))
                   .Intersection(item.state.clip.rect)
                   .Overlaps(ink);
    });
}

/// A text on top of the screen, the share of its ink that is hidden, and where that lies.
struct Hidden {
    Text* text;
    float share;
    Vec2 middle;
};

/// Draws the screen with and without `hiding`.
std::pair<Bitmap, Bitmap> WithAndWithout(const std::vector<Drawable*>& hiding) {
    Bitmap with = Renderer::Get().Capture();
    std::vector<float> alphas;
    for (Drawable* drawable : hiding) alphas.push_back(std::exchange(drawable->color.a, 0.f));
    Bitmap without = Renderer::Get().Capture();
    for (size_t i = 0; i < hiding.size(); ++i) hiding[i]->color.a = alphas[i];
    return {std::move(with), std::move(without)};
}

/// Finds how much of each text the pictures drawn after them hide: where it has ink once they are gone, but changes
/// nothing while they are there.
std::vector<Hidden> HiddenTexts(const std::vector<Text*>& texts, const std::vector<Drawable*>& later) {
    // Below this difference in every channel, a pixel of a text is lost in the antialiasing of what covers it.
    constexpr int Changed = 24;
    const std::vector<Drawable*> words(texts.begin(), texts.end());
    const auto [shown, bare] = WithAndWithout(words);
    std::vector<float> alphas;
    for (Drawable* drawable : later) alphas.push_back(std::exchange(drawable->color.a, 0.f));
    const auto [inked, blank] = WithAndWithout(words);
    for (size_t i = 0; i < later.size(); ++i) later[i]->color.a = alphas[i];

    const auto differ = [&](const Bitmap& one, const Bitmap& other, int x, int y) {
        for (size_t channel = 0; channel < 3; ++channel) {
            if (std::abs(one.At(x, y)[channel] - other.At(x, y)[channel]) > Changed) return true;
        }
        return false;
    };
    std::vector<Hidden> hidden;
    for (Text* text : texts) {
        const Json rect = ToWindowRect(text->GetNode().LocalToWorld().Bounds(text->InkBounds()));
        const int left = std::max(0, rect[0].get<int>()), top = std::max(0, rect[1].get<int>());
        const int right = std::min(shown.width, left + rect[2].get<int>() + 1),
                  bottom = std::min(shown.height, top + rect[3].get<int>() + 1);
        int ink = 0, lost = 0;
        Vec2 sum;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (!differ(inked, blank, x, y)) continue;
                ++ink;
                if (differ(shown, bare, x, y)) continue;
                ++lost;
                sum += Vec2(x, y);
            }
        }
        if (lost > 0)
            hidden.push_back({text, static_cast<float>(lost) / static_cast<float>(ink),
                dm::Screen::FromWindow(sum / static_cast<float>(lost))});
    }
    return hidden;
}

/// A text on show, where its ink lies on screen, and the plate that it is drawn on, if it has one of its own.
struct Lettering {
    Text* text;
    Rect ink;
    const Node* box = nullptr;
    Rect boxRect;
};

/// The texts drawn after `from`, each with the nearest of its parents that shows a plate: a picture stretched over
/// its node, as a button's face, a pill or a card is. A plate that covers the screen is a backdrop, and no one's box.
std::vector<Lettering> Letterings(const std::vector<Text*>& texts, const std::vector<DrawItem>& order, size_t from) {
    const Rect screen = dm::Screen::Bounds();
    std::unordered_map<const Node*, Rect> plates;
    for (size_t index = from; index < order.size(); ++index) {
        const DrawItem& item = order[index];
        const auto* image = dynamic_cast<const Image*>(item.drawable);
        if (!image || image->fit != Image::Fit::Stretch || item.state.alpha * image->color.a < FaintestVisible)
            continue;
        const Rect rect = OnScreen(image->GetNode().WorldRect()).Intersection(item.state.clip.rect);
        if (rect.Width() < screen.Width() - 2 || rect.Height() < screen.Height() * 0.75f)
            plates.emplace(&image->GetNode(), rect);
    }
    std::vector<Lettering> letterings;
    for (size_t index = from; index < order.size(); ++index) {
        auto* text = dynamic_cast<Text*>(order[index].drawable);
        if (!text || std::ranges::find(texts, text) == texts.end()) continue;
        const Rect ink = OnScreen(text->GetNode().LocalToWorld().Bounds(text->LetterBounds()))
                             .Intersection(order[index].state.clip.rect);
        if (ink.IsEmpty()) continue;
        Lettering& lettering = letterings.emplace_back(Lettering{text, ink});
        for (const Node* node = text->GetNode().Parent(); node && !lettering.box; node = node->Parent()) {
            if (const auto plate = plates.find(node); plate != plates.end())
                std::tie(lettering.box, lettering.boxRect) = std::pair(plate->first, plate->second);
        }
    }
    return letterings;
}

/// Whether a text's letters reach into another rect by more than a sliver across, which antialiasing and rounding may
/// leave between neighbours, and by more than a quarter of their height: a script's marks may hang below its line.
bool Share(const Rect& ink, const Rect& other, float sliver) {
    const Rect common = ink.Intersection(other);
    return common.Width() > sliver && common.Height() > std::max(sliver, ink.Height() / 4);
}

/// Whether a text's letters run out of its box, by the same measure.
bool RunsOut(const Rect& ink, const Rect& box, float sliver) {
    const Rect within = ink.Intersection(box);
    return ink.Width() - within.Width() > sliver || ink.Height() - within.Height() > std::max(sliver, ink.Height() / 4);
}

/// Whether a layout group set the two apart: the nearest node that holds both is one, which gives each of its
/// children a room of its own. What is anchored over something else, as a popup, a bubble or a pile of cards, may be
/// meant to cover it.
bool LaidApart(const Node& one, const Node& other) {
    const Node* common = &other;
    while (common && !one.IsChildOf(*common)) common = common->Parent();
    const Ref<LayoutGroup> group = common && common != &one ? common->Get<LayoutGroup>() : Ref<LayoutGroup>();
    return group && group->IsActiveAndEnabled();
}

/// Whether a text's letters run into a plate: the rects share more than a sliver, and a turned plate holds the middle
/// of what they share.
bool RunsInto(const Rect& ink, const Node& plate, const Rect& plateRect, float sliver) {
    if (!Share(ink, plateRect, sliver)) return false;
    const Affine toPlate = (Camera::WorldToScreen() * plate.LocalToWorld()).Inverse();
    return plate.LocalRect().Contains(toPlate.Point(ink.Intersection(plateRect).Center()));
}

/// A text that runs out of the plate that it is drawn on, or that a layout group set apart from another text and its
/// plate and yet runs over them.
std::vector<std::string> Crowded(const std::vector<Lettering>& letterings) {
    const float sliver = 4 * Canvas::ScaleFactor();
    std::vector<std::string> faults;
    for (const Lettering& one : letterings) {
        const std::string name = '"' + one.text->VisibleText() + '"';
        if (one.box && RunsOut(one.ink, one.boxRect, sliver))
            faults.push_back(fmt::format("overflows its box: {} runs out of {}", name, one.box->Path()));
        for (const Lettering& other : letterings) {
            if (&other == &one) continue;
            const std::string otherName = '"' + other.text->VisibleText() + '"';
            if (!LaidApart(one.text->GetNode(), other.text->GetNode())) continue;
            if (&other < &one && Share(one.ink, other.ink, sliver))
                faults.push_back(fmt::format("overlaps: {} and {}", name, otherName));
            // A plate that holds this text, or one that this text's own plate holds, is where it belongs.
            else if (other.box && other.box != one.box && !one.text->GetNode().IsChildOf(*other.box) &&
                     LaidApart(one.text->GetNode(), *other.box) && RunsInto(one.ink, *other.box, other.boxRect, sliver))
                faults.push_back(fmt::format("overlaps: {} runs into the box of {}", name, otherName));
        }
    }
    return faults;
}

/// A text's plate that is part of a button and lies across a picture of that button drawn under it, hiding much of
/// it, as a caption that takes more lines than its place has room for hides the button's icon. A badge takes only a
/// corner.
std::vector<std::string> OverPictures(const std::vector<Lettering>& letterings, const std::vector<DrawItem>& order) {
    constexpr float MostHidden = 0.2f, Across = 0.9f;
    const auto area = [](const Rect& rect) { return rect.IsEmpty() ? 0.f : rect.Width() * rect.Height(); };
    std::vector<std::string> faults;
    for (const Lettering& one : letterings) {
        const Ref<PressHandler> handler = one.text->GetNode().GetInParents<PressHandler>();
        if (!one.box || !handler) continue;
        const Node& control = dynamic_cast<Component&>(*handler).GetNode();
        for (const DrawItem& item : order) {
            const Node& picture = item.drawable->GetNode();
            if (&picture == one.box) break;
            const auto* image = dynamic_cast<const Image*>(item.drawable);
            if (!image || !image->sprite || image->fit == Image::Fit::Stretch || !picture.IsChildOf(control) ||
                item.state.alpha * image->color.a < FaintestVisible)
                continue;
            const Rect shown =
                OnScreen(picture.LocalToWorld().Bounds(image->Bounds())).Intersection(item.state.clip.rect);
            const Rect hidden = shown.Intersection(one.boxRect);
            if (area(hidden) > MostHidden * area(shown) && hidden.Width() >= Across * shown.Width())
                faults.push_back(fmt::format(
                    "covers a picture: the box of \"{}\" hides {}", one.text->VisibleText(), picture.Path()));
        }
    }
    return faults;
}

/// A text that is no part of a button and yet is drawn over most of its own ink on it, as a counter laid over a
/// picture to tap is: the player cannot see what the button shows.
std::vector<std::string> WrittenOver(const std::vector<Text*>& texts, const std::vector<DrawItem>& order) {
    const auto area = [](const Rect& rect) { return rect.IsEmpty() ? 0.f : rect.Width() * rect.Height(); };
    std::vector<std::string> faults;
    for (const Control& control : Controls(order)) {
        // A shield or a sheet that takes a tap anywhere, as to go on, lies under what it shows.
        if (!control.reachable || control.shields || !control.node->GetInParents<Canvas>()) continue;
        const auto isPart = [&](const Node& node) { return node.IsChildOf(*control.node); };
        // Of what the player sees of it: a list clips a row that it scrolls away.
        Rect rect = OnScreen(control.world);
        if (area(rect) > area(dm::Screen::Bounds()) / 2) continue;
        std::optional<size_t> drawn;
        for (size_t index = 0; index < order.size(); ++index) {
            if (!isPart(order[index].drawable->GetNode())) continue;
            if (!drawn) rect = rect.Intersection(order[index].state.clip.rect);
            drawn = index;
        }
        if (!drawn) continue;
        for (size_t index = *drawn + 1; index < order.size(); ++index) {
            auto* text = dynamic_cast<Text*>(order[index].drawable);
            if (!text || std::ranges::find(texts, text) == texts.end() || isPart(text->GetNode())) continue;
            const Rect ink = OnScreen(text->GetNode().LocalToWorld().Bounds(text->InkBounds()));
            if (area(ink.Intersection(rect)) <= area(ink) / 2) continue;
            // A badge's number stands on a plate of its own, drawn over the button before it.
            const bool onPlate = std::ranges::any_of(order.begin() + static_cast<std::ptrdiff_t>(*drawn) + 1,
                order.begin() + static_cast<std::ptrdiff_t>(index), [&](const DrawItem& item) {
                    const Node& plate = item.drawable->GetNode();
                    return text->GetNode().IsChildOf(plate) &&
                           OnScreen(plate.LocalToWorld().Bounds(item.drawable->Bounds())).Contains(ink.Center());
                });
            if (!onPlate)
                faults.push_back(fmt::format("written over: {} by \"{}\"", control.node->Path(), text->VisibleText()));
        }
    }
    return faults;
}

/// The em of its smallest letter on screen, in pixels, along the text's own upright, which may be turned.
float DrawnSize(Text& text) {
    const Affine toScreen = Camera::WorldToScreen() * text.GetNode().LocalToWorld();
    return glm::length(toScreen.Vector({0, text.SmallestDrawnSize()}));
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
            // Where the focused field's caret stands, whether or not its blink shows it now.
            const Node* parent = text->GetNode().Parent();
            const Ref<TextField> field = parent ? parent->Get<TextField>() : Ref<TextField>();
            if (field && field->IsFocused() && field->caret) look["caret"] = ToWindowRect(field->caret->WorldRect());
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
    // A control, or a text on it, may be caught a little shrunk by its idle animation.
    constexpr float Slack = 0.92f;
    const float leastSide = kit::TouchSize * Slack * Canvas::ScaleFactor();
    const float leastText = kit::LeastTextSize * Slack * Canvas::ScaleFactor();
    const std::vector<DrawItem>& order = CollectDrawOrder();
    std::vector<std::string> faults;
    const std::vector<Text*> texts = VisibleTexts(order);
    for (Text* text : texts) {
        if (text->Overflows()) faults.push_back("overflows: " + text->VisibleText());
        if (text->HasMissingGlyphs()) faults.push_back("lacks a glyph: " + text->VisibleText());
        if (const float size = DrawnSize(*text); size < leastText)
            faults.push_back(
                fmt::format("too small to read: \"{}\" is drawn at {:.1f} px, and text is at least {:.1f} px "
                            "({} of the canvas's units) at this size of screen",
                    text->VisibleText(), size, leastText / Slack, kit::LeastTextSize));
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
    std::ranges::move(WrittenOver(texts, order), std::back_inserter(faults));
    // Beyond the shade behind it a popup's panel stands over what is left bright, as over a top bar still to be used.
    for (const Ref<Qor_IN_OUT_Pop>& pop : World::Get().Root().GetAllInChildren<Qor_IN_OUT_Pop>()) {
        if (!pop->BlackBG || !pop->BlackBG->GetNode().IsActiveInHierarchy()) continue;
        const Rect shade = OnScreen(pop->BlackBG->GetNode().WorldRect()).Inset(Insets::All(-2));
        for (int index = 0; index < pop->GetNode().ChildCount(); ++index) {
            const Node& panel = pop->GetNode().Child(index);
            const Rect rect = OnScreen(panel.WorldRect());
            if (panel.IsActiveInHierarchy() && rect.Intersection(shade) != rect)
                faults.push_back("past its shade: " + panel.Path());
        }
    }

    const size_t unveiled = FirstAfterLast(order, Veils);
    const std::vector<Lettering> letterings = Letterings(texts, order, unveiled);
    std::ranges::move(Crowded(letterings), std::back_inserter(faults));
    std::ranges::move(OverPictures(letterings, order), std::back_inserter(faults));

    // Rays and sparkles that pass over a text take a few hundredths of its ink; a picture on a word takes more.
    constexpr float LeastHidden = 0.08f, Wholly = 0.95f;
    std::vector<Text*> onTop;
    std::vector<Drawable*> later;
    for (size_t index = unveiled; index < order.size(); ++index) {
        auto* text = dynamic_cast<Text*>(order[index].drawable);
        if (text && std::ranges::find(texts, text) != texts.end() && MayBeHidden(*text, index, order))
            onTop.push_back(text);
        else if (!text && !onTop.empty())
            later.push_back(order[index].drawable);
    }
    if (onTop.empty()) return faults;
    const std::vector<Hidden> hidden = HiddenTexts(onTop, later);
    // Drawing the screen sorts it again, and lists its order anew.
    const std::vector<DrawItem>& again = CollectDrawOrder();
    for (const auto& [text, share, middle] : hidden) {
        const size_t index = std::ranges::find(again, text, &DrawItem::drawable) - again.begin();
        // A text that is wholly hidden may be meant to be, as on the cards beneath the top of a pile, unless it is a
        // plain label with a button over it. The audit of controls finds a button that is hidden.
        const bool ownsControl = text->GetNode().GetInParents<PressHandler>() != nullptr;
        if (index == again.size() || share < LeastHidden ||
            (share > Wholly && (ownsControl || !PointerRouter::PressTargetAt(middle, again))))
            continue;
        // A list scrolls what lies at its edge out from under a bar.
        const Node* cover = TopAt(middle, index, again);
        const Ref<ScrollView> list = text->GetNode().GetInParents<ScrollView>();
        if (list && cover && !cover->IsChildOf(list->GetNode())) continue;
        faults.push_back("covered: " + text->VisibleText() + " by " + (cover ? cover->Path() : "nothing"));
    }
    return faults;
}

}  // namespace dm::driver
