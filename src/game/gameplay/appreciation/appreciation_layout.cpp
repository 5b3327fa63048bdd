#include "engine/assets/data.hpp"
#include "game/gameplay/appreciation/appreciation.hpp"
#include "game/gameplay/layouts.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

View Praise(const Qor_AppreciationEntry& entry, float seconds) {
    View words = kit::Row({.gap = kit::Gap::Tiny}, kit::Icon(entry.sprite, 80),
        kit::Label(NameOf(entry.sound) + "!", kit::type::Prize(64)));
    return View("Praise").Children(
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
