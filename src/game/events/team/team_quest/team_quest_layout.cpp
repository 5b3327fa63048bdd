/*
 * Builds the team quest screens as trees of views and binds them to the components that run them.
 * TeamQuestScreens adds the popup components to one root view, links them to each other and to the
 * controller, then calls the builders. These hand widgets to component fields through Into and
 * clicks to component methods through Call, so many labels start blank, to be filled later. Order
 * matters: components exist before a builder takes references to them, the hint before the action
 * that opens it, and the main popup before its member list is decorated.
 */
#include "game/events/team/team_quest/team_quest_layout.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/events/framework/event_look.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/framework/views/date_texts.hpp"
#include "game/events/framework/views/hint_view.hpp"
#include "game/events/framework/views/how_to_play.hpp"
#include "game/events/framework/views/target_views.hpp"
#include "game/events/team/common/member_list.hpp"
#include "game/events/team/common/team_chest.hpp"
#include "game/events/team/team_quest/controller.hpp"
#include "game/events/team/team_quest/progress_animation.hpp"
#include "game/events/team/team_quest/screens.hpp"
#include "game/events/team/team_quest/team_quest.hpp"
#include "game/teams/ui/join/find_team.hpp"
#include "game/teams/ui/join/join_layout.hpp"
#include "game/ui/controls/click_animation.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using namespace kit;
using Main = Qor_SquadMissionMainPopUp;
using Row = Qor_SingleSquadMissionInfoUI;
using QuestPopup = Qor_SquadMissionEventQuestInfoPopUp;
using Info = Qor_SquadMissionEventInfoPopUp;
using Anim = Qor_SquadMissionMainPopUpUIAnimation;

constexpr auto Title = Qor_SquadMissionEvent::Title, Emblem = "noto/handshake", Star = "noto/glowing-star";
constexpr Tone Palette = Tone::Teal;
/// The most goals that a quest has.
constexpr int MostGoals = 2;
// Shared by the bar and the chests on it, since each chest's position is a fraction of this width.
// Giving the bar another width alone would pull the chests away from their marks.
constexpr float BarWidth = 640;

// The timer gets the first Text found inside the pill, so the pill must contain one. Each call
// registers another text, which is how the info popup and the main popup show the same countdown.
View Countdown(Qor_WeekMonthlyEventTimer& timer) {
    View pill = TimerPill().Width(340);
    timer.AddTimerText(pill.GetNode().GetInChildren<Text>());
    return pill;
}

// The amount's type size follows the icon's: an icon of 80 gets a heading of 48, and one of 90
// gets 54. The label starts empty, and both refs go back to the caller's component to be filled
// in.
View Reward(Ref<Image>& icon, Ref<Text>& amount, float size) {
    return kit::Row(
        {.gap = Gap::Tiny}, Icon("noto/coin", size).Into(icon), Label("", type::Heading(size * 0.6f)).Into(amount));
}

/// The round's first and last moments, as the schedule gave them to the event.
View RoundDates() {
    return EventDates<Qor_EventDateParser>([] {
        const auto event = Qor_SquadMissionEvent::Get();
        // Without an event, or before the event has a start date, empty dates are returned instead
        // of a formatted default DateTime.
        if (!event || event->eventStartDateTime == DateTime()) return Qor_EventDateParser::Dates{};
        return Qor_EventDateParser::Dates{event->eventStartDateTime.ToString(), event->eventEndDateTime.ToString()};
    });
}

// The started column and the resting label are both built, as are the Play, Sign In and random
// team buttons. Nothing is chosen here: each goes into its own field of info, which can then show
// or hide it. The Play button goes to two fields, one for the button and one for its text.
View InfoPopup(Info& info, Qor_WeekMonthlyEventTimer& timer, Action showHint) {
    const auto step = [](Sprite picture, const char* term) {
        return Card(Icon(std::move(picture), 100), Label(term, type::Body(40), Place::Left).Flex());
    };
    return Popup(Title, {.onClose = Call(info, &Info::HidePanel), .tone = Palette, .picture = Emblem},
        HintButton(std::move(showHint)), Countdown(timer), RoundDates(),
        Column({.gap = Gap::Tiny}, step("noto/clipboard", "Take a quest and reach its goals."),
            step(Star, "Every quest done adds stars to your team."),
            step("chest/gold", "Your team's stars open chests for everyone who did a quest."))
            .Into(info.eventStartedGameobject),
        Label("The team quests are resting. Come back for the next round!").Into(info.eventNotActiveGameobject),
        kit::Button("Play", {.onClick = Call(info, &Info::OnButtonClick_Play)})
            .Into(info.PlayBtn)
            .Into(info.continueButtonText),
        kit::Button("Sign In", {.tone = Tone::Blue, .onClick = Call(info, &Info::SignInClick)}).Into(info.SignInBtn),
        RandomTeamButton(Call(info, &Info::RandomButtonClick)).Into(info.RandomButton))
        .Into(info.panelDetector);
}

/// The row leans in while its bar fills, and pops when its quest is done.
void AnimateRow(Row& row, View& view) {
    Node& node = view.GetNode();
    auto& animations = view.Add<Qor_SingleQuestViewUIAnimations>();
    auto& animator = view.Add<Animator>();
    // The lean-in ends at scale 1.04 and the lean-out starts there, so the two join without a
    // jump; change both values together. The completion pop rises to 1.08 at 0.2, dips to 0.97 at
    // 0.45 and settles on 1 at 0.7, which leaves the row at its natural size.
    animator.clips = {{.name = animations.progressInID, .tracks = {{node, Property::Scale, {{0, 1}, {0.25f, 1.04f}}}}},
        {.name = animations.progressOutID, .tracks = {{node, Property::Scale, {{0, 1.04f}, {0.25f, 1}}}}},
        {.name = animations.taskCompleteID,
            .tracks = {{node, Property::Scale,
                {{0, 1}, {0.2f, 1.08f, Ease::OutQuad}, {0.45f, 0.97f}, {0.7f, 1, Ease::OutBack}}}}}};
    animations.questAnimator = animator;
    // The link runs both ways: the animations know their row, and the row can start its
    // animations.
    animations.mySingleQuestInfoUI = row;
    row.singleQuestViewUIAnimations = animations;
    view.Append(SparkleBurst(200).Hidden().Into(animations.starParticles));
}

// Rows are numbered from 1 in their node names but from 0 in questIndex, the index that
// GetQuestIDOf takes. The caller makes them in ascending order, so generatedTeamQuestInfoObjects
// follows the quest list.
View QuestRow(Main& popup, int index) {
    View view = Card().Named("Quest " + std::to_string(index + 1)).Height(210);
    auto& row = view.Add<Row>();
    row.popup = popup;
    row.questIndex = index;
    row.questBGImage = view.GetNode().Get<Image>();
    popup.generatedTeamQuestInfoObjects.emplace_back(row);
    // Needs the view whole, so it comes before the view is moved into Tappable below. The row can
    // still be used after that move because it is a component on the node, not part of the View
    // handle.
    AnimateRow(row, view);
    return Tappable(std::move(view).Children(EventTargets(110).Into(row.eventTargetView),
                        Column({.gap = 0}, Label("", type::Body(36), Place::Left).Height(84).Into(row.infoText),
                            Label("", type::Caption(), Place::Left).Height(44).Into(row.taskTakenText),
                            ProgressBar(Palette, 50).Into(row.progressGameObject).Into(row.progress))
                            .Flex(),
                        Icon(Star, 70).Into(row.starGameObject),
                        Reward(row.rewardImage, row.rewardCoinsText, 80).Into(row.rewardInfoGameObject),
                        Icon("noto/check-mark-button", 90).Into(row.claimedButtonGameObject)),
        Call(row, &Row::OnButtonClick_ShowQuest));
}

// Builds the team's star count and, beside it, the bar with one chest for each checkpoint in the
// data. The chests are laid over the bar inside a holder of the same width, so both measure from
// the same left edge.
View StarBar(Main& popup, Anim& animation, const Qor_SquadMissionData& data) {
    View bar = ProgressBar(Tone::Gold, 48).Width(BarWidth);
    // The fill image is taken out directly, so the popup can drive the bar without going through
    // kit::Progress. This has to happen before the bar is moved into the holder.
    popup.progressFillImage = bar.GetNode().Get<kit::Progress>()->fill;
    // The bar's own label is switched off; the star count has its text in the pill to the left.
    bar.GetNode().Get<kit::Progress>()->label->GetNode().SetActive(false);
    View holder = View("Chests").Size(BarWidth, 200).Children(std::move(bar).Anchor(Place::Bottom, {0, 40}));
    for (int index = 0; index < std::ssize(data.teamQuestCheckPointRewardDatas); ++index) {
        const auto& chest = data.teamQuestCheckPointRewardDatas[index];
        // Every type other than GOLD and SILVER gets the bronze pictures, so a new chest type
        // needs a case here to look different.
        const std::string look = chest.rewardChestType == RewardChestType::GOLD     ? "gold"
                                 : chest.rewardChestType == RewardChestType::SILVER ? "silver"
                                                                                    : "bronze";
        // ChestTapped receives the index counted from 0, although the node's name counts from 1.
        // The chest's place comes from targetFillAmount and not from goalToReach: 0.5 gives 0.5 *
        // 640 - 20 = 300, and 1 gives 620.
        holder.Append(TeamChest("Chest " + std::to_string(index + 1), "chest/" + look, "chest/" + look + "_open",
            Call(popup, &Main::ChestTapped, index), 110)
                .Anchor(Place::Left, {chest.targetFillAmount * BarWidth - 20, 0})
                .Into(popup.teamQuestRewardChestUIs));
    }
    return kit::Row({.gap = Gap::Small},
        Tappable(Pill(Star, 170).Into(popup.starsText).Children(SparkleBurst(160).Into(animation.starParticle)),
            Call(popup, &Main::OnButtonClick_CurrentStars))
            .Named("Team Stars")
            .With<Qor_ClickAnimation>()
            .Into(animation.barClickAnimation)
            .Into(animation.targetPos),
        std::move(holder));
}

View QuestPopupView(QuestPopup& quest) {
    // Makes one name slot, a plate with a stretched label inside, and reports both through the
    // refs, so they are set once the call returns.
    const auto slot = [](Ref<Image>& plate, Ref<Text>& name) {
        return Plate(look::Card())
            .Size(250, 90)
            .Into(plate)
            .Children(Label("", type::Body(36)).Stretch(Insets::Symmetric(14, 0)).Into(name));
    };
    // Three across, clear of the card's edges. The popup puts the player's slot first once the player takes the quest,
    // and otherwise at the first place that nobody holds.
    View slots = Grid(3, {.gap = Gap::Small}, slot(quest.myQuestBGImage, quest.myQuestParticipantText));
    // With the player's own slot above, five places make six slots, or two rows of three. Five is
    // also the default of totalNumberOfTasks, but this loop does not read that setting, so a
    // larger limit needs more places here.
    for (int place = 0; place < 5; ++place) {
        Ref<Image> plate;
        Ref<Text> name;
        // The slot has to be built before the push_backs below, since building it is what sets
        // plate and name. Both lists are filled in the same pass, so an index means the same slot
        // in each.
        slots.Append(slot(plate, name));
        quest.questBGImages.push_back(plate);
        quest.questTakenParticipantsTexts.push_back(name);
    }
    // One progress bar is made for each possible goal, up to MostGoals, because the popup is built
    // once and then serves whichever quest is opened. Choose and Leave are both built too, each
    // bound to its own field.
    return Popup("Quest", {.onClose = Call(quest, &QuestPopup::HidePanel), .tone = Palette, .width = 960},
        kit::Row({.gap = Gap::Medium}, EventTargets(120).Into(quest.eventTargetView),
            Icon("noto/check-mark-button", 90).Into(quest.tickParent)),
        Label("", type::Body()).Into(quest.eventQuestInfoText),
        Column({.gap = Gap::Tiny},
            Repeat(MostGoals, [&](int) { return ProgressBar(Palette, 50).Width(700).Into(quest.questProgressViews); })),
        kit::Row({.gap = Gap::Large}, Icon(Star, 80).Into(quest.starParent),
            Reward(quest.rewardImage, quest.rewardCountText, 90).Into(quest.rewardInfoParent)),
        std::move(slots),
        kit::Row({.gap = Gap::Medium},
            kit::Button("Choose", {.size = {380, 130}, .onClick = Call(quest, &QuestPopup::OnButtonClick_SelectTask)})
                .Into(quest.selectTaskButton)
                .Into(quest.selectButtonText),
            kit::Button("Leave",
                {.tone = Tone::Red, .size = {300, 130}, .onClick = Call(quest, &QuestPopup::OnButtonClick_LevelTask)})
                .Into(quest.leaveTaskButton)))
        .Into(quest.panelDetector);
}

// The quest list and the team list are stretched over the same page area, with the team list
// hidden at first, so the popup opens on the first tab, Quests.
View MainPopup(
    Main& popup, Anim& animation, const Qor_SquadMissionData& data, Qor_WeekMonthlyEventTimer& timer, Action showHint) {
    View quests = Column({.gap = Gap::Tiny});
    for (int index = 0; index < std::ssize(data.teamSingleQuestDatas); ++index) quests.Append(QuestRow(popup, index));
    View list = Scroller(std::move(quests)).Named("Quests");
    // Taken before the list is moved into the page below. The popup holds the ScrollView itself
    // here, and the view around it separately as tasksScrollView.
    popup.tasksScroll = list.GetNode().Get<ScrollView>();
    return Popup(Title, {.onClose = Call(popup, &Main::HidePanel), .tone = Palette, .width = 1000},
        HintButton(std::move(showHint)), Countdown(timer), StarBar(popup, animation, data),
        Tabs({"Quests", "Team"}).Into(popup.tabs),
        View("Pages").Height(820).Children(
            std::move(list).Stretch().Into(popup.tasksScrollView), TeamMembers("Do a quest to share the chests", 820)
                                                                       .Stretch()
                                                                       .Hidden()
                                                                       .Into(popup.teamMembersScrollView)
                                                                       .Into(popup.members)),
        TesterButtons({{"+1", Call(popup, &Main::TestAddProgress)}, {"Chest", Call(popup, &Main::TestChest)}}),
        Icon(Star, 90).IgnoreLayout().Hidden().Into(animation.starObject))
        .Into(popup.panelDetector);
}

}  // namespace

EventLook TeamQuestLook() {
    return {Title, "Take quests with your team and open chests together.", Emblem, Palette};
}

// All the components are added to the single root view, and the builders then fill their fields.
// The references between them are set first, while the widget fields stay empty until the matching
// builder has run.
View TeamQuestScreens(
    Qor_SquadMissionController& controller, const Qor_SquadMissionData& data, Qor_WeekMonthlyEventTimer& timer) {
    View view = View("Rovad Uviredo Screens").Stretch();
    auto& info = view.Add<Info>();
    info.RandomTeamFinder = view.Add<Qor_RandomTeamFinder>();
    auto& main = view.Add<Main>();
    auto& animation = view.Add<Anim>();
    animation.teamQuestMainPopUp = main;
    main.teamQuestMainPopUpUIAnimation = animation;
    auto& quest = view.Add<QuestPopup>();
    info.controller = main.controller = controller;
    info.timeScript = timer;
    main.questPopup = quest;
    quest.popup = main;
    controller.infoPopup = info;
    controller.mainPopup = main;
    View hint = EventHint(Title, Palette,
        {{"noto/clipboard", "Take a quest and reach its goals."}, {Star, "Every quest done adds stars to your team."},
            {"chest/gold", "Your team's stars open chests for everyone who did a quest."},
            {"noto/handshake", "Each quest has room for a few teammates."}});
    // Set before showHint is made, because that action is bound to this field's component and is
    // shared by the info popup and the main popup.
    controller.HintUIView = hint.GetNode().Get<Qor_BaseHintUIView>();
    const Action showHint = Call(controller.HintUIView, &Qor_BaseHintUIView::OnButtonClick_ShowHint);
    // Built into a local instead of inside the final Children call, because this is what sets
    // main.members, which is needed just below.
    View mainPopup = MainPopup(main, animation, data, timer, showHint);
    // Places follow the stars over the whole team, but a medal is for a member who did a quest.
    main.members->decorate = [](Node& row, const TeamMemberList::Entry& entry, int place) {
        // Entries with a share, and places past the third, keep the look they already have. A
        // member in second place without a share loses the medal picture and shows a plain "2"
        // instead.
        if (entry.hasShare || place > 3) return;
        const Ref<kit::RankRow> rank = row.Get<kit::RankRow>();
        rank->medal->sprite = {};
        rank->rank->SetText(ToText(place));
    };
    return view.Children(
        InfoPopup(info, timer, showHint), std::move(mainPopup), QuestPopupView(quest), std::move(hint));
}

/// Inside the button's medallion, over its picture, and clear of the countdown below it.
View TeamQuestHomeGoals(Qor_SquadMissionEventStartCheck& check) {
    // The offset is -(152 - 84) / 2 = -34, which leaves 34 above and 34 below the icons and so
    // centres them in the medallion. Derive it again if either size changes.
    constexpr float Size = 84, Medallion = 152;
    return EventTargets(Size)
        .Pin(Place::Top, {0, -(Medallion - Size) / 2})
        .Hidden()
        .Into(check.currentQuestImageSetter);
}

}  // namespace dm
