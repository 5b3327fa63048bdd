/*
 * Builds the event's bar, panel, popups and flight layer, and fills the controller's references as
 * it goes. PawTrailBar makes the bar for the home page, and PawTrailLayout adds the rest to the
 * feature's node. Cards and rewards are not made here: the controller receives two templates that
 * build them from the event's state at the time of the call. Texts and pictures that change, such
 * as timers and targets, are left blank for it to fill.
 */
#include "game/events/solo/paw_trail/paw_trail_layout.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/events/framework/views/hint_view.hpp"
#include "game/events/framework/views/how_to_play.hpp"
#include "game/events/solo/paw_trail/paw_trail.hpp"
#include "game/events/solo/paw_trail/paw_trail_panel.hpp"
#include "game/ui/controls/click_animation.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/rewards/prize_button.hpp"

namespace dm {
namespace {

using kit::Tone;
using Controller = Qor_PawTrailFeastController;
using Feast = Qor_PawTrailFeastEvent;

constexpr auto Title = "Paw Trail Feast";
constexpr Tone Palette = Tone::Green;
constexpr auto LockedCardMessage = "Collect more targets To unlock this stage!";

// Bound as the controller's reward template; unlike RewardPicture, it goes through Prize.
View RewardView(const Feast& event, int step) {
    return Prize(event.CollectionStep[step].chestType, event.CollectionStep[step].reward, 116);
}

/// A card's reward only shows itself; a tap on a locked card tells what it holds.
View RewardPicture(const CollectionStepInfo& step) {
    // A single reward is drawn at nine tenths of the size, 104.4, and a chest at the full 116.
    constexpr float Size = 116;
    return step.reward.size() == 1 ? kit::RewardIcon(step.reward.front(), Size * 0.9f)
                                   : kit::Icon(Qor_SpriteCollection::GetChestSpirte(step.chestType), Size);
}

/// The click, a shake of the lock, and a word at the reward: what to do for a single reward, the list for a chest.
void ClickedOnLockedCard(Node& card, Node& lock, const Node& reward, const Rewards& rewards) {
    card.GetOrAdd<Qor_ClickAnimation>().DoClickAnimation();
    // A second tap can come in the middle of a shake. Killing that tween leaves the lock at an
    // angle, so it is set upright first; otherwise the new shake would start from the tilt and
    // settle back to it.
    tween::Kill(lock);
    lock.SetRotation(0);
    tween::PunchRotation(lock, 18, 0.5f, 8);
    RewardTooltip().OnShowPopUpInformation(rewards.size() == 1
                                               ? Qor_RewardInfoPopUp::Information{.text = LockedCardMessage}
                                               : Qor_RewardInfoPopUp::Information{.rewards = rewards},
        reward);
}

// A snapshot of one step, to be built anew when the current step changes. With 5 steps and the
// current one at 2, cards 0 and 1 are collected, 2 is open, and 3 and 4 are locked.
View CardView(const Feast& event, int step) {
    const int current = event.GetCurrentStep();
    // The grand prize step is not played, so reaching it already means it is won. Its card is
    // therefore either locked or collected, but not open.
    const bool grand = step == event.GetLastStep(), collected = step < current || (grand && step == current);
    const bool locked = !collected && step != current;
    View mark = collected ? kit::Plate(kit::look::Disc(Tone::Green)).Size(84).Children(kit::Icon("kit/tick", 52))
                          : kit::Icon(locked ? "noto/locked" : "noto/paw-prints", 84).Named("Lock");
    View reward = RewardPicture(event.CollectionStep[step]);
    // Taken before the two views are moved into the card, since the tap handler below needs their
    // nodes.
    Node &lockNode = mark.GetNode(), &rewardNode = reward.GetNode();
    View card =
        kit::Card(kit::Plate(kit::look::Disc(collected ? Tone::Green : Tone::Orange))
                      .Size(96)
                      .Children(grand ? kit::Icon("noto/star", 66) : kit::Label(ToText(step + 1), kit::type::Strong())),
            kit::Label("", kit::type::Heading(48), Place::Left).Flex().Set<Text>([&](Text& text) {
                text.SetTerm(grand ? "Grand Prize" : "Find {0}", {event.CollectionStep[step].targetCount});
            }),
            std::move(reward), std::move(mark))
            .Height(170);
    // The grand prize is gold in any state, and the open step takes the event's color. Other cards
    // keep the kit's default look.
    if (grand || step == current) card.GetNode().Get<Image>()->sprite = kit::look::Card(grand ? Tone::Gold : Palette);
    // Only locked cards react to a tap.
    if (!locked) return card;
    // Taken before the card is moved into Tappable. The handler holds its own copy of the rewards,
    // but refers to the three nodes, which live in the same card.
    Node& cardNode = card.GetNode();
    return kit::Tappable(
        std::move(card), [&cardNode, &lockNode, &rewardNode, rewards = event.CollectionStep[step].reward] {
            ClickedOnLockedCard(cardNode, lockNode, rewardNode, rewards);
        });
}

// Called once for the home page and once for the panel. Each call adds its own entry to the
// controller's bars and its own label to the timers, so both can be kept in step. The picture and
// the reward holder start empty.
View BarView(Controller& controller) {
    Controller::Bar& bar = controller.bars.emplace_back();
    return View("Bar").Size(620, 170).Children(kit::Plate(kit::look::Card(Palette)).Stretch({.bottom = 34}),
        kit::ProgressBar(Tone::Gold, 60).At(0, 24).StretchX(120, 136).Into(bar.progress),
        kit::Icon({}, 96).Anchor(Place::Left, {66, 20}).Into(bar.targetImage),
        View("Reward Holder").Anchor(Place::Right, {-70, 20}).Into(bar.rewardHolder),
        kit::Plate(kit::look::DarkPill())
            .Size(220, 52)
            .Pin(Place::Bottom, {0, 8})
            .Children(kit::Label("", kit::type::Small()).Stretch().Into(controller.timerTexts)));
}

/// The target of the current step, by name and in two of its lines.
void AddHint(Controller& controller, Node& feature) {
    // Two lines have no picture, and the first has no text either. The code below finds these gaps
    // so that the current target can be put there.
    View view = EventHint("How It Works", Palette,
        {{{}, ""}, {"noto/magnifying-glass-tilted-left", "Find differences, and win the level to keep them."},
            {{}, "Fill a step to take its reward."}, {"noto/star", "Finish the trail by Monday for the grand prize."}});
    auto& hint = view.Add<Qor_CollectionEvent_HintPanel>();
    hint.hintView = view.GetNode().GetInChildren<Qor_BaseHintUIView>();
    for (const auto& part : hint.hintView->hintInAnimator->GetNode().Children()) {
        // A missing sprite marks a picture to fill in; lines with a fixed picture, and children
        // that are not steps, are passed over.
        const Ref<Image> picture = part->name == "Step" ? part->Find("Picture")->Get<Image>() : Ref<Image>();
        if (picture && !picture->sprite) hint.targetImages.push_back(picture);
    }
    // The lookup by name is meant to reach the first step, whose text was left blank for the
    // target's name.
    hint.targetName = view.GetNode().Find("Step")->GetInChildren<Text>();
    controller.hintPanel = hint;
    feature.Add(std::move(view));
}

// The column of cards starts empty and is filled through the card template. It scrolls within a
// height of 920, so the number of steps does not change the panel's size.
View PanelView(Controller& controller) {
    return kit::Popup(Title,
        {.onClose = Call(controller, &Controller::CloseBoosterHarvestController), .tone = Palette, .width = 980},
        HintButton(Call(controller, &Controller::ClickedMoreInfoBtn)).Named("Info"), BarView(controller),
        kit::Scroller(kit::Column({.gap = kit::Gap::Tiny}).Into(controller.cards)).Height(920),
        TesterButtons({{"+10", Call(controller, &Controller::AddScore, 10)},
            {"+100", Call(controller, &Controller::AddScore, 100)},
            {"Clear", Call(controller, &Controller::_TestClear)}}))
        .Into(controller.panelDetector);
}

View StartView(Controller& controller) {
    // Shared by the close button and Play, so both ways out of the popup do the same.
    const Action close = Call(controller, &Controller::CloseStartPanel);
    return kit::Popup(Title, {.onClose = close, .tone = Palette, .picture = "noto/paw-prints"},
        kit::Label("Finish the trail by Monday for the grand prize."),
        kit::TimerPill().Width(340).Into(controller.timerTexts), kit::Button("Play", {.onClick = close}))
        .Into(controller.startDeteactor);
}

// The button is on the shield itself, so a tap counts wherever it lands, not just on the words. It
// is hidden from the start.
View TapToClaim(Controller& controller) {
    View view = kit::Shield().Named("Tap to claim").Hidden().Into(controller.tapToClaimPart);
    controller.tapToClaimButton = view.Add<Button>();
    controller.tapToClaimButton->onClick.Add(controller, &Controller::OnTapToClaim);
    return view.Children(kit::Pulsing(kit::Label("Tap to claim", kit::type::Prize(80)))
            .Anchor(Place::Center, {0, -420})
            .Into(controller.tapToClaimText));
}

// The order of the children is the order of drawing. One cover lies below the claim prompt and the
// other above it; the burst and the flying icon come last and so pass over both.
View FlightView(Controller& controller) {
    return kit::Layer("Flight", kit::PopupSorting)
        .Children(kit::Shield(kit::color::Shade.WithAlpha(0)).Hidden().Into(controller.blackBGNoProgressBar),
            TapToClaim(controller), kit::Shield(kit::color::Shade.WithAlpha(0)).Hidden().Into(controller.blackBG),
            kit::SparkleBurst(420).Into(controller.bigSplashPs),
            kit::Icon({}, 96)
                .Hidden()
                .Into(controller.itemToAnimateHolder)
                .Into(controller.ItemToAnimate)
                .Children(kit::Label("", kit::type::Small()).At(30, -40).Into(controller.animationObjectAmount)));
}

// The amount is written once, as the view is built, from the last step's first reward. No close
// action is given here, unlike in the other popups; the way on is the Claim button.
View GrandPrizeView(Controller& controller, const Feast& event) {
    return kit::Popup("Booster Feast", {.tone = Tone::Gold},
        kit::Showpiece("noto/money-bag", 320).Into(controller.coinCase),
        kit::Label(Format("+{0}", event.GrandPrize()), kit::type::Prize(120)),
        kit::Button("Claim", {.onClick = Call(controller, &Controller::GrandRewardClaim)}))
        .Into(controller.grandDeteactor);
}

}  // namespace

View PawTrailBar(Controller& controller) {
    // The bar has a canvas of its own, one order above the flight layer, and starts hidden.
    View bar = kit::Tappable(BarView(controller), Call(controller, &Controller::OnTabClick))
                   .Named(Title)
                   .Pin(Place::Top, {0, -kit::Gap::Medium})
                   .Hidden()
                   .Into(controller.allHolder)
                   .With<Canvas>(Sorting{kit::PopupSorting.layer, kit::PopupSorting.order + 1})
                   .Into(controller.barCanvas)
                   .Children(kit::SparkleBurst(260).Into(controller.barFillPS));
    // With the override off, the bar is sorted with the page around it. Turning it on lifts the
    // bar over the flight layer and its dark covers.
    controller.barCanvas->overrideSorting = false;
    return bar;
}

void PawTrailLayout(Controller& controller, const Feast& event, Node& feature) {
    // Bound by reference, because bind_front would otherwise copy the event. The templates read
    // its current step at each call, and the event must outlive the controller that holds them.
    controller.cardTemplate = std::bind_front(CardView, std::cref(event));
    controller.rewardTemplate = std::bind_front(RewardView, std::cref(event));
    AddHint(controller, feature);
    feature.Add(PanelView(controller));
    feature.Add(GrandPrizeView(controller, event));
    feature.Add(StartView(controller));
    feature.Add(FlightView(controller));
}

}  // namespace dm
