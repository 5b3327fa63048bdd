/*
 * Builds the daily reward popup, as weeks of day cells under a header with the next milestone, and
 * the side button that opens it. The views hold no state of their own: Into hands their parts to
 * the panel and its cells, which later fill in sprites, texts and visibility. Cells enter the
 * panel's list as they are built, so the weeks and rows must be made in day order for the panel to
 * find day N at index N - 1.
 */
#include "game/home/daily_bonus/daily_bonus_layout.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/ads/ads_layout.hpp"
#include "game/home/daily_bonus/daily_bonus_panel.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/sprite_collection.hpp"

namespace dm {
namespace {

using kit::Tone;
using Panel = Qor_DailyBonusRewardController;

// The other three days of a seven-day week go in the bottom row.
constexpr int DaysInTopRow = 4;
constexpr float CellHeight = 280;

View Filler(Qor_DailyRewardCell& cell) {
    return kit::Plate(kit::look::BarTrack())
        .Size(150, 22)
        .Anchor(Place::Bottom, {0, 32})
        .Children(kit::Plate(kit::look::BarFill(Tone::Green)).Stretch(3).Into(cell.FillerImage),
            kit::Icon("kit/sparkle", 30).Into(cell.ArrowInFiller));
}

// The puff spreads 25 to either side of the direction: 160 covers 135 to 185, and 20 covers -5 to
// 45. A cell can hold several, as each is added to its smokes.
View Smoke(Qor_DailyRewardCell& cell, float direction) {
    return View("Smoke")
        .IgnoreLayout()
        .At(0, -20)
        .With<Particles>(ParticleSettings{.sprites = {"noto/cloud"},
            .colors = {Color::White()},
            .burst = 5,
            .area = {60, 30},
            .lifetime = {0.7f, 1.1f},
            .size = {44, 80},
            .speed = {140, 260},
            .direction = {direction - 25, direction + 25},
            .drag = 2.5f,
            .scale = {{0, 0.3f}, {0.4f, 1}, {1, 1.4f}},
            .alpha = {{0, 0.9f}, {1, 0}}})
        .Into(cell.smokes);
}

// The chest rocks, swells and springs open at the cue, where the smoke puffs out on both sides.
void AddChestOpening(View& view, Qor_DailyRewardCell& cell) {
    using enum Property;
    // Shared by the peak of the swelling and the cue, so the sprite changes when the chest is
    // largest. The rocking has ended by then, at 0.5, and the size is back to 1 at 0.8.
    constexpr float OpensAt = 0.55f;
    Animator& animator = view.Add<Animator>();
    // The tracks move the reward image's node, so the cell's children must have been built before
    // this is called.
    const Ref<Node> chest = &cell.rewardImage->GetNode();
    animator.clips.push_back({.name = "ChestOpen",
        .tracks = {{chest, Rotation, {{0, 0}, {0.1f, -9}, {0.2f, 9}, {0.3f, -9}, {0.4f, 9}, {0.5f, 0}}},
            {chest, Scale, {{0, 1}, {OpensAt, 1.14f}, {0.8f, 1, Ease::OutBack}}}},
        .cues = {{OpensAt, Call(cell, &Qor_DailyRewardCell::_setChestOpenImage)}}});
    // This also marks the cell as a chest: its animations test the pointer, which stays empty on a
    // day with a single reward.
    cell.chestAnimator = &animator;
}

// Days count from 1, and one outside the reward table makes RewardsOf throw.
View DayCell(Panel& panel, int day) {
    View view = kit::Plate(Sprite()).Named(Format("Day{0}", day)).Height(CellHeight);
    auto& cell = view.Add<Qor_DailyRewardCell>();
    cell.myRewardData = panel.bonus.RewardsOf(day);
    // A day with more than one reward is shown as a chest, at twice the flex of a plain day. The
    // cell applies the same test to its sprites and its tooltip, so the two have to agree.
    const bool isChest = cell.myRewardData.size() > 1;
    View tappable = kit::Tappable(
        view.Flex(isChest ? 2 : 1)
            .Into(cell.plate)
            .Into(panel.cells)
            .Children(kit::Rays(230).Into(cell.glowObject), Filler(cell),
                kit::Label("", kit::type::Heading(40)).DockTop(60, 8).Set<Text>([=](Text& text) {
                    text.SetTerm("Day {0}", {day});
                }),
                (isChest ? kit::Icon({}, 160) : kit::RewardIcon(cell.myRewardData.front(), 130))
                    .At(0, -2)
                    .Into(cell.rewardImage),
                kit::Plate(kit::look::Disc(Tone::Green))
                    .Size(84)
                    .At(0, 24)
                    .Into(cell.ClaimedImage)
                    .Children(kit::Icon("kit/tick", 52)),
                kit::Icon("noto/alarm-clock", 64).Anchor(Place::Right, {-34, 26}).Into(cell.ClaimTommorowImage),
                kit::SparkleBurst().Into(cell.barReacgedPS)),
        Call(cell, &Qor_DailyRewardCell::ClickedOnButton));
    // Done last, because the opening needs the reward image that the children above have set.
    if (isChest) {
        tappable.Children(Smoke(cell, 160), Smoke(cell, 20));
        AddChestOpening(tappable, cell);
    }
    return tappable;
}

View Days(Panel& panel, int first, int count) {
    // The last week may be short: with 10 rewards, the row that starts at day 8 has min(4, 3) = 3
    // cells.
    return kit::Row({}, Repeat(std::min(count, panel.bonus.GetItemCount() - first + 1),
                            [&](int i) { return DayCell(panel, first + i); }));
}

View Week(Panel& panel, int week) {
    // Weeks count from 0, so week 1 starts at day 8, with days 8 to 11 above and 12 to 14 below.
    const int first = week * DailyBonus::mileStonGap + 1;
    View days = kit::Column({});
    days.Append(Days(panel, first, DaysInTopRow));
    days.Append(Days(panel, first + DaysInTopRow, DailyBonus::mileStonGap - DaysInTopRow));
    return days;
}

View Header(Panel& panel) {
    // The milestone's chest hangs out of its pill, over the gap before it: a text that is aligned to that side, as it
    // is in a language written from the right, keeps clear of it.
    return kit::Row({.gap = kit::Gap::Large}, kit::Icon("noto/fire", 84),
        kit::Label("", kit::type::Heading(46), Place::Left).Flex().Into(panel.bestStreakDayText),
        kit::Tappable(
            kit::Plate(kit::look::Pill())
                .Named("Milestone")
                .Size(270, 80)
                .Children(
                    kit::Icon({}, 120)
                        .Anchor(Place::Left, {10, 0})
                        .Into(panel.mileStoneRewardImage)
                        .Children(
                            kit::Label("", kit::type::Outlined(48)).DockBottom(56).Into(panel.mileStoneRewardText)),
                    kit::Label("", kit::type::Heading(46)).Stretch({96, 0, 22, 0}).Into(panel.mileStoneDayText)),
            Call(panel, &Panel::ClickedOnMoreInfoForMileStone)));
}

}  // namespace

View DailyBonusPopup(Panel& panel) {
    // Rounds up, so that a part of a week gets its own block: 28 rewards give 34 / 7 = 4 weeks,
    // and 30 give 36 / 7 = 5.
    const int weeks = (panel.bonus.GetItemCount() + DailyBonus::mileStonGap - 1) / DailyBonus::mileStonGap;
    // The close button passes false, which lets a running tutorial keep the popup open. The claim
    // button and the countdown are both built here, and the panel shows one or the other.
    View popup = kit::Popup("Daily Reward", {.onClose = Call(panel, &Panel::ClosePanel, false), .width = 960},
        Header(panel),
        kit::Scroller(kit::Column({.gap = kit::Gap::Large}, Repeat(weeks, [&](int week) { return Week(panel, week); })))
            .Height(760)
            .Into(panel.scroll),
        WatchAdButton("Claim", {.onClick = Call(panel, &Panel::WatchAds)}).Into(panel.currentActiveClaimBtn),
        kit::Row({.gap = kit::Gap::Large}, kit::Label("Next reward in"), kit::TimerPill().Into(panel.TimeRemaningTxt))
            .Height(140)
            .Into(panel.countdown));
    // The popup makes its own close button, so it is found by name once the popup exists.
    panel.CloseBtn = popup.GetNode().Find("Close");
    return popup.Into(panel.PanelDetetor);
}

// The panel changes the label between Open and Collect, and shows the badge while a reward waits.
View DailyBonusButton(Panel& panel) {
    return kit::SideButton("Open", "noto/wrapped-gift", [&panel] { panel.OpenPanel(); })
        .Named("DailyReward")
        .Into(panel.buttonText)
        .Children(kit::Badge().Into(panel.IndiacationObject));
}

}  // namespace dm
