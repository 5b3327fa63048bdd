/*
 * Builds the team treasure's main, information and hint popups and connects them to the code that
 * runs them. TeamTreasureScreens is the entry: it builds the hint first, links the start check
 * with both popups, then builds their views. While a view is built, Into stores its parts in the
 * popup's members, so code that uses such a member has to run after the view exists. The timer and
 * the hint's action are shared by the main and information popups.
 */
#include "game/events/team/team_treasure/team_treasure_layout.hpp"

#include "engine/ui/image.hpp"
#include "game/events/framework/event_look.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/framework/views/date_texts.hpp"
#include "game/events/framework/views/hint_view.hpp"
#include "game/events/framework/views/how_to_play.hpp"
#include "game/events/team/common/member_list.hpp"
#include "game/events/team/common/team_chest.hpp"
#include "game/events/team/team_treasure/start_check.hpp"
#include "game/events/team/team_treasure/team_treasure.hpp"
#include "game/teams/ui/join/find_team.hpp"
#include "game/teams/ui/join/join_layout.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using namespace kit;
using Main = Qor_SquadTreasureMainPopUp;
using Info = Qor_SquadTreasure_InfoPopup;

constexpr auto Title = Main::Title, Emblem = "noto/wrapped-gift", Star = "noto/glowing-star";
constexpr Tone Palette = Tone::Pink;
// The bars and the boxes over them are both measured by this width, so a box stays at its goal
// when the width changes.
constexpr float BarWidth = 760;

View Countdown(Qor_WeekMonthlyEventTimer& timer) {
    View pill = TimerPill().Width(340);
    // The timer is given the text inside the pill. Each popup makes its own pill, so one timer
    // serves a text in both.
    timer.AddTimerText(pill.GetNode().GetInChildren<Text>());
    return pill;
}

class Qor_TeamChestDatesParser : public Qor_EventDateParser {
public:
    Qor_TeamChestDatesParser()
        : Qor_EventDateParser(ScheduleDates([] {
              // The start check is looked up when the dates are asked for, not captured, and
              // without one the parser gets an empty timer.
              const Ref<Qor_SquadTreasureEventStartCheck> check = Qor_SquadTreasureEventStartCheck::instance;
              return check ? check->timeScript : Ref<Qor_WeekMonthlyEventTimer>();
          })) {}
};

// The ten levels and three boxes are written out as text, here, in the hint and in the member
// list's caption. They do not follow minRequiredLevelForGettingReward or the number of boxes in
// the data, so a change there needs these texts changed too.
View Steps() {
    const auto step = [](Sprite picture, const char* term) {
        return Card(Icon(std::move(picture), 100), Label(term, type::Body(40), Place::Left).Flex());
    };
    return Column({.gap = Gap::Tiny}, step(Star, "Every level you win is a star for your team."),
        step(Emblem, "Your team's stars open three gift boxes."),
        step("noto/busts-in-silhouette", "Win 10 levels yourself to share every box."));
}

// Holds the parts for every state of the event at once: the steps, the closed notice and the three
// buttons are all built here and handed to info through its members.
View InfoPopup(Info& info, Qor_WeekMonthlyEventTimer& timer, Action showHint) {
    return Popup(Title, {.onClose = Call(info, &Info::CloseInfoPopup), .tone = Palette, .picture = Emblem},
        HintButton(std::move(showHint)), Countdown(timer), EventDates<Qor_TeamChestDatesParser>(),
        Steps().Into(info.StartText),
        Label("The treasure is closed for now. Come back for the next round!").Into(info.EndText),
        kit::Button("Play", {.onClick = Call(info, &Info::ContinueClick, false)})
            .Into(info.ContinueButton)
            .Into(info.ButtonText),
        kit::Button("Sign In", {.tone = Tone::Blue, .onClick = Call(info, &Info::SignInClick)}).Into(info.SignInBtn),
        RandomTeamButton(Call(info, &Info::OnButtonClick_Random)).Into(info.RandomButton))
        .Into(info.Detector);
}

// Needs popup.data.boxes filled beforehand, because one chest is made for each box here and none
// is added later in this code.
View ScoreBar(Main& popup) {
    View bar = ProgressBar(Tone::Gold, 48).Width(BarWidth);
    popup.RewardFiller = bar.GetNode().Get<kit::Progress>()->fill;
    // The bar's own label is switched off, since the score is shown in the pill above it.
    bar.GetNode().Get<kit::Progress>()->label->GetNode().SetActive(false);
    // A second, green bar lies at the same spot, already full and hidden, ready to stand in for
    // the gold one.
    View full = ProgressBar(Tone::Green, 48).Width(BarWidth);
    full.GetNode().Get<kit::Progress>()->label->GetNode().SetActive(false);
    full.GetNode().Get<kit::Progress>()->fill->fillAmount = 1;
    View holder = View("Boxes")
                      .Size(BarWidth, 200)
                      .Children(std::move(bar).Anchor(Place::Bottom, {0, 40}).Into(popup.FillerObject),
                          std::move(full).Anchor(Place::Bottom, {0, 40}).Hidden().Into(popup.EndFillerObject));
    // The data counts boxes from 0, while the picture names and OpenBox count from 1: boxes[0]
    // shows events/gift_box_1 and calls OpenBox(1).
    for (int box = 0; box < std::ssize(popup.data.boxes); ++box) {
        const std::string skin = "events/gift_box_" + std::to_string(box + 1);
        View mark = TeamChest("Box " + std::to_string(box + 1), skin, skin, Call(popup, &Main::OpenBox, box + 1), 110);
        TeamChestMark& chest = *mark.GetNode().Get<TeamChestMark>();
        chest.claimedMaterial = Material::Grey();
        chest.goalOnlyInProgress = true;
        // FillerAmount is a share of the bar: at 0.5 the chest is placed at 0.5 * 760 - 20 = 360
        // from the left.
        holder.Append(std::move(mark)
                .Anchor(Place::Left, {popup.data.boxes[box].FillerAmount * BarWidth - 20, 0})
                .Into(popup.boxMarks));
    }
    return Column({.gap = Gap::Tiny}, Pill(Star, 300).Into(popup.TeamTrmScoreText), std::move(holder));
}

/// The first places show the prize that they win after the round.
void ShowPrize(const Rewards& prizes, Node& row, int place) {
    // A row can be decorated more than once, so the icon is searched for by name and added only
    // the first time.
    Ref<Node> prize = row.Find("Prize");
    if (!prize) {
        prize = row.Add(RewardIcon({}, 96).Named("Prize"));
        // Puts the new icon just before the row's last child: with four children, the icon
        // included, it gets index 2 and the last keeps index 3.
        prize->SetSiblingIndex(row.ChildCount() - 2);
    }
    // Places count from 1. With three prizes, place 3 shows prizes[2] and place 4 hides the icon,
    // which also clears a prize left from the row's earlier place.
    const bool shown = place >= 1 && place <= std::ssize(prizes);
    prize->SetActive(shown);
    if (shown) prize->Get<RewardSlot>()->Show(prizes[place - 1]);
}

View MainPopup(Main& popup, Qor_WeekMonthlyEventTimer& timer, Action showHint) {
    return Popup(Title, {.onClose = Call(popup, &Main::ClosePopup), .tone = Palette, .width = 1000},
        HintButton(std::move(showHint)),
        Row({.gap = Gap::Small}, Icon("noto/shield", 90).Into(popup.TeamIcon),
            Label("", type::Heading(48), Place::Left).Width(420).Into(popup.TeamNameText),
            View("Time").Size(340, 90).Children(Countdown(timer).Into(popup.TimerText),
                Label("Finished", type::Strong()).Stretch().Hidden().Into(popup.FinishedText))),
        ScoreBar(popup), TeamMembers("Win 10 levels to share the boxes", 820).Into(popup.members).Named("Members"),
        TesterButtons({{"+50", Call(popup, &Main::TestAdd10Score)}}))
        .Into(popup.Detector);
}

}  // namespace

EventLook TeamTreasureLook() {
    return {Title, "Win levels with your team and open the gift boxes.", Emblem, Palette};
}

View TeamTreasureScreens(
    Qor_SquadTreasureEventStartCheck& check, Main& popup, Info& info, Qor_WeekMonthlyEventTimer& timer) {
    View hint = EventHint(Title, Palette,
        {{Star, "Every level you win is a star for your team."}, {Emblem, "Your team's stars open three gift boxes."},
            {"noto/busts-in-silhouette", "Win 10 levels yourself to share every box."},
            {"noto/1st-place-medal", "The best three of the team win a prize of their own."}});
    // Taken from the hint's node before the view is moved into the screens below, and copied into
    // both popups' hint buttons.
    const Action showHint = Call(hint.GetNode().Get<Qor_BaseHintUIView>(), &Qor_BaseHintUIView::OnButtonClick_ShowHint);
    // The links go both ways: each popup can reach the start check, and the start check can reach
    // each popup.
    popup.startCheck = info.startCheck = check;
    check.mainPopup = popup;
    check.infoPopup = info;
    View main = MainPopup(popup, timer, showHint);
    // Has to follow MainPopup, which fills popup.members. The lambda keeps a reference to the
    // popup, so the popup must live as long as the list can call it; in return rankRewards is read
    // afresh for every row.
    popup.members->decorate = [&popup](Node& row, const TeamMemberList::Entry&, int place) {
        ShowPrize(popup.data.rankRewards, row, place);
    };
    View screens = View("Varev Avizerir Screens").Stretch();
    info.RandomTeamFinder = screens.Add<Qor_RandomTeamFinder>();
    return std::move(screens).Children(InfoPopup(info, timer, showHint), std::move(main), std::move(hint));
}

}  // namespace dm
