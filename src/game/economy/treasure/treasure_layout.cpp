#include "game/economy/treasure/treasure_layout.hpp"

#include "game/economy/purchase/purchase_views.hpp"
#include "game/economy/purchase/purchases.hpp"
#include "game/economy/treasure/treasure_panel.hpp"
#include "game/events/framework/event_look.hpp"
#include "game/ui/controls/variation_tabs.hpp"

namespace dm {
namespace {

using kit::Tone;
using Controller = Qor_InfinityTreasureController;

View OfferButton(const Qor_InfinityTreasureDataByIndex& offer, Action onClick) {
    const Vec2 size(290, 120);
    switch (offer.offerType) {
        case SaleOfferCardType::free: return kit::Button("Free", {Tone::Green, size, {}, onClick});
        case SaleOfferCardType::watchAd:
            return kit::Button("Free", {Tone::Orange, size, "kit/ad", onClick}).Named("Watch Ad");
        case SaleOfferCardType::InAppPurchase:
            const std::string product = TreasureData::ProductIdOf(offer.bundleName);
            return kit::Button("", {Tone::Green, size, {}, onClick}).Named(product).With<Qor_SetInAppPrice>(product);
    }
}

View GiftBag(Qor_InfinityTreasureCardHandler& card, const Rewards& rewards) {
    View view = kit::Icon("noto/wrapped-gift", 124).Named("Gift Bag");
    auto& gift = view.Add<Qor_InfinityTreasureGiftItem>();
    gift.allRewardData = rewards;
    card.spawnedGiftItemObject = gift;
    view.Append(kit::Icon("noto/information", 52).At(66, 34).Into(gift.infoIconTransform));
    return kit::Tappable(std::move(view), Call(gift, &Qor_InfinityTreasureGiftItem::SeeAllGiftItem));
}

View CardView(Controller& controller, const Qor_InfinityTreasureDataByIndex& offer) {
    const bool paid = offer.offerType == SaleOfferCardType::InAppPurchase;
    const Vec2 buttonPlace(-170, 2);
    View view = kit::Plate(kit::look::Card(paid ? Tone::Gold : Tone::Teal))
                    .Named("CardOffer")
                    .Size(850, Controller::CardPitch - kit::Gap::Small);
    auto& card = view.Add<Qor_InfinityTreasureCardHandler>();
    const bool bagged = paid || offer.giveRewards.size() > card.rewardLimitBeforeShowingBag;
    View rewards = bagged ? GiftBag(card, offer.giveRewards) : RewardRow(offer.giveRewards, 108);
    return view.Children(rewards.Anchor(Place::Left, {270, 2}),
        View("Button Holder")
            .Anchor(Place::Right, buttonPlace)
            .Into(card.myOfferBtn)
            .Children(OfferButton(offer, Call(controller, &Controller::OfferButtonClick, Ref(card)))),
        kit::Icon("noto/locked", 76).Anchor(Place::Right, {-44, 44}).Into(card.lockImage),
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
    const auto& [term, icon] = PanelTabs[index];
    auto& tab = strip.tabData.emplace_back();
    tab.tabSelectedData = {kit::look::Button(Tone::Gold), icon, kit::color::Cream, kit::type::Strong(Tone::Gold)};
    tab.tabUnselectedData = {kit::look::Plate(Tone::Brown, 44), icon, kit::color::Biscuit, kit::type::Strong()};
    tab.buttonClickCallBack = Call(controller, &Controller::SetCurrentPanel, index);
    return kit::Tappable(View(term).Flex(), Call(strip, &Qor_VariationTabData::SetSelectedTab, index))
        .Children(kit::Plate(Sprite()).Stretch().Into(tab.tabImage),
            kit::Row({.gap = 2}, kit::Icon({}, 56).Into(tab.tabIconImage),
                kit::Label(term, kit::type::Strong()).Flex().Into(tab.tabText).Into(tab.TebName))
                .Stretch({10, 6, 14, 18}));
}

View PanelStrip(Controller& controller) {
    View view = kit::Row({.gap = kit::Gap::Tiny}).Named("Tabs").Height(112);
    auto& strip = view.Add<Qor_VariationTabData>();
    controller.tabs = strip;
    return view.Children(Repeat(std::ssize(PanelTabs), [&](int index) { return PanelTab(controller, strip, index); }));
}

}  // namespace

EventLook InfinityTreasureLook() {
    return {"Infinity Treasure", "Claim one offer to unlock the next", "noto/gem-stone", Tone::Teal};
}

View InfinityTreasurePopup(Controller& controller) {
    controller.cardTemplate = std::bind_front(CardView, std::ref(controller));
    return kit::Popup("Infinity Treasure",
        {.onClose = Call(controller, &Controller::CloseMenuWithoutActionButton), .tone = Tone::Teal, .width = 980},
        kit::TimerPill().Width(340).Into(controller.timerTexts), PanelStrip(controller),
        View("Cards").Height(Controller::maxCardShow * Controller::CardPitch).Into(controller.cardOfferCardHolder))
        .Into(controller.detector);
}

View InfinityTreasureButton(Controller& controller) {
    return kit::SideButton("Infinity Treasure", "noto/gem-stone", Call(controller, &Controller::OnEventIconButtonClick))
        .Into(controller.UnlockButton)
        .Into(controller.timerTexts)
        .Children(kit::Badge().Into(controller.freshMark));
}

}  // namespace dm
