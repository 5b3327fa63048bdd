#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/gameplay/layouts.hpp"
#include "game/gameplay/results/popup_win.hpp"
#include "game/ui/effects/props.hpp"
#include "game/ui/effects/shines.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/popups.hpp"
#include "game/ui/panels/backdrops.hpp"

namespace dm {
namespace {

using kit::Tone;

/// A word over an amount of coins.
View RewardButton(std::string term, Tone tone, View&& amount, Action onClick) {
    return kit::Tappable(kit::Plate(kit::look::Button(tone)).Named(term).Size(440, 200), std::move(onClick))
        .Children(kit::Label(term, kit::type::Outlined(60, tone)).Size(380, 80).At(0, 48),
            kit::Row({.gap = kit::Gap::Tiny}, kit::Icon("noto/coin", 64), amount).At(0, -32));
}

View Reward(Qor_PopupWin& popup) {
    return kit::Row({}, kit::Icon("noto/coin", 150), kit::Label("", kit::type::Prize(130)).Into(popup.coinRewadText),
        kit::Badge(Format("x{0}", popup._watchAdMultiplier))
            .Size(84)
            .Anchor(Place::TopRight, {44, -10})
            .Hidden()
            .Into(popup.watchAdCoin))
        .Into(popup.levelCompleteRewardHolder);
}

View Started(View&& particles) {
    return particles.Set<Particles>([](Particles& each) { each.settings.playOnEnable = true; });
}

/// Confetti and two bursts of sparkles, which go off whenever they are switched on.
View Celebration(Qor_PopupWin& popup) {
    View view = View("Celebration").Stretch().IgnoreLayout().Hidden();
    popup.celebration = view.Add<Qor_ParticleParentScript>();
    auto& switchOff = view.Add<Qor_AutoOffParticleContainer>();
    popup.celebrationEnd = switchOff;
    switchOff._onEnableCall = true;
    // Once the slowest streamer has landed.
    switchOff.Duration = 3.2f;
    return view.Children(Started(kit::Confetti()).At(0, 100).Into(switchOff.AllParticles),
        Started(kit::SparkleBurst(300, kit::ShadesOf(Tone::Pink).light)).At(-330, 480).Into(switchOff.AllParticles),
        Started(kit::SparkleBurst(300, kit::ShadesOf(Tone::Blue).light)).At(340, 360).Into(switchOff.AllParticles));
}

/// Rises from below the screen to above it at a steady pace, swaying, `delay` seconds into each round. `across` is its
/// share of the screen's width from the left. It waits just below the screen's bottom edge, whatever the screen's
/// shape, so that it is on its way as soon as it shows, and rises far enough to leave the tallest screen.
View Balloon(Tone tone, float across, float delay, int order) {
    using enum Property;
    const Vec2 size(190, 310);
    constexpr float Round = 14, Rise = 7, Low = -220, High = 2900, Sway = 50;
    View view = View("Balloon").Anchor({across, 0}, {0, Low});
    View body = View("Body"), shine = View("Shine");
    auto& ball = body.Add<SpriteRenderer>(Sprite("gameplay/balloon"), Sorting{SortingLayer::UI, order});
    ball.size = size;
    ball.color = kit::ShadesOf(tone).base;
    shine.Add<SpriteRenderer>(Sprite("gameplay/balloon_shine")).size = size;
    auto& flip = view.Add<Qor_RandomColorBallEnable>();
    flip.SuperRenderer = ball;
    flip.TopImage = shine.GetNode().Get<SpriteRenderer>();

    Node& node = view.GetNode();
    Animator& float_ = view.Add<Animator>();
    float_.clips.push_back({.name = "BalloonRise",
        .tracks = {{node, Y, {{delay, Low}, {delay + Rise, High, Ease::Linear}, {Round, High}}},
            {node, X, {{delay, 0}, {delay + Rise / 2, Sway, Ease::InOutSine}, {delay + Rise, 0, Ease::InOutSine}}},
            {node, Rotation,
                {{delay, 4}, {delay + Rise / 2, -5, Ease::InOutSine}, {delay + Rise, 4, Ease::InOutSine}}}},
        .loops = true});
    float_.defaultState = "BalloonRise";
    float_.unscaledTime = true;
    return view.Children(std::move(body), std::move(shine));
}

/// Behind the trophy, and under the popup's words and buttons.
View Balloons() {
    return View("Balloons")
        .Stretch()
        .IgnoreLayout()
        .With<SortingGroup>(kit::PopupSorting)
        .Children(Balloon(Tone::Red, 0.12f, 0.2f, 0), Balloon(Tone::Blue, 0.88f, 1.4f, 3),
            Balloon(Tone::Green, 0.26f, 3, 6), Balloon(Tone::Purple, 0.76f, 4.3f, 9),
            Balloon(Tone::Gold, 0.08f, 5.6f, 12), Balloon(Tone::Pink, 0.9f, 6.9f, 15));
}

/// A soft light behind the trophy that drifts from one colour to the next.
View PartyLight() {
    View light = kit::Plate(kit::look::Glow(Color::White())).Named("Party Light").Size(760).IgnoreLayout();
    auto& drift = light.Add<Qor_RandomImageColorChanger>();
    drift.allowAlphaChange = true;
    drift.minAlpha = 0.45f;
    drift.maxAlpha = 0.8f;
    drift.transitionDuration = 1.2f;
    return light;
}

}  // namespace

View WinPopupLayout() {
    constexpr float RewardY = -190;
    View view = kit::Layer("Win", kit::PopupSorting);
    auto& popup = view.Add<Qor_PopupWin>();
    popup.coinTemplate = [] { return kit::Icon("noto/coin", 104); };

    View balance = kit::Pill("noto/coin").Anchor(Place::TopLeft, {210, -170}).Into(popup.CoinText);
    popup.coinEndPos = balance.GetNode().Child(0);
    const std::string tripled = ToText(popup._watchAdMultiplier * popup.defaultCoin);
    View buttons = View("Buttons").At(0, -520).Children(
        View("Ad Holder")
            .Hidden()
            .Into(popup.Watchaddanim)
            .Children(RewardButton("Get x3", Tone::Blue, kit::Label(tripled, kit::type::Strong(Tone::Blue)),
                Call(popup, &Qor_PopupWin::WatchAds))
                    .Children(kit::Icon("kit/ad", 100).Anchor(Place::TopLeft, {30, -8}).Rotated(10))),
        View("Continue Holder")
            .Into(popup.Completebutton)
            .Children(RewardButton("Continue", Tone::Green,
                kit::Label("", kit::type::Strong(Tone::Green)).Into(popup.ButtoncoinText),
                Call(popup, &Qor_PopupWin::TapTocontinue))
                    .Into(popup.TapButton)));

    View panel =
        View("Win Panel")
            .Stretch()
            .Children(Balloons(), PartyLight().At(0, 190), kit::Showpiece("noto/trophy", 440).At(0, 190),
                kit::Stars(2, 150, 480).At(0, 240), kit::Ribbon("", Tone::Red, 560).At(0, 660).Into(popup.levelText),
                kit::Label("Completed!", kit::type::Prize(104)).Size(900, 130).At(0, 505), Reward(popup).At(0, RewardY),
                buttons, balance, View("Coins").At(0, RewardY).Into(popup.coinStartPos), Celebration(popup));
    return view.Children(kit::Overlay("Level Complete", {}, std::move(panel)).Into(popup.Detector));
}

View LevelPhotographLayout(Qor_PopupWin& popup) {
    View picture = View("LevelPhotograph").With<SpriteRenderer>(Sprite(), Sorting{SortingLayer::Background, -1});
    // The picture has a node of its own, since the photographer's goes once the capture is done.
    View shooter("Photographer");
    auto& photographer = shooter.Add<Qor_Photographer>();
    photographer.BackDisplayRenderer = picture.GetNode().Get<SpriteRenderer>();
    photographer.BackDisplayRenderer->SetEnabled(false);
    photographer.MyLayerMask1 = {SortingLayer::Background, SortingLayer::Default};
    popup.levelPhotographer = photographer;
    return View("Photograph").Children(std::move(picture), std::move(shooter));
}

}  // namespace dm
