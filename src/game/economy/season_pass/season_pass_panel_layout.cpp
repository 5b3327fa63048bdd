/*
 * Builds the node tree of the season pass screen and fills the references through which the panel,
 * the cells and the chest are updated later. `SeasonPassPanel` is the root: it adds the panel
 * component first, because the builders below write into its fields with `Into`. Rows come from
 * `Cell`, which the list calls as a factory, while the top decoration and the Bonus Bank are added
 * straight to the list's scrolling content. Texts and pictures that depend on progress start out
 * blank here.
 */
#include "engine/text/translation.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/debug_file.hpp"
#include "game/economy/season_pass/season_pass_claimer.hpp"
#include "game/economy/season_pass/season_pass_controller.hpp"
#include "game/economy/season_pass/season_pass_layout.hpp"
#include "game/economy/season_pass/season_pass_leaderboard.hpp"
#include "game/economy/season_pass/season_pass_panel.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/layouts.hpp"
#include "game/ui/rewards/reward_views.hpp"
#include "game/ui/sprite_collection.hpp"

namespace dm {
namespace {

using Controller = Qor_DazirPassController;
using Panel = Qor_DazirPassUIPanel;
using kit::Tone;

// The key bar ends at 126 + 170 = 296 and the track titles run from 312 to 388, so the list starts
// below them at 400. A track 400 wide and 282 off the middle spans 82 to 482, which clears the
// step disc with its half width of 54.
constexpr float HeaderHeight = 400, TrackWidth = 400, TrackOffset = 282;

// The tick takes 62% of its disc, so a disc of 76 gets an icon of about 47 and keeps a green rim
// at either size used here.
View Tick(float size) {
    return kit::Plate(kit::look::Disc(Tone::Green)).Size(size).Children(kit::Icon("kit/tick", size * 0.62f));
}

// Builds one side of a step. Lock, tick and Claim button are all created whatever the state, and
// their references go into the track component so that they can be switched later; `kind` decides
// the card's look and is handed to the component.
View Track(SeasonPassState kind) {
    using Info = Qor_DazirPassUICellRewardInfo;
    View view = View(NameOf(kind)).Size(TrackWidth, 220);
    // The component has to exist before the children: `Into` writes to its fields and both click
    // handlers are bound to it.
    Info& track = view.Add<Info>(kind);
    return view.Children(
        kit::Tappable(kit::Plate(kind == SeasonPassState::PURCHASED ? kit::look::Card(Tone::Gold) : kit::look::Card())
                          .Named("Info")
                          .Stretch()
                          .Children(View("Rewards").At(0, 20).Into(track.rewardViews)),
            Call(track, &Info::OnRewardInfoButtonClick)),
        kit::SparkleBurst().Into(track.burstParticles),
        kit::Icon("noto/locked", 84).Anchor(Place::TopRight, {-40, -40}).Into(track.lockObject),
        Tick(76).Anchor(Place::BottomRight, {-44, 48}).Into(track.tickObject),
        kit::Button("Claim", {.size = {240, 96}, .onClick = Call(track, &Info::OnRewardClaimButtonClick)})
            .Anchor(Place::Bottom, {0, 8})
            .Into(track.rewardClaimButtonObject));
}

// Makes a blank row and takes no step number, since the list reuses rows for different steps. Rail
// and progress bar have the full cell height, so they run from edge to edge of the row. The bar is
// 36 wide with an inset of 6 on each side, which leaves a green fill of 24 that grows downwards.
View Cell() {
    View view("Step");
    auto& cell = view.Add<Qor_DazirPassRewardCellUI>();
    const Color separator = kit::ShadesOf(SeasonPassSecondaryTone).base;
    return view.Children(kit::Plate(kit::look::Card(SeasonPassTone)).Stretch().Into(cell.glowImage),
        kit::Plate(separator).DockTop(5).Into(cell.topSeperatorImage),
        kit::Plate(separator).DockBottom(5).Into(cell.bottomSeperatorImage),
        kit::Plate(kit::color::Bark).Named("Rail").Size(12, Panel::CellHeight),
        kit::Plate(kit::color::Bark)
            .Size(36, Panel::CellHeight)
            .Into(cell.progressParent)
            .Children(kit::Plate(kit::ShadesOf(Tone::Green).base)
                    .Stretch(Insets::Symmetric(6, 0))
                    .Into(cell.progressBarFillImage)
                    .Set<Image>([](Image& bar) { bar.fill = Image::Fill::Downwards; })),
        kit::Plate(kit::look::Disc(Tone::Brown))
            .Size(108)
            .At(0, 10)
            .Into(cell.progressCountBG)
            .Children(kit::Label("", kit::type::Strong()).Stretch(8).Into(cell.rewardCellIndexText)),
        Track(SeasonPassState::NORMAL).At(-TrackOffset, 12).Into(cell.free),
        Track(SeasonPassState::PURCHASED).At(TrackOffset, 12).Into(cell.paid));
}

// The card is 620 - 30 = 590 tall with a margin of 10, so it fits the `ChestHeight` strip below
// the last step. Lock, Claim button and tick share the spot (210, -40) and would overlap if more
// than one were shown.
View BonusBank(Controller& pass) {
    using Chest = Qor_DazirPassCoinChestUI;
    View view = kit::Plate(kit::look::Card(Tone::Gold)).Named("Bonus Bank").DockBottom(Panel::ChestHeight - 30, 10);
    Chest& chest = view.Add<Chest>();
    // The sentence is put together from separately translated pieces so that two of them can be
    // golden, which fixes their order for all languages. The lambda holds its own `name`, so it
    // can run after this function has returned. The 30 belongs to the term and is not read from
    // the reward table.
    const auto explain = [name = pass.seasonPassData.passName] {
        return Format("{0} {1} {2} {3}", Golden(Translate(name)), Translate("gives you access to the"),
            Golden(Translate("Bonus Bank")), Translate("after stage 30!"));
    };
    // Claim is bound to the controller's method for collecting all rewards, so this button is not
    // limited to the bank.
    return view.Children(kit::Label("Bonus Bank", kit::type::Title(Tone::Gold)).DockTop(100, 20),
        kit::Tappable(kit::Icon({}, 300).Named("Chest").Into(chest.chest), Call(chest, &Chest::OnShowInfoPopUp))
            .At(-220, 20)
            .Children(kit::SparkleBurst(240).Into(chest.sparkles)),
        kit::Pill("noto/coin", 340).At(210, 96).Into(chest.coins),
        kit::Icon("noto/locked", 130).At(210, -40).Into(chest.lockParent),
        kit::Button("Claim", {.size = {340, 120}, .onClick = Call(pass, &Controller::CollectAllRewardsAndShowSummery)})
            .At(210, -40)
            .Into(chest.claimButtonParent),
        Tick(120).At(210, -40).Into(chest.claimedParent), Composed(explain).DockBottom(130, 34).StretchX(50, 50));
}

/// Above the first step: the pass's name in gold between two of its pictures.
View TopDecoration(const Qor_DazirPassData& data, Panel& panel) {
    // Makes a new view on each call, because the row needs two separate nodes, one on either side
    // of the name.
    const auto picture = [&data] { return kit::Icon(data.icon, 120); };
    return kit::Plate(kit::look::Plate(SeasonPassTone, 60))
        .Named("Top")
        .DockTop(Panel::TopHeight - 30, 14)
        .StretchX(120, 120)
        .Into(panel.topParentObject)
        .Children(kit::Row({.gap = kit::Gap::Medium}, picture(),
            kit::Label(data.passName, kit::type::Prize(84)).Into(panel.m_passName_Gold), picture())
                .Stretch(Insets::Symmetric(24, 6)));
}

// The bar flexes to take the width left over by the key picture and the target. The target stacks
// two alternatives in the same square of 124, a disc with a step number and a chest with a coin
// count, so the panel can swap them without moving anything. The particles come last, after both.
View KeyProgress(Panel& panel) {
    return kit::Card(kit::Icon(SeasonPassKeyPicture, 110),
        kit::ProgressBar(Tone::Gold, 72)
            .Flex()
            .Into(panel.seasonPassProgressFill)
            .Children(kit::SparkleBurst().Into(panel.fillbarParticles)),
        View("Target")
            .Size(124)
            .Into(panel.target)
            .Children(
                kit::Plate(kit::look::Disc(SeasonPassTone))
                    .Stretch()
                    .Into(panel.seasonPassIndexParent)
                    .Children(
                        kit::Label("", kit::type::Strong(SeasonPassTone)).Stretch(8).Into(panel.seasonPassIndexText)),
                kit::Icon(Qor_SpriteCollection::GetChestSpirte(RewardChestType::GOLD), 124)
                    .Into(panel.seasonPassCoinsChestParent)
                    .Children(
                        kit::Label("", kit::type::Small()).DockBottom(48, -8).Into(panel.seasonPassCoinsChestText)),
                kit::SparkleBurst().Into(panel.nextTargetParticles)));
}

// `x` is the same offset that `Cell` gives its tracks, which keeps each title above its own
// column.
View TrackTitle(std::string term, Tone tone, float x) {
    return kit::Plate(kit::look::Plate(tone, 28))
        .Size(TrackWidth, 76)
        .Pin(Place::Top, {x, -312})
        .Children(kit::Label(std::move(term), kit::type::Outlined(48, tone)).Stretch(6));
}

}  // namespace

// Picks one of three forms. A gift box wins whatever the number of rewards; otherwise fewer than
// two rewards give the single view, and two or more the double one. An empty list logs an error
// and returns the single view unfilled, so callers still get a node to place.
View SeasonPassRewardView(const Rewards& rewards) {
    if (IsSeasonPassGiftBox(rewards)) return kit::Icon("noto/wrapped-gift", 140).Named("GiftBox");
    if (rewards.size() < 2) {
        View view = RewardViewLayout(116);
        if (rewards.empty())
            Qor_DebugFile::DebugErrorMsg("card collection giveRewards is null");
        else
            view.GetNode().Get<Qor_DazirPassInfoPopUpReward>()->ShowView(rewards.front());
        return view;
    }
    View view = View("Double").Size(TrackWidth - 40, 160);
    auto& cell = view.Add<Qor_DoubleDazirPassRewardCellView>();
    view.Children(kit::Column({.gap = 0},
        kit::Row({.gap = kit::Gap::Medium}, Repeat(2, [&](int) { return kit::Icon({}, 100).Into(cell.rewardImages); })),
        kit::Row({.gap = kit::Gap::Large}, Repeat(2, [&](int) {
            return kit::Label("", kit::type::Outlined(46)).Size(130, 56).Into(cell.rewardText);
        }))));
    // Has to come after `Children`, which is what fills `rewardImages` and `rewardText` with the
    // two slots each.
    cell.SetSeasonPassCellReward(rewards);
    return view;
}

View SeasonPassPanel(Controller& pass) {
    View root = View("SeasonPassUIPanel").Stretch();
    Panel& panel = root.Add<Panel>();
    pass.seasonPassPanel = panel;

    // The list is built ahead of the screen because its content node is needed right away. What is
    // added to that node scrolls along with the steps but is not one of the recycled rows.
    View list = kit::List(Cell, 1, 0).Into(panel.rewardsScrollView);
    Node& content = *list.GetNode().Get<ScrollView>()->content;
    content.Add(TopDecoration(pass.seasonPassData, panel));
    content.Add(BonusBank(pass).Into(panel.seasonPassCoinChestUI));

    // The claimer is a sibling of the full-screen node, not a child, so switching `detector` off
    // leaves it active. The Test button is built for everyone and merely hidden from players who
    // are not testers.
    return root.Children(
        kit::FullScreen(pass.seasonPassData.passName,
            {Call(panel, &Panel::Close), SeasonPassTone, pass.seasonPassData.icon},
            View("Content").Children(kit::TimerPill().Width(360).Pin(Place::Top, {0, -14}).Into(pass.timerTexts),
                kit::IconButton("Help", "noto/white-question-mark",
                    Call(pass, &Controller::OnSeasonPassHelpButtonClick), Tone::Blue, 104)
                    .Pin(Place::TopLeft),
                kit::IconButton(
                    "Test", "noto/wrench", Call(pass.cheatPanel, &Component::SetActive, true), Tone::Grey, 104)
                    .Pin(Place::TopLeft, {124, 0})
                    .Hidden(!CheckStaff_STORE::IsTester()),
                kit::IconButton("Ranking", "noto/trophy",
                    Call(pass.leaderBoard, &Qor_DazirPassLeaderBoardPanel::OnOpenPopUp), Tone::Blue, 104)
                    .Pin(Place::TopRight),
                KeyProgress(panel).DockTop(170, 126), TrackTitle("Free", Tone::Blue, -TrackOffset),
                TrackTitle("Golden", Tone::Gold, TrackOffset), list.Stretch({0, HeaderHeight, 0, 0}),
                kit::Button("Activate", {Tone::Gold, {620, 156}, pass.seasonPassData.icon,
                                            Call(pass, &Controller::PassView_OnButtonClick_ActivatePass)})
                    .Pin(Place::Bottom, {0, 14})
                    .Into(panel.activateButton)))
            .Into(panel.detector),
        View("Claimer").Stretch().With<Qor_DazirPassRewardsClaimer>().Into(panel.seasonPassRewardsClaimer));
}

}  // namespace dm
