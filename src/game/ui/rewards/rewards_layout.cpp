/*
 * Builds the node trees for reward icons, flying items, the tooltip, the summary, the choice of
 * two and the shop cart. The layout functions add a component to the root, then hand child nodes
 * to its fields with Into, so the component reaches its parts by reference. Lists fill in build
 * order, and some code uses that order as an index. Many nodes start hidden or at scale zero and
 * wait for their component to show them.
 */
#include "engine/animation/animator.hpp"
#include "game/ui/controls/touch_detectors.hpp"
#include "game/ui/effects/motions.hpp"
#include "game/ui/effects/reveals.hpp"
#include "game/ui/fitting/layout_refresher.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/popups.hpp"
#include "game/ui/rewards/choose_reward.hpp"
#include "game/ui/rewards/claimers.hpp"
#include "game/ui/rewards/coin_burst.hpp"
#include "game/ui/rewards/item_mover.hpp"
#include "game/ui/rewards/layouts.hpp"
#include "game/ui/rewards/reward_tooltip.hpp"
#include "game/ui/rewards/reward_views.hpp"
#include "game/ui/rewards/shop_cart.hpp"

namespace dm {
namespace {

constexpr int CoinsInABurst = 10, Splashes = 8, PicturesOfAKind = 2;

/// It spins about its upright as it flies.
View Coin() {
    View view = View("Coin").Size(110).Hidden();
    // The effect sits on the outer node and the spin on the picture, so the turning does not
    // affect the node that carries it.
    View picture = kit::Icon(kit::RewardSprite(RewardTypes::Coin), 110).Into(view.Add<Qor_CoinMoveEffect>().coinSprite);
    auto& spin = picture.Add<Qor_RotateAround>();
    spin.rotationAxis = Qor_RotateAround::RotationAxis::Y;
    spin.rotationSpeed = 360;
    return view.Children(std::move(picture));
}

// Inside this function the enumerator Coin hides the function of the same name.
std::vector<View> FlyingItems(Qor_ItemMover& mover) {
    using enum ItemToMove;
    // These three sprites are shared: Shuffle and Hint fly the same picture, and so do TimeFrizzer
    // and TimeFreeze.
    const Sprite hint = kit::RewardSprite(RewardTypes::Hint), freeze = kit::RewardSprite(RewardTypes::TimeFreeze),
                 wand = kit::RewardSprite(RewardTypes::MagicWand);
    const std::pair<ItemToMove, Sprite> pictures[] = {{Coin, kit::RewardSprite(RewardTypes::Coin)},
        {Build, "noto/hammer"}, {Heart, "noto/red-heart"}, {Star, "noto/star"}, {TimeFrizzer, freeze}, {Shuffle, hint},
        {Hint, hint}, {TimeFreeze, freeze}, {MagicWand, wand}, {ExtraTimeAdd, "noto/alarm-clock"},
        {TwoxReward, "noto/candy"}, {InfiniteRocket, "noto/rocket"}, {InfiniteBombs, "noto/bomb"},
        {InfiniteDancingCandy, "noto/lollipop"}};
    std::vector<View> items;
    for (const auto& [kind, picture] : pictures) {
        // Each kind gets its own small pool, so two items of one kind can be in flight together;
        // 14 kinds give 28 icons.
        for (int copy = 0; copy < PicturesOfAKind; ++copy) {
            items.push_back(kit::Icon(picture, 160).Hidden().Into(mover.flyingItems[kind]));
            if (kind == Star) items.back().Append(kit::SparkleBurst());
        }
    }
    return items;
}

/// The views that rewards are shown in, one a group of kinds.
struct RewardLook {
    const char* name;
    std::vector<RewardTypes> kinds;
    const char* amountFormat;
    kit::Tone tone;
    bool onDisc;
};

// A kind has to stand in one of these rows to be shown by the layouts built from them, since the
// search for a view finds nothing otherwise. No kind stands in two rows, so the order of the rows
// does not affect the choice.
const RewardLook RewardLooks[] = {
    {"Coins", {RewardTypes::Coin}, "{0}", kit::Tone::Gold, false},
    {"Jackpot", {RewardTypes::Jackpot}, "{0}", kit::Tone::Gold, false},
    {"Boosters", {RewardTypes::Hint, RewardTypes::TimeFreeze, RewardTypes::MagicWand, RewardTypes::Coal}, "x{0}",
        kit::Tone::Blue, true},
};

/// Its picture, and its amount when `withAmount`.
View CellView(const RewardLook& look, float size, bool withAmount) {
    // The views of all looks stretch over the same area, so they start hidden and the owner shows
    // the one it picks.
    View view = View(look.name).Stretch().Hidden();
    auto& cell = view.Add<Qor_CommonDazirPassRewardsCellView>();
    cell.allowedRewardTypes = look.kinds;
    cell.RewardAmountTextFormat = look.amountFormat;
    // At size 110 a plain picture is 94.6 wide; one on a disc is 77, which leaves a rim on the
    // disc of 94.6.
    View picture = kit::Icon({}, size * (look.onDisc ? 0.7f : 0.86f)).Into(cell.rewardImage);
    // The cell already refers to the icon, so wrapping it in the disc does not change which image
    // later receives the sprite.
    if (look.onDisc) picture = kit::Plate(kit::look::Disc(look.tone)).Size(size * 0.86f).Children(std::move(picture));
    view.Append(std::move(picture).Pin(Place::Top));
    // Without the label the cell's text stays none, and writing an amount into the cell does
    // nothing; the owner then shows the amount itself.
    if (withAmount)
        view.Append(
            kit::Label("", kit::type::Outlined(size * 0.4f, look.tone)).DockBottom(size * 0.5f).Into(cell.rewardText));
    return view;
}

}  // namespace

View RewardViewLayout(float size) {
    // At size 110 the node is 132 high. The picture takes the upper 94.6 and the label the lower
    // 55, so the amount overlaps the picture's foot by 17.6.
    View view = View("Reward").Size(size, size * 1.2f);
    auto& reward = view.Add<Qor_DazirPassInfoPopUpReward>();
    for (const RewardLook& look : RewardLooks)
        view.Append(CellView(look, size, true).Into(reward.seasonPassCellRewardViews));
    return view;
}

View CollectionCellLayout(float size) {
    View view = View("Collected").Size(size, size * 1.2f);
    auto& cell = view.Add<Qor_DazirPassCollectionCellRewardView>();
    return view.Children(kit::Icon({}, size * 0.86f).Pin(Place::Top).Into(cell.seasonPassRewardImage),
        kit::Label("", kit::type::Outlined(size * 0.4f)).DockBottom(size * 0.5f).Into(cell.seasonPassRewardText));
}

// A view of one kind shows its picture from the start; the boosters' comes with each reward.
View GameRewardsLayout(float size) {
    View view = View("Reward").Size(size, size * 1.2f);
    auto& reward = view.Add<Qor_GameRewardsMainUIObject>();
    for (const RewardLook& look : RewardLooks) {
        View cell = CellView(look, size, false);
        // Coins and Jackpot have one kind each and are preset; Boosters has four, so its picture
        // can be known only when a reward arrives.
        const bool preset = look.kinds.size() == 1;
        Qor_CommonDazirPassRewardsCellView& shown = *cell.GetNode().Get<Qor_CommonDazirPassRewardsCellView>();
        // The 0 is a filler amount, since this call reads just the kind.
        if (preset) shown.SetRewardImageOnly({look.kinds.front(), 0});
        // The preset flag has to agree with the picture set above, because SetReward leaves the
        // image of a preset view alone.
        reward.rewardViewMap.push_back({shown, preset});
        view.Append(std::move(cell));
    }
    // One label serves all views, and SetReward fills it in the format of the view it shows. The
    // second text field stays none.
    view.Append(kit::Label("", kit::type::Outlined(size * 0.4f)).DockBottom(size * 0.5f).Into(reward.rewardAmountText));
    return view;
}

View ItemMoverLayout() {
    View view = View("ItemMover").Stretch();
    auto& mover = view.Add<Qor_ItemMover>();
    auto& coins = view.Add<Qor_CoinAnimationController>();
    mover.coins = coins;
    // A function and not a node, so each call builds a new trail.
    mover.TrailParticale = [] { return kit::Twinkles(Vec2(160)); };
    // Spawn and Target have no picture and serve as positions. The coins and splashes are built in
    // advance as fixed pools, ten and eight, and the trophy waits at scale 0.
    return view.Children(View("Spawn").Into(coins.coinSpawnPosBase),
        View("Target").Anchor(Place::Bottom, {0, 400}).Into(mover.fallbackTarget), FlyingItems(mover),
        Repeat(CoinsInABurst, [&](int) { return Coin().Into(coins.CoinGroup); }),
        View("Trophy")
            .Scaled(0)
            .Into(mover.trophieHolder)
            .Children(kit::Icon("noto/trophy", 170)
                    .Into(mover.trophieImage)
                    .Children(kit::Label("", kit::type::Strong()).At(0, -100).Into(mover.trophieCountText))),
        Repeat(Splashes, [&](int) { return kit::SparkleBurst(110).Into(mover.splashParticale); }));
}

View RewardTooltipLayout() {
    // The root stretches because PlaceBeside takes its size as the area that the bubble has to
    // stay within.
    View view = View("RewardTooltip").Stretch();
    auto& tooltip = view.Add<Qor_RewardInfoPopUp>();
    tooltip.inputTouchDetector = view.Add<Qor_InputTouchDetector>();
    // Bubble and tail hang under Tip, which is moved to the target and scaled, so both grow out of
    // that point. The tail turns about its bottom edge and is 36 long while the bubble starts 28
    // away, so the last 8 overlap the bubble and no gap shows.
    return view.Children(View("Tip")
            .Hidden()
            .Into(tooltip.mainParent)
            .Children(kit::Column({.padding = Insets::All(kit::Gap::Medium)},
                          kit::Label("", kit::type::Body(40))
                              .With<Qor_MaxWidthUIConstraint>(Qor_RewardInfoPopUp::WidestText)
                              .Into(tooltip.informationText),
                          kit::Column({.gap = kit::Gap::Tiny}).Into(tooltip.rewardsContentParent))
                          .With<Image>(kit::look::Bubble())
                          .Into(tooltip.popUpBGImage),
                kit::Plate("kit/tail").Size(64, 36).Pivot(Place::Bottom).Into(tooltip.tail)));
}

View RewardSummaryLayout() {
    View view = View("RewardSummary").Stretch();
    auto& summary = view.Add<Qor_RewardCollectionClaimer>();
    summary.objectsPopInAnimation = view.Add<Qor_ObjectsPopInUIAnimation>();
    summary.objectsPopInAnimation->objectAnimationInTime = 0.15f;
    summary.objectsPopInAnimation->delayBetweenTwoObjects = 0.08f;
    // The shade fills two fields, as the panel to show and as its background image, and the button
    // does likewise as the bottom part and as the button. Replacing either node means keeping both
    // references.
    return view.Children(kit::Shield(kit::color::Shade)
            .Hidden()
            .Into(summary.panelParentRect)
            .Into(summary.bgImage)
            .Children(kit::Rays(1400, kit::color::Sunlight.WithAlpha(0.5f)),
                kit::Column({.gap = 90}, kit::Ribbon("Your Rewards").Into(summary.topParent),
                    kit::Grid(4, {.gap = kit::Gap::Large}).Into(summary.rows),
                    kit::Button("Continue",
                        {.onClick = Call(summary, &Qor_RewardCollectionClaimer::OnTapToContinueButtonClick)})
                        .Into(summary.bottomParent)
                        .Into(summary.continueButton))
                    .Width(1000)));
}

View ChooseRewardLayout() {
    View view = View("ChooseReward").Stretch();
    auto& chooser = view.Add<Qor_ChooseRewardController>();
    // The index ties an offer's icon to its button: offer 0 passes true to ChooseBtnClicked and
    // offer 1 passes false. Changing the order of the offers without the argument would claim the
    // wrong one.
    const auto offer = [&](int index) {
        return kit::Column({.gap = kit::Gap::Medium, .padding = Insets::All(kit::Gap::Medium)},
            kit::RewardIcon({}, 220).Into(chooser.myAvalibleRewardItems[index]),
            kit::Button(
                "Choose", {.size = {300, 130},
                              .onClick = Call(chooser, &Qor_ChooseRewardController::ChooseBtnClicked, index == 0)}))
            .With<Image>(kit::look::Card());
    };
    // JumpImage is a sibling of the popup and not its child, so it does not depend on the popup's
    // own state. It starts at scale 0.
    return view.Children(kit::Popup("Pick a Reward", {}, kit::Row({.gap = kit::Gap::Large}, Repeat(2, offer)))
                             .Into(chooser.choosePanelDetetor),
        kit::RewardIcon({}, 240).Scaled(0).Into(chooser.JumpImage));
}

View ShopCartLayout() {
    constexpr float OffStage = 1100;
    // The position in this list is the slot number that GetItemId returns: Hint lands at {-290,
    // 380}, MagicWand at {290, 380} and TimeFreeze at {0, 460}. Moving an entry moves the reward
    // with it.
    const std::vector<Vec2> points = {{-150, 0}, {-290, 380}, {150, 0}, {290, 380}, {0, 460}};
    View view = View("ShopCart").Stretch();
    auto& cart = view.Add<Qor_ShopcartAnimation>();
    Ref<Node> body, shade;
    view.Append(kit::Plate(kit::color::Shade.WithAlpha(0)).Stretch().Into(shade));
    view.Append(Each(points, [&](Vec2 point) { return View("Point").At(point).Into(cart.points); }));
    // The rewards pile up in front of the cart, where their counts can be read.
    view.Append(kit::Icon("noto/shopping-cart", 520).At(OffStage, -100).Into(body));
    // Built from the same list as the points, so both lists have equal length; ItemsCollect reads
    // a point for each item without a check.
    view.Append(Each(points,
        [&](Vec2) { return kit::RewardIcon({}, 200).Hidden().Children(kit::SparkleBurst()).Into(cart.Items); }));

    cart.cartAnimator = view.Add<Animator>();
    cart.cartAnimator->defaultState = "ShopCartEntry";
    // The cart arrives from +1100 and leaves towards -1100. The cue at 0.5 seconds matches the end
    // of its drive in, so the items start to jump when it stands still. The exit clip's name has
    // to match the one that ItemsCollect plays, and its alpha starts from the 0.7 that the entry
    // ends on.
    cart.cartAnimator->clips = {
        {.name = "ShopCartEntry",
            .tracks = {{body, Property::X, {{0, OffStage}, {0.5f, 0, Ease::OutBack}}},
                {shade, Property::Alpha, {{0, 0}, {0.3f, 0.7f}}}},
            .cues = {{0.5f, Call(cart, &Qor_ShopcartAnimation::UnParentItems)}}},
        {.name = "ShopCartExit",
            .tracks = {{body, Property::X, {{0, 0}, {0.6f, -OffStage, Ease::InBack}}},
                {shade, Property::Alpha, {{0.4f, 0.7f}, {0.9f, 0}}}}},
    };
    return view;
}

}  // namespace dm
