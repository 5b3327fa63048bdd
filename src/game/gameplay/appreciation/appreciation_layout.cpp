/*
 * Builds the layer that holds the praise spawner and the template it calls for each praise: a
 * jelly, a burst of sparkles and the words. The spawner finds the jelly's controller in the new
 * view and starts the dance its entry names, so those names must match the clips here.
 */
#include "engine/animation/animator.hpp"
#include "engine/assets/data.hpp"
#include "game/gameplay/appreciation/appreciation.hpp"
#include "game/gameplay/layouts.hpp"
#include "game/ui/effects/motions.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

/// A pudding that pops out beside the find, dances once and is gone: each dance ends with it shrunk away.
View Jelly() {
    using enum Property;
    constexpr float Gone = 1.05f, Floor = -120, Beside = -190;
    // Pivoted at its foot, so that squashing and stretching leave it standing on the floor.
    View view = kit::Icon("noto/custard", 150).Pivot(Place::Bottom).At(Beside, Floor);
    Node& node = view.GetNode();
    // `out` swells to 1.15 at 0.18 just as `squash` dips to 0.85, so a jelly using one for each
    // axis grows wide while it flattens. The wiggle swaps the axes, and the twirl uses `out` for
    // both to keep its shape. Both curves hold 1 from 0.85 and end at 0 at 1.05.
    const Curve out{{0, 0}, {0.18f, 1.15f, Ease::OutQuad}, {0.3f, 1}, {Gone - 0.2f, 1}, {Gone, 0, Ease::InBack}};
    const Curve squash{{0, 0}, {0.18f, 0.85f}, {0.3f, 1.12f}, {0.42f, 0.94f}, {0.55f, 1.05f}, {0.7f, 1},
        {Gone - 0.2f, 1}, {Gone, 0, Ease::InBack}};
    Skeleton& jelly = view.Add<Skeleton>();
    jelly.clips = {
        {.name = "JellyHop",
            .tracks = {{node, ScaleX, out}, {node, ScaleY, squash},
                {node, Y, {{0.2f, Floor}, {0.45f, Floor + 60, Ease::OutQuad}, {0.7f, Floor, Ease::InQuad}}}}},
        {.name = "JellyWiggle",
            .tracks = {{node, ScaleX, squash}, {node, ScaleY, out},
                {node, Rotation, {{0.2f, 0}, {0.35f, 14}, {0.5f, -12}, {0.65f, 8}, {0.8f, 0}}}}},
        {.name = "JellyTwirl",
            .tracks = {{node, ScaleX, out}, {node, ScaleY, out},
                {node, Rotation, {{0.15f, 0}, {0.75f, -360, Ease::InOutQuad}}},
                {node, Y, {{0.15f, Floor}, {0.45f, Floor + 50, Ease::OutQuad}, {0.75f, Floor, Ease::InQuad}}}}},
    };
    view.Add<Qor_jellySpineController>().jellyspine = jelly;
    return view;
}

// `seconds` is the time until the spawner destroys the view, so the words rise throughout and fade
// over the last 30 percent: with 1.5 seconds, from 1.05 on.
View Praise(const Qor_AppreciationEntry& entry, float seconds) {
    View words = kit::Row({.gap = kit::Gap::Tiny}, kit::Icon(entry.sprite, 80),
        kit::Label(NameOf(entry.sound) + "!", kit::type::Prize(64)));
    return View("Praise").Children(Jelly(),
        kit::SparkleBurst().Set<Particles>([](Particles& burst) { burst.settings.playOnEnable = true; }),
        kit::Playing(words.With<CanvasGroup>(), {{Property::Scale, {{0, 0}, {0.25f, 1, Ease::OutBack}}},
                                                    {Property::Y, {{0, 70}, {seconds, 170, Ease::OutCubic}}},
                                                    {Property::Alpha, {{seconds * 0.7f, 1}, {seconds, 0}}}}));
}

}  // namespace

View AppreciationLayout() {
    return kit::Layer("Appreciation", {SortingLayer::UI, 25}).Set<Qor_AppreciationPopupSpawner>([](auto& spawner) {
        spawner.config = LoadData<Qor_AppreciationPopupConfig>("gameplay/appreciation");
        spawner.popupTemplate = Praise;
    });
}

}  // namespace dm
