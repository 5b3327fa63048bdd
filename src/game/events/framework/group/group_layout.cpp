/*
 * Builds the node trees of a group event and hands their parts to the components that drive them.
 * A component is added to its view before the children are made, because Into writes each part
 * into one of its fields and Call binds taps to it. GroupEventScreens makes the info popup and the
 * board and links them to each other and to the controller; the side panel is then built from a
 * finished board. Board and side panel use the same row component, and the side panel leaves the
 * team and reward fields empty.
 */
#include "game/events/framework/group/group_layout.hpp"

#include "engine/animation/animator.hpp"
#include "game/events/framework/group/board.hpp"
#include "game/events/framework/group/board_row.hpp"
#include "game/events/framework/group/group_event.hpp"
#include "game/events/framework/group/info_popup.hpp"
#include "game/events/framework/group/side_panel.hpp"
#include "game/events/framework/group/start_check.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/framework/views/hint_view.hpp"
#include "game/events/framework/views/target_views.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using namespace kit;
using Board = Qor_CommonEventPlayAreaPop;
using BoardRow = Qor_CommonEventUserDetails;

/// What the screens of one event share.
struct Shared {
    // Held by reference, so a Shared must not outlive the controller and the look; it is a local
    // of GroupEventScreens.
    const GroupEventData& data;
    const EventLook& look;
    // May be null, and then the countdown is hidden.
    Ref<Qor_WeekMonthlyEventTimer> timer;
    Action showHint;
};

View Countdown(const Shared& event) {
    View pill = TimerPill().Hidden(!event.timer);
    // Each call registers the text of its own pill, so the info popup and the board both follow
    // the one timer.
    if (event.timer) event.timer->AddTimerText(pill.GetNode().GetInChildren<Text>());
    return pill;
}

View RewardsCard(std::string term, const Rewards& rewards) {
    return Card(Label(std::move(term), type::Body(), Place::Left).Flex(),
        Each(rewards, [](const RewardDataType& reward) { return RewardIcon(reward, 116); }));
}

/// A point for each win, in the event's own picture.
View ScoringCard(const EventLook& look) {
    View targets = EventTargets(116);
    targets.GetNode().Get<Qor_EventTargetView>()->SetUI({{{Sprite(look.icon), EventGoalTarget::LevelWin, 1}}});
    return Card(Label("Every win scores a point", type::Body(), Place::Left).Flex(), std::move(targets));
}

View InfoPopup(Qor_CommonEventInfos& info, const Shared& event) {
    // Shared by the close button and Start, so dismissing the popup runs StartButtonClick as well.
    const Action start = Call(info, &Qor_CommonEventInfos::StartButtonClick);
    return Popup(event.look.title, {.onClose = start, .tone = event.look.tone, .picture = event.look.icon},
        HintButton(event.showHint), Countdown(event), Label(event.look.blurb).Into(info.EventStartQuotet),
        Label("Event is Over! Please Wait for The Event to Start Again!").Into(info.EventEndQuotet),
        ScoringCard(event.look), RewardsCard("First place", event.data.giveRewards),
        RewardsCard("For joining", event.data.startRewards).Into(info.HeartIcon),
        kit::Button("Start", {.onClick = start}).Named("Join").Into(info.StartText))
        .Into(info.detector);
}

View Medal(BoardRow& row, float size) {
    // Sprite and number lie in the same spot, and SetRank leaves at least one of them empty. The
    // number scales with the medal: a size of 84 gives text of 50.4.
    return Icon({}, size).Into(row.highestRankBlock).Children(Label("", type::Heading(size * 0.6f)).Into(row.rankText));
}

View Picture(BoardRow& row, float size) {
    // The picture's own tap is off, as it sits inside a larger area that answers with AboutClick.
    return ProfilePicture({.size = size, .opensProfile = false}).Into(row.profilePictureController);
}

View RowLayout(const Shared& event) {
    View view = Row({.padding = {20, 20, 20, 26}}).Named("Racer").With<Image>(look::Card()).Height(150);
    auto& row = view.Add<BoardRow>();
    // Every row carries the first prize for its tooltip, though SetRank shows the gift only on the
    // row in first place.
    row.rewards = event.data.giveRewards;
    // The player and their team answer taps apart, side by side.
    View player = Tappable(Row({}, Medal(row, 84), Picture(row, 104)), Call(row, &BoardRow::AboutClick)).Named("About");
    // Button and TeamParent are the same node, so a row without a team loses its tap area along
    // with the name and icon.
    View team = Tappable(Row({.gap = Gap::Tiny}, Icon({}, 40).Into(row.Team_Icon),
                             Label("", type::Caption(), Place::Left)
                                 .Flex()
                                 .Set<Text>([](Text& text) {
                                     // The strip is one line of 44, so a long team name has to
                                     // shrink, down to LeastTextSize, instead of wrapping.
                                     text.SetWrapping(false);
                                     text.SetLeastSize(LeastTextSize);
                                 })
                                 .Into(row.Team_name)),
        Call(row, &BoardRow::ViewTeamClick))
                    .Named("ViewTeam")
                    .Height(44)
                    .Into(row.ViewTeamBtn)
                    .Into(row.TeamParent);
    // The plate is the row's own background, which SetData turns green for the player. The column
    // with name and team flexes, so it takes the width that the medal, picture, gift and score
    // leave over.
    return view.Into(row.plate).Children(std::move(player),
        Column({.gap = 0}, Label("", type::Body(), Place::Left).Height(56).Into(row.User_name), std::move(team)).Flex(),
        Tappable(View("Prize").Size(110, 96).Children(Icon("noto/wrapped-gift", 84).At(-10, 0)),
            Call(row, &BoardRow::GiftInfoClick))
            .Into(row.RewardObject),
        Pill(event.look.icon, 180).Into(row.Score));
}

// Built on every device; the module's Awake then switches this whole row off unless the device is
// a tester's.
View TesterTools(Board& board) {
    using Tools = Qor_CommonEventTestModule;
    View view = Row({});
    auto& tools = view.Add<Tools>(board);
    // Closing the board asks this module whether a finished group is to be kept.
    board.TestModule = tools;
    const Vec2 size(220, 100);
    return view.Children(kit::Button("+5", {Tone::Grey, size, {}, Call(tools, &Tools::TestAddScore)}),
        kit::Button("-5", {Tone::Grey, size, {}, Call(tools, &Tools::TestRemoveScore)}),
        kit::Button("Finish", {Tone::Grey, size, {}, Call(tools, &Tools::TestFinishedEvent)}));
}

View GapToLeader(Board& board) {
    View bar = ProgressBar(Tone::Gold, 56);
    // The bar's own fill and label are lent out: ShowGapToLeader moves the fill through the target
    // bar and writes its "12/20" into the label.
    auto& progress = *bar.GetNode().Get<Progress>();
    auto& steps = bar.Add<Qor_EventTargetProgressBar>();
    steps.progressBarFiller = progress.fill;
    board.progressBar = steps;
    board.goalHave = progress.label;
    return Row({.gap = Gap::Small, .padding = Insets::Symmetric(40, 0)}, Icon("noto/trophy", 64), bar.Flex())
        .Height(64);
}

// The rows and the strip are the only children of their column, with the rows first. SetEventUsers
// places the strip by counting scorers, so anything put in ahead of the rows would shift it.
// MaxUsers rows fill UserList in order, one for each entrant. The claim button is stored twice, as
// the panel to show and as the text to set.
View BoardPopup(Board& board, const Shared& event) {
    return Popup(event.look.title,
        {.onClose = Call(board, &Board::ClosePlayAreaPopup), .tone = event.look.tone, .width = 980},
        HintButton(event.showHint),
        Row({.gap = Gap::Large}, Pill("noto/trophy", 200).Into(board.HeaderRankText),
            View("Emblem").Size(170).Children(Bobbing(Icon(event.look.icon, 150)).Into(board.BoosterAnimObject),
                Pulsing(Icon("noto/wrapped-gift", 150)).Into(board.GiftBoxParent)),
            Countdown(event)),
        GapToLeader(board), Label("Previous event record!", type::Heading(50)).Height(60).Into(board.topQuote),
        Column({.gap = Gap::Tiny},
            Repeat(event.data.MaxUsers, [&](int) { return RowLayout(event).Into(board.UserList); }),
            Plate(look::DarkPill())
                .Height(60)
                .Into(board.NotGetingRewardStrip)
                .Children(Label("Win a level to get a place", type::Light(36)).Stretch(Insets::Symmetric(30, 0)))),
        kit::Button("Claim", {.onClick = Call(board, &Board::ClaimButtonClick)})
            .Named("Finish Race")
            .Into(board.ClaimPanel)
            .Into(board.ClaimText),
        TesterTools(board))
        .Into(board.detector);
}

// Team and reward fields stay null here, which is why SetData and SetRank test them before use.
View SideRow() {
    View view = Plate(look::Card()).Named("Side Racer").Height(128);
    auto& row = view.Add<BoardRow>();
    // The whole plate is one tap area. The namespace is spelled out because kit has a Button of
    // its own.
    view.Add<dm::Button>().onClick.Add(row, &BoardRow::AboutClick);
    return view.With<HitArea>().Into(row.plate).Children(Picture(row, 76).Pin(Place::TopLeft, {10, -8}),
        Medal(row, 52).Pin(Place::TopRight, {-4, -4}),
        Label("", type::Heading(44)).Size(70, 56).At(14, 16).Into(row.Score),
        Label("", type::Body(30)).DockBottom(38, 10).StretchX(10, 10).Into(row.User_name));
}

/// Skin "Box1" to "Box3", the last the grandest; it wobbles now and then.
View GiftBox(Qor_CommonEventSidePanel& panel) {
    // Hangs over the panel's top right corner, outside the column's layout, so showing it moves no
    // row.
    View view = Icon("events/gift_box_3", 96).Named("Gift Box").Anchor(Place::TopRight, {-6, -36}).IgnoreLayout();
    Node& node = view.GetNode();
    Skeleton& box = view.Add<Skeleton>();
    // The single slot is the node's own image, so changing the skin just swaps its sprite.
    box.slots = {{"box", node.Get<Image>()}};
    for (int skin = 1; skin <= 3; ++skin)
        box.skins["Box" + std::to_string(skin)] = {{"box", Sprite("events/gift_box_" + std::to_string(skin))}};
    // The wobble is over at 0.9 seconds and the last keys hold until 2.6, which gives 1.7 seconds
    // of rest in each loop. Both tracks end where they begin, so the loop does not jump.
    box.clips.push_back({.name = "Idle",
        .tracks = {{node, Property::Rotation, {{0, 0}, {0.2f, -10}, {0.45f, 8}, {0.7f, -4}, {0.9f, 0}, {2.6f, 0}}},
            {node, Property::Scale, {{0, 1}, {0.3f, 1.12f}, {0.9f, 1}, {2.6f, 1}}}},
        .loops = true});
    panel.giftBox = box;
    return view.Hidden();
}

}  // namespace

View GroupEventScreens(
    Qor_CommonEventController& controller, const EventLook& event, Ref<Qor_WeekMonthlyEventTimer> timer) {
    View view = View(event.title + " Screens").Stretch();
    auto& info = view.Add<Qor_CommonEventInfos>();
    auto& board = view.Add<Board>();
    // Both must have the controller and each other before anything is opened: OpenPopup turns to
    // infoPopup when the event is over.
    info.EventController = board.EventController = controller;
    info.board = board;
    board.infoPopup = info;

    // Made before the shared data, whose showHint is bound to this view; both popups' hint buttons
    // use it.
    View hint = EventHint(event.title, event.tone,
        {{"noto/magnifying-glass-tilted-left", "Win levels"}, {event.icon, "Every win scores a point"},
            {"noto/wrapped-gift", "Lead your group at the end to claim the prize!"}});
    const Shared shared{controller.data, event, timer,
        Call(hint.GetNode().Get<Qor_BaseHintUIView>(), &Qor_BaseHintUIView::OnButtonClick_ShowHint)};
    return view.Children(InfoPopup(info, shared), BoardPopup(board, shared), hint);
}

View GroupEventBadges(Qor_CommonEventStartCheck& check) {
    // One badge serves as both the node to show and the text to set. It and the exclamation start
    // hidden, until the check has something to show.
    return View("Badges").Stretch().Children(Badge("", Tone::Blue).Hidden().Into(check.rankBadge).Into(check.RankText),
        Badge().Hidden().Into(check.exclamation));
}

View GroupEventSidePanel(Board& board, const EventLook& event) {
    View view = View(event.title + " Side Panel").Stretch();
    auto& panel = view.Add<Qor_CommonEventSidePanel>();
    panel.board = board;
    // Taken from the board, which must therefore have been through GroupEventScreens; the row
    // count below is read through it as well.
    panel.EventController = board.EventController;
    // The icon is kept out of the column's layout, and the top padding of 60 leaves room for it.
    // Rows and start part are stored apart, as Content and StartPop, so each can be shown without
    // the other.
    return view.Children(
        Column({.gap = Gap::Tiny, .padding = {14, 60, 14, 20}}, Icon(event.icon, 104).Anchor(Place::Top).IgnoreLayout(),
            Column({.gap = 4},
                Repeat(board.EventController->data.MaxUsers, [&](int) { return SideRow().Into(panel.rows); }))
                .Into(panel.Content),
            Column({}, Label(event.title, type::Small(event.tone)).Height(90),
                kit::Button(
                    "Start", {.size = {192, 104}, .onClick = Call(panel, &Qor_CommonEventSidePanel::StartButtonClick)})
                    .Named("Join Race")
                    .Into(panel.StartText))
                .Into(panel.StartPop))
            .With<Image>(look::Card(event.tone))
            .Width(224)
            .Children(GiftBox(panel))
            .Pin(Place::Left, {12, -20})
            .Into(panel.Panel));
}

}  // namespace dm
