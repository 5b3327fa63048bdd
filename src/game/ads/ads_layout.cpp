/*
 * Builds the view trees for the ads' own interface: the watch button, the floating bubbles, the
 * break countdown, the free chest popup and the panel of ad states. Each builder first adds a
 * logic component to a node and keeps a reference to it, since the tree built next hands its parts
 * to that component's fields through `Into` and its taps to that component's methods through
 * `Call`. What the bubbles and the free chest offer comes from one data record, which is loaded
 * again for each build of either.
 */
#include "game/ads/ads_layout.hpp"

#include "engine/assets/data.hpp"
#include "game/ads/features/ad_checker_view.hpp"
#include "game/ads/features/bubbles.hpp"
#include "game/ads/features/countdown.hpp"
#include "game/ads/features/watch_ad_controls.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using kit::Tone;

/// From the lower left corner, in canvas units.
constexpr Vec2 CheckerPlace{0, 200};
/// Above the home page and a level's HUD, below every popup.
constexpr Sorting CheckerSorting{SortingLayer::UI, kit::PopupSorting.order - 40};

struct AdRewards {
    /// A bubble carries one of these.
    Rewards bubbles;
    // The popup lists the first under "Every ad" and the second under "Fifth ad".
    Rewards freeChest, fifthFreeChest;
    DM_RECORD(bubbles, freeChest, fifthFreeChest);
};

AdRewards LoadRewards() {
    return LoadData<AdRewards>("ads/rewards");
}

// The component and the icon get the same reward, so what a tap acts on is what the bubble shows.
// The purple disc with the ad sign hangs on the lower right corner, moved 22 units in and 26 up.
View Bubble(const RewardDataType& reward) {
    View view = kit::Plate("ads/bubble").Named("AdBubble").Size(190).With<CanvasGroup>();
    auto& bubble = view.Add<Qor_AdBubble>();
    bubble.ItemAmountPair = reward;
    return kit::Tappable(view.Children(kit::RewardIcon(reward, 112), kit::Plate(kit::look::Disc(Tone::Purple))
                                                                         .Size(72)
                                                                         .Anchor(Place::BottomRight, {-22, 26})
                                                                         .Children(kit::Icon("kit/ad", 44))),
        Call(bubble, &Qor_AdBubble::OnTap));
}

// The flexible label takes the width that is left, which pushes the icons to the far end. Each
// reward adds one icon.
View RewardsCard(const char* term, const Rewards& rewards) {
    return kit::Card(kit::Label(term, kit::type::Heading(46), Place::Left).Flex(),
        Each(rewards, [](const RewardDataType& reward) { return kit::RewardIcon(reward, 112); }));
}

}  // namespace

View WatchAdButton(std::string term, kit::ButtonStyle style) {
    // Cleared before the button is built, because the ad picture added below takes the icon's
    // place.
    style.icon = {};
    View button = kit::Button(std::move(term), style);
    auto& looks = button.Add<Qor_RewardedAdLoadController>();
    // The picture follows the button's height: a style 100 units high gives a picture of 55.
    const float size = style.size.y * 0.55f;
    // The ad sign and the hourglass share one box of fixed size, so changing from one to the other
    // does not move the text. The sign starts visible and the hourglass hidden; the controller
    // holds both. The box goes inside the button's first child and is then moved ahead of what
    // `kit::Button` put there, so this relies on that child being the row of contents.
    button.GetNode()
        .Child(0)
        .Add(View("Ad").Size(size).Children(kit::Icon("kit/ad", size).Into(looks.AdObject),
            kit::Spinning(kit::Icon("noto/hourglass-not-done", size), 2).Hidden().Into(looks.LoadingObject)))
        .SetAsFirstSibling();
    return button;
}

View BubblesLayout() {
    View layer = kit::Layer("AdBubbles", {SortingLayer::UI, 60});
    auto& controller = layer.Add<Qor_BubbleAdController>();
    // The loop keeps the loaded record alive because it binds to a member of the temporary itself.
    // The factories run after the loop, when that record is gone, so each one captures its reward
    // by value.
    for (const RewardDataType& reward : LoadRewards().bubbles)
        controller.adBubbles.push_back([reward] { return Bubble(reward); });
    return layer;
}

View CountdownLayout() {
    // Order 90 puts the countdown above the bubbles, which have 60 in the same layer.
    View layer = kit::Layer("AdCountdown", {SortingLayer::UI, 90});
    // The component sits on the layer and not on the shield, so hiding the shield leaves the
    // component's own node shown. The seconds label starts empty and has a fixed width, so the row
    // keeps its size as the digits change.
    auto& countdown = layer.Add<ScreenCountdownProgress>();
    return layer.Children(kit::Shield(kit::color::Shade.WithAlpha(0.5f))
            .Hidden()
            .Into(countdown.countdownPanel)
            .Children(kit::Row({.gap = kit::Gap::Medium, .padding = Insets::Symmetric(60, kit::Gap::Large)},
                kit::Icon("noto/hot-beverage", 130), kit::Label("Ad break", kit::type::Title()),
                kit::Label("", kit::type::Prize()).Width(130).Into(countdown.secondsText))
                    .With<Image>(kit::look::Notice())));
}

View FreeRewardLayout() {
    const AdRewards rewards = LoadRewards();
    View root = View("FreeReward").Stretch();
    auto& logic = root.Add<Qor_FreeRewardWatchAdLogic>();
    // The logic and the two cards read the same lists, and the pairs have to stay matched:
    // `freeChest` with `m_rewards`, `fifthFreeChest` with `m_finalReward`.
    logic.m_rewards = rewards.freeChest;
    logic.m_finalReward = rewards.fifthFreeChest;
    return root.Children(kit::Popup("Free Chest",
        {.onClose = Call(logic, &Qor_FreeRewardWatchAdLogic::Close), .tone = Tone::Purple, .picture = "chest/bronze"},
        RewardsCard("Every ad", rewards.freeChest), RewardsCard("Fifth ad", rewards.fifthFreeChest),
        kit::ProgressBar(Tone::Purple).Into(logic.m_pogress),
        WatchAdButton("Watch", {.onClick = Call(logic, &Qor_FreeRewardWatchAdLogic::WatchAds)}))
            .Into(logic.detector));
}

View AdCheckerLayout() {
    // Its button waits low in the left margin, below the home page's side buttons and beside a level's boards,
    // under any popup. The states open over everything, in the middle between the side columns where the home page
    // shows only its picture, and let taps through to what they hide.
    View overlay = View("Overlay").Stretch();
    // It belongs to the overlay, which stays shown; only the panel given to `content` starts
    // hidden. The panel has a canvas of its own, so it can lie over everything while the button
    // beside it keeps the lower order of the layer.
    auto& checker = overlay.Add<Qor_AdCheckerView>();
    return kit::Layer("AdChecker", CheckerSorting)
        .Children(overlay.Children(
            kit::Plate(kit::look::Notice())
                .Size(700, 320)
                .Pin(Place::Center)
                .With<Canvas>(Sorting{SortingLayer::Overlay, 40})
                .Hidden()
                .Into(checker.content)
                .Children(
                    kit::Label("", kit::type::Light(34), Place::Left).Stretch(kit::Gap::Large).Into(checker.states)),
            kit::IconButton("AdStates", "kit/ad", Call(checker, &Qor_AdCheckerView::Toggle), Tone::Grey, kit::TouchSize)
                .Pin(Place::BottomLeft, CheckerPlace)));
}

}  // namespace dm
