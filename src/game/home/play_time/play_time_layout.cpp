/*
 * Builds the play-time popup, the cell for its goals and the home button out of kit views. Into
 * stores the parts in the panel or cell, whose code later fills in texts, pictures and visibility;
 * taps go back to their methods through Call.
 */
#include "game/home/play_time/play_time_layout.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/recycling_list.hpp"
#include "game/ads/ads_layout.hpp"
#include "game/home/play_time/play_time_panel.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using kit::Tone;
using Cell = Qor_PlayTimeRewardCell;
using Panel = Qor_PlayTimeRewardController;

// Both clips work on the claim button. In Collect_Claim it shrinks away by 0.2 s, then the stamp
// drops from scale 1.8 to 1 by 0.5 s. The clip leaves the button at scale 0, so UpdateData has to
// restore it before the cell shows another goal.
void AddClaimClips(View& view, Cell& cell) {
    using enum Property;
    constexpr float StampsAt = 0.2f;
    Animator& animator = view.Add<Animator>();
    animator.clips = {
        {.name = "ClaimButton_In", .tracks = {{cell.claimBtn, Scale, {{0, 0}, {0.35f, 1, Ease::OutBack}}}}},
        {.name = "Collect_Claim",
            .tracks = {{cell.claimBtn, Scale, {{0, 1}, {StampsAt, 0, Ease::InBack}}},
                {cell.claimBtn, Shown, {{StampsAt - 0.01f, 1}, {StampsAt, 0}}},
                {cell.claimedStamp, Shown, {{StampsAt - 0.01f, 0}, {StampsAt, 1}}},
                {cell.claimedStamp, Scale, {{StampsAt, 1.8f}, {0.5f, 1, Ease::OutBounce}}}}},
    };
    cell.collectAnimation = &animator;
}

View GoalCell() {
    constexpr Vec2 ButtonSize{270, 116};
    View view = kit::Card();
    auto& cell = view.Add<Cell>();
    View bar = kit::ProgressBar(Tone::Teal, 34);
    cell.currentFillBar = bar.GetNode().Get<kit::Progress>()->fill;
    // The chest icon must stay a direct child of the Rewards row: the cell reaches the row's
    // CanvasGroup through the chest's parent to grey it, and anchors the tooltip there. The three
    // children of State share one box, since UpdateData shows exactly one of them: claim button,
    // stamp or minutes.
    view.Into(cell.plate)
        .Children(
            kit::Column({}, kit::Label("", kit::type::Heading(52)).Into(cell.stepTargetAmountText), bar).Width(190),
            kit::Tappable(kit::Row({.gap = 0}, kit::Icon("chest/gold", 140).Into(cell.chestImage),
                              Repeat(Cell::showChestRewardCount,
                                  [&](int) { return kit::RewardIcon({}, 112).Into(cell.rewardSlots); }))
                              .Named("Rewards")
                              .With<CanvasGroup>()
                              .Flex(),
                Call(cell, &Cell::ClickedOnCellRewardImage)),
            View("State")
                .Size(ButtonSize)
                .Children(WatchAdButton("Claim", {.size = ButtonSize, .onClick = Call(cell, &Cell::WatchAds)})
                              .Into(cell.claimBtn),
                    kit::Plate(kit::look::Disc(Tone::Green))
                        .Size(100)
                        .Into(cell.claimedStamp)
                        .Children(kit::Icon("kit/tick", 62)),
                    kit::Tappable(kit::Label("", kit::type::Strong(Tone::Teal)).Stretch(),
                        Call(cell, &Cell::ClickedOnCellRewardImage))
                        .Into(cell.claimBtnText)));
    // Only after the layout above, since the clips take the references that Into has just stored.
    AddClaimClips(view, cell);
    return view;
}

}  // namespace

// The milestone's slot and its chest sit in the same box of 140, and UpdateTopBarInfo shows one or
// the other.
View PlayTimePopup(Panel& panel) {
    return kit::Popup("Play Time", {.onClose = Call(panel, &Panel::ClosePanel), .tone = Tone::Teal, .width = 960},
        kit::Row({}, kit::Icon("noto/trophy", 84),
            kit::Label("", kit::type::Heading(46), Place::Left).Flex().Into(panel.bestStreakCountText),
            kit::TimerPill().Into(panel.comeBackTimerText)),
        kit::Row({}, kit::ProgressBar(Tone::Teal, 64).Flex().Into(panel.nextMileStone),
            View("Next Milestone")
                .Size(140)
                .Children(kit::RewardIcon({}, 120).Into(panel.nextMileStoneReward),
                    kit::Tappable(
                        kit::Icon("chest/gold", 137).Named("Milestone"), Call(panel, &Panel::OnMileStoneClick))
                        .Into(panel.mileStoneChestInfoBtnRect))),
        kit::List(GoalCell).Height(900).Into(panel.verticalScrollList),
        kit::Label("Keep playing to climb. The ladder starts over when you quit.", kit::type::Caption()))
        .Into(panel.detector);
}

// Also fills playTimereward and _notificationIcon, which the panel's Start uses, so the button
// must be built by then.
View PlayTimeButton(Panel& panel) {
    return kit::SideButton("Playtime", "noto/alarm-clock", Call(panel, &Panel::OpenPanel))
        .Named("PlayTime")
        .Into(panel.playTimereward)
        .Children(kit::Badge().Into(panel._notificationIcon));
}

}  // namespace dm
