/*
 * Builds the treasure popup, its offer cards and the side button, and binds their nodes into the
 * controller and the card handlers that animate them. The popup is made once with an empty card
 * holder; the controller later calls the stored cardTemplate for each card it needs. Clicks on an
 * offer go back to the controller with the card they came from. Several nodes start hidden or at
 * scale zero because the controller's animations bring them in.
 */
#include "game/economy/treasure/treasure_layout.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/image.hpp"
#include "game/economy/purchase/purchase_views.hpp"
#include "game/economy/purchase/purchases.hpp"
#include "game/economy/treasure/treasure_panel.hpp"
#include "game/events/framework/event_look.hpp"
#include "game/ui/controls/variation_tabs.hpp"

namespace dm {
namespace {

using kit::Tone;
using Controller = Qor_InfinityTreasureController;

/// The ad icon of a watch-ad card wiggles, once its card plays `adIconAnimation`.
void AddAdIconAnimation(Qor_InfinityTreasureCardHandler& card, View& button) {
    using Card = Qor_InfinityTreasureCardHandler;
    // Finds the icon by its sprite, so a button without "kit/ad" leaves watchAdAnimator unset, and
    // SetAdIconAnimation then does nothing. The icon wiggles for 0.4 seconds and rests until 1.4
    // before the loop starts again.
    for (const Ref<Image>& image : button.GetNode().GetAllInChildren<Image>()) {
        if (image->sprite != Sprite("kit/ad")) continue;
        Node& icon = image->GetNode();
        card.watchAdAnimator = icon.Add<Animator>();
        card.watchAdAnimator->clips = {{.name = Card::adIconAnimation,
            .tracks = {{icon, Property::Rotation, {{0, 0}, {0.1f, 14}, {0.2f, -14}, {0.3f, 8}, {0.4f, 0}, {1.4f, 0}}},
                {icon, Property::Scale, {{0, 1}, {0.2f, 1.15f}, {0.4f, 1}, {1.4f, 1}}}},
            .loops = true}};
        return;
    }
}

/// A reward of a card: its count in orange for coins, in blue for the rest.
View ItemView(const RewardDataType& reward) {
    constexpr float size = 108;
    View view = kit::RewardIcon(reward, size);
    view.GetNode().Get<kit::RewardSlot>()->amount->SetStyle(
        kit::type::Outlined(size * 0.4f, reward.SelectRewardType == RewardTypes::Coin ? Tone::Orange : Tone::Blue));
    return view;
}

// The kinds differ in looks alone: all get the same onClick, and the controller works out from the
// offer what a click means. The button of a bought offer starts with an empty label and carries
// the product's id as its name and for its price component.
View OfferButton(const Qor_InfinityTreasureDataByIndex& offer, Action onClick) {
    const Vec2 size(320, 120);
    switch (offer.offerType) {
        case SaleOfferCardType::free: return kit::Button("Free", {Tone::Green, size, {}, onClick});
        case SaleOfferCardType::watchAd:
            return kit::Button("Watch Ad", {Tone::Orange, size, "kit/ad", onClick}).Named("Watch Ad");
        case SaleOfferCardType::InAppPurchase:
            const std::string product = TreasureData::ProductIdOf(offer.bundleName);
            return kit::Button("", {Tone::Green, size, {}, onClick}).Named(product).With<Qor_SetInAppPrice>(product);
    }
}

View GiftBag(Qor_InfinityTreasureCardHandler& card, const Rewards& rewards) {
    View view = kit::Icon("noto/wrapped-gift", 124).Named("Gift Bag");
    // The reference stays good after view is moved below, as the component belongs to the node.
    // The card keeps it too, so that PlayerConsumedOffer can play the bag's animation when the
    // offer is paid.
    auto& gift = view.Add<Qor_InfinityTreasureGiftItem>();
    gift.allRewardData = rewards;
    card.spawnedGiftItemObject = gift;
    view.Append(kit::Icon("noto/information", 52).At(66, 34).Into(gift.infoIconTransform));
    return kit::Tappable(std::move(view), Call(gift, &Qor_InfinityTreasureGiftItem::SeeAllGiftItem));
}

View CardView(Controller& controller, const Qor_InfinityTreasureDataByIndex& offer) {
    const bool paid = offer.offerType == SaleOfferCardType::InAppPurchase;
    const Vec2 buttonPlace(-180, 2);
    // The plate is a small gap shorter than the pitch between slots, which leaves that gap between
    // neighbouring cards. It has no sprite yet; SetBackground supplies one once the card's index
    // is known.
    View view = kit::Plate(Sprite()).Named("CardOffer").Size(850, Controller::CardPitch - kit::Gap::Small);
    auto& card = view.Add<Qor_InfinityTreasureCardHandler>();
    card.myMainImage = view.GetNode().Get<Image>();
    // A bought offer is shown as a bag even with a single reward; other offers are only when they
    // have more rewards than rewardLimitBeforeShowingBag.
    const bool bagged = paid || offer.giveRewards.size() > card.rewardLimitBeforeShowingBag;
    View rewards = bagged ? GiftBag(card, offer.giveRewards) : kit::Row({}, Each(offer.giveRewards, ItemView));
    View button = OfferButton(offer, Call(controller, &Controller::OfferButtonClick, Ref(card)));
    AddAdIconAnimation(card, button);
    // The lock starts visible, and the controller hides it on the card that can be claimed. The
    // tick shares the button's place and starts hidden at scale zero, so PlayTickMarkAnim can grow
    // it where the button was.
    return view.Children(kit::Plate(Sprite()).Named("Fading").Stretch().Into(card.myFadeOutImage),
        rewards.Anchor(Place::Left, {270, 2}),
        View("Button Holder").Anchor(Place::Right, buttonPlace).Into(card.myOfferBtn).Children(std::move(button)),
        kit::Icon("noto/locked", 68).Anchor(Place::Right, {-22, 56}).Into(card.lockImage),
        kit::Plate(kit::look::Disc(Tone::Green))
            .Size(110)
            .Anchor(Place::Right, buttonPlace)
            .Scaled(0)
            .Hidden()
            .Into(card.rightTickImage)
            .Children(kit::Icon("kit/tick", 68)));
}

/// In the order of `SidePanels`.
constexpr std::pair<const char*, const char*> PanelTabs[] = {
    {"Treasure", "noto/gem-stone"}, {"Coins", "noto/coin"}, {"Boosters", "noto/magic-wand"}};

// The lit tab is a gold button with a cream name; the others lie back in brown, their names in biscuit.
View PanelTab(Controller& controller, Qor_VariationTabData& strip, int index) {
    // The index serves both as the tab's place in the strip and as the SidePanels value passed to
    // SetCurrentPanel, so PanelTabs must keep the order of that enum.
    const auto& [term, icon] = PanelTabs[index];
    // This refers to an element of the strip's list, so it is used only while this tab is built
    // and not after the next one is added.
    auto& tab = strip.tabData.emplace_back();
    tab.tabSelectedData = {kit::look::Button(Tone::Gold), icon, kit::color::Cream, kit::type::Strong(Tone::Gold)};
    tab.tabUnselectedData = {kit::look::Plate(Tone::Brown, 44), icon, kit::color::Biscuit, kit::type::Strong()};
    tab.buttonClickCallBack = Call(controller, &Controller::SetCurrentPanel, index);
    // A tap goes to the strip, not straight to the controller; the controller's own action is left
    // in buttonClickCallBack. The one label is bound twice, to tabText and to TebName.
    return kit::Tappable(View(term).Flex(), Call(strip, &Qor_VariationTabData::SetSelectedTab, index))
        .Children(kit::Plate(Sprite()).Stretch().Into(tab.tabImage),
            kit::Row({.gap = 2}, kit::Icon({}, 56).Into(tab.tabIconImage),
                kit::Label(term, kit::type::Strong()).Flex().Into(tab.tabText).Into(tab.TebName))
                .Stretch({10, 6, 14, 18}));
}

View PanelStrip(Controller& controller) {
    View view = kit::Row({.gap = kit::Gap::Tiny}).Named("Tabs").Height(112);
    auto& strip = view.Add<Qor_VariationTabData>();
    // Kept so that the controller can put the selection back when it refuses a change of tab.
    controller.tabs = strip;
    return view.Children(Repeat(std::ssize(PanelTabs), [&](int index) { return PanelTab(controller, strip, index); }));
}

/// The timer over the tabs, which spread open as a chain is shown.
View Header(Controller& controller) {
    View view = kit::Column(
        {.gap = kit::Gap::Small}, kit::TimerPill().Width(340).Into(controller.timerTexts), PanelStrip(controller))
                    .Named("Header");
    controller.headerAnimtor = view.Add<Animator>();
    const Ref<Node> header = view.GetNode();
    // The header widens from 0.7 to 1.04 of its width in 0.2 seconds and settles at 1 by 0.32.
    // Only ScaleX is animated, so its height does not change.
    controller.headerAnimtor->clips = {{.name = Controller::HeaderExpand,
        .tracks = {
            {header, Property::ScaleX, {{0, 0.7f}, {0.2f, 1.04f, Ease::OutQuad}, {0.32f, 1, Ease::InOutQuad}}}}}};
    return view;
}

/// Over the cards: the lock that flies off a card as it is unlocked, the glow on its button, and the splashes.
View Flights(Controller& controller) {
    // IgnoreLayout keeps this layer out of the popup's column, so it takes no room below the
    // cards. LockTarget draws nothing and only marks where the lock flies to. There are three
    // bursts, used in turn, so a new splash need not cut off the one before.
    return View("Flights").Stretch().IgnoreLayout().Children(
        View("LockTarget").Anchor(Place::TopRight, {-60, 60}).Into(controller.lockImageJumpTransform),
        kit::Plate(kit::look::Button(Tone::Gold)).Named("Glow").Size(300, 130).Hidden().Into(controller.glowImage),
        Repeat(3, [&](int) { return kit::SparkleBurst(180, Color::White()).Into(controller.splashParticale); }),
        kit::Icon("noto/locked", 76).Named("Unlock").Hidden().Into(controller.universalUnlockImage));
}

}  // namespace

EventLook InfinityTreasureLook() {
    return {"Infinity Treasure", "Claim one offer to unlock the next", "noto/gem-stone", Tone::Teal};
}

View InfinityTreasurePopup(Controller& controller) {
    // The controller is bound by reference, not copied, so each card built later binds to the live
    // object. The function is stored in that same controller.
    controller.cardTemplate = std::bind_front(CardView, std::ref(controller));
    // The claimable card stands out in gold; a card that moves up into its place fades into it.
    controller.cardsSprite = {kit::look::Card(Tone::Gold), kit::look::Card(Tone::Teal)};
    return kit::Popup("Infinity Treasure",
        {.onClose = Call(controller, &Controller::CloseMenuWithoutActionButton), .tone = Tone::Teal, .width = 980},
        Header(controller),
        View("Cards").Height(Controller::maxCardShow * Controller::CardPitch).Into(controller.cardOfferCardHolder),
        Flights(controller))
        .Into(controller.detector);
}

View InfinityTreasureButton(Controller& controller) {
    // The button is bound both as the node to show or hide and as one more text for the countdown.
    return kit::SideButton("Infinity Treasure", "noto/gem-stone", Call(controller, &Controller::OnEventIconButtonClick))
        .Into(controller.UnlockButton)
        .Into(controller.timerTexts)
        .Children(kit::Badge().Into(controller.freshMark));
}

}  // namespace dm
