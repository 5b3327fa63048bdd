/*
 * Builds the wheel's screen, its chances popup and its home button, and stores in the view the
 * parts that change later. Texts and pictures that depend on the wheel are left empty here, and
 * the view's Init fills them each time a wheel is shown. Clicks go to the view's methods, apart
 * from the clap on a winner's card, which goes to that card's own component. The slots have to be
 * built before the opening animation can collect them.
 */
#include "game/home/spin_wheel/spin_wheel_layout.hpp"

#include "game/ads/ads_layout.hpp"
#include "game/home/spin_wheel/spin_wheel_panel.hpp"
#include "game/ui/effects/reveals.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using kit::Tone;
using Panel = Qor_SpinWheelView;

constexpr int SlotCount = 8, WinnersShown = 3;
// A slot's icon, 124 wide, reaches 236 + 62 = 298 from the centre, inside the disc's radius of
// 380.
constexpr float WheelSize = 760, SlotRadius = 236;

// Slots must be built in the order of the wheel's items: Init puts item i in slot i, and the
// rotator stops at the slot whose number was drawn.
View Slot(Panel& view, int index) {
    // Slot 2 of 8 gets 90 degrees: sine 1 and cosine 0 put it at (236, 0), a quarter turn
    // clockwise from the top. Turning it by -90 makes its icon stand upright once the disc has
    // brought it under the pointer.
    const float angle = 360.f * static_cast<float>(index) / SlotCount;
    return kit::RewardIcon({}, 124)
        .At(SlotRadius * Vec2(std::sin(Radians(angle)), std::cos(Radians(angle))))
        .Rotated(-angle)
        .Into(view._spinWheelItems);
}

// The rotator sits on the disc itself, so the slots, being the disc's children, turn with it,
// while the star, the pointer and the buttons are its siblings and stay still.
View Wheel(Panel& view) {
    View disc = kit::Icon({}, WheelSize).Named("Wheel").Into(view._spinWheelBgImage);
    auto& rotator = disc.Add<Qor_SpinWheelRotator>();
    return View()
        .Size(WheelSize, WheelSize + 30)
        .Children(disc.At(0, -15)
                      .Into(view._spinWheelRotator)
                      .Children(Repeat(SlotCount, [&](int index) { return Slot(view, index); })),
            kit::Icon("noto/star", 96).At(0, -13),
            kit::Icon("wheel/pointer", 120).Pivot({0.5f, 0.7f}).Anchor(Place::Top, {0, -26}).Into(rotator.pointer),
            kit::Button("", {.tone = Tone::Purple, .size = {230, 100}, .onClick = Call(view, &Panel::ShowMenu)})
                .Named("Variation")
                .Anchor(Place::TopLeft, {-10, -40})
                .Into(view._variationButtonFreeSpinText),
            kit::Button("Boosters", {.tone = Tone::Green,
                                        .size = {230, 100},
                                        .onClick = Call(view, &Panel::SetSpinTypeAndInit, SpinWheelType::BOOSTER)})
                .Named("BoosterWheel")
                .Anchor(Place::BottomLeft, {-10, 40})
                .Into(view._boosterWheelButton),
            kit::IconButton("Chances", "noto/information", Call(view, &Panel::OnInfoButtonClick, true), Tone::Blue, 100)
                .Anchor(Place::TopRight, {20, -60}));
}

// Shared by the wheels paid in coins. The data must hold a wheel of the given type, since the
// price is read from it and the lookup throws without one.
View CoinSpinButton(Panel& view, SpinWheelType type, Tone tone) {
    return kit::Button(
        "", {.tone = tone, .size = {520, 150}, .icon = "noto/coin", .onClick = Call(view, &Panel::OnSpinButtonClick)})
        .Into(view._buttonTypeBinders[type])
        .Set<Button>([&view, type](Button& button) {
            button.GetNode().GetInChildren<Text>()->SetNumber(view.manager.spinWheelDataSO.GetSpinWheelSO(type).price);
        });
}

// The buttons are stored under the type of wheel they serve, and Init leaves active the one that
// matches the current wheel. The ad button starts an ad instead of a spin; the spin follows from
// its reward.
View SpinButtons(Panel& view) {
    constexpr Vec2 Size{520, 150};
    const Action spin = Call(view, &Panel::OnSpinButtonClick);
    auto& buttons = view._buttonTypeBinders;
    return View("Buttons").Size(Size).Children(
        kit::Button("Free Spin", {.size = Size, .onClick = spin}).Into(buttons[SpinWheelType::FREE]),
        WatchAdButton("Spin Again", {.tone = Tone::Blue, .size = Size, .onClick = Call(view, &Panel::WatchAds)})
            .Into(buttons[SpinWheelType::WATCHAD]),
        CoinSpinButton(view, SpinWheelType::PREMIUM, Tone::Orange).Named("PremiumSpin"),
        CoinSpinButton(view, SpinWheelType::BOOSTER, Tone::Green).Named("BoosterSpin"));
}

// One winner's card. It starts without a name, picture or time, which the component's Init picks.
View Winner(Panel& view) {
    View card =
        kit::Column({.gap = 0, .padding = {kit::Gap::Small, kit::Gap::Small, kit::Gap::Small, kit::Gap::Medium}})
            .With<Image>(kit::look::Card(Tone::Purple));
    auto& winner = card.Add<Qor_JackpotCongratulationView>();
    View avatar = kit::Avatar({}, {}, 120);
    // The avatar is built by the kit, so its two images are looked up by node name; both names
    // must match those that kit::Avatar gives, or there is nothing to take the Image from.
    winner._profileAvatarImage = avatar.GetNode().Find("Picture")->Get<Image>();
    winner._profileFrameImage = avatar.GetNode().Find("Frame")->Get<Image>();
    return card.Flex()
        .Into(view.congratulationViews)
        .Children(kit::Row({.gap = kit::Gap::Medium}, avatar,
                      kit::IconButton("Congratulate", "noto/clapping-hands",
                          Call(winner, &Qor_JackpotCongratulationView::OnLikeButtonClick), Tone::Green, 100)
                          .Into(winner.likeButton)),
            kit::Label("", kit::type::Heading(44)).Height(58).Into(winner._profileNameText),
            kit::Label("", kit::type::Caption()).Height(42).Into(winner._lastWinTimeText));
}

// A row of the chances popup, numbered from 1. The percentage is the item's own chance, so the
// rows need not add up to 100.
View ChanceRow(int index, const Qor_SpinWheelItem& item) {
    const auto figure = [](std::string text, float width) {
        return kit::Label("", kit::type::Heading(46)).Width(width).Set<Text>([&](Text& label) { label.SetText(text); });
    };
    return kit::Card(figure(ToText(index + 1), 40), kit::Icon(kit::RewardSprite(item.GetRewardTypeSprite()), 72),
        kit::Label(item.ItemName, kit::type::Body(), Place::Left).Flex(), figure(ToText(item.itemAmount), 120),
        figure(Format("{0}%", item.probabilty), 110));
}

}  // namespace

View SpinWheelScreen(Panel& view) {
    View page = kit::FullScreen("",
        {.onClose = Call(view, &Panel::CloseMenuWithoutActionButton),
            .tone = Tone::Purple,
            .picture = "noto/ferris-wheel"},
        kit::Column({.gap = kit::Gap::Small}, kit::Pill("noto/money-bag", 480).Into(view._jackpotAmountText),
            Wheel(view), kit::Label("", kit::type::Heading(48)).Height(84).Into(view._spinDescriptionText),
            kit::Row({.gap = kit::Gap::Large}, kit::Label("Free spin in", kit::type::Heading(48)),
                kit::TimerPill().Width(420).Into(view._freeSpinTimerText))
                .Height(84)
                .Into(view._freeSpinTimerGO),
            SpinButtons(view),
            kit::Label("Congratulate a jackpot winner every day to earn a free spin", kit::type::Body(36)).Height(90),
            kit::Row({}, Repeat(WinnersShown, [&](int) { return Winner(view); }))));
    // The page makes its own header, so its text is found by name; the title is passed empty
    // because Init sets it for each wheel.
    view._headerText = page.GetNode().Find("Header")->GetInChildren<Text>();
    view._objectsInitAnimation = page.Add<Qor_AnimateObjectsOnInit>();
    // Runs after the page is built, when Wheel has filled the list of slots. Init plays the
    // animation each time it redraws.
    for (const auto& slot : view._spinWheelItems)
        view._objectsInitAnimation->PanelObjectsForAnimation.emplace_back(slot->GetNode());
    return page.Named("LuckySpin").Into(view.detector);
}

View SpinWheelChances(Panel& view) {
    // Handed to the view as a function, so that OnInfoButtonClick can make the rows anew for
    // whichever wheel is current; the popup itself starts with an empty column.
    view.probabilityRow = ChanceRow;
    return kit::Popup("Chances", {.onClose = Call(view, &Panel::OnInfoButtonClick, false), .tone = Tone::Purple},
        kit::Column({.gap = kit::Gap::Tiny}).Into(view._probabilityInfoGroups))
        .Into(view._spinWheelProbabilityInfoHelper);
}

// The badge follows the free spin: OnChanged shows it while one is available.
View SpinWheelButton(Panel& view) {
    return kit::SideButton("Spin", "noto/ferris-wheel", Call(view, &Panel::ShowMenu))
        .Children(kit::Badge().Into(view._notificationDot));
}

}  // namespace dm
