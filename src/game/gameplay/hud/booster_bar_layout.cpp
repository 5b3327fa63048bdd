/*
 * Builds the row of booster buttons and fills in the references that `BoosterBar` and
 * `FreezeTimer` work with. Each button writes its parts into the bar's slot of its type and sends
 * its taps to `TryUseBooster`. The play area's panel and its freeze timer must exist beforehand,
 * since the time freeze slot also gets the timer's counter.
 */
#include "game/gameplay/hud/booster_bar.hpp"
#include "game/gameplay/hud/freeze_timer.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/gameplay/layouts.hpp"
#include "game/gameplay/play_area/effect_layouts.hpp"
#include "game/gameplay/play_area/play_area.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using kit::Tone;

View BoosterButton(BoosterBar& bar, PlayareaBoosterType type) {
    BoosterBar::Slot& slot = bar.slots[static_cast<int>(type)];
    const RewardTypes reward = BoosterBar::RewardTypeOf(type);
    const Vec2 size(176, 150);
    // The group sits on the whole slot, so its alpha dims the button and the badges together.
    return View(NameOf(reward) + " Slot")
        .Size(size)
        .With<CanvasGroup>()
        .Into(slot.group)
        .Children(kit::Tappable(kit::Plate(kit::look::Button(Tone::Gold)).Named(NameOf(reward)).Size(size),
                      Call(bar, &BoosterBar::TryUseBooster, type))
                      .Into(slot.button)
                      .Children(kit::Icon(kit::RewardSprite(reward), 104).At(0, 6)),
            kit::Badge("").Into(slot.amountRoot).Into(slot.countText),
            kit::Badge("", Tone::Green)
                .Named("Purchase Icon")
                .Into(slot.purchaseIcon)
                .Children(kit::Icon("kit/plus", 34)));
}

// Starts hidden to match a timer at 0: `FreezeTimer` switches this root only when a freeze begins
// or ends, so nothing would hide it at the start.
View FreezeCounter(FreezeTimer& freeze) {
    return kit::Plate(kit::look::Disc(Tone::Blue))
        .Size(112)
        .At(0, 6)
        .Hidden()
        .Into(freeze._timeFreezeCounterRoot)
        .Children(View("Fill")
                      .Stretch(5)
                      .With<Image>("gameplay/disc", Image::Fit::Stretch, kit::color::Frost)
                      .Set<Image>([](Image& fill) { fill.fill = Image::Fill::Radial; })
                      .Into(freeze._timeFreezeFillImage),
            kit::Label("", kit::type::Strong(Tone::Blue)).Into(freeze._timeFreezeCounterText));
}

}  // namespace

View BoosterBarLayout(Playarea& play) {
    View view = kit::Row({.gap = kit::Gap::Large}).Named("Boosters");
    // The bar comes before its children, which need its slots to write into.
    auto& bar = view.Add<BoosterBar>();
    bar.playarea = play;
    bar._boosterTapParticlePrefab = level_effects::BoosterBurst;
    return view.Children(BoosterButton(bar, PlayareaBoosterType::Hint),
        BoosterButton(bar, PlayareaBoosterType::TimeFreeze).Children(FreezeCounter(*play.PanelObj->freeze)),
        BoosterButton(bar, PlayareaBoosterType::MagicWand));
}

}  // namespace dm
