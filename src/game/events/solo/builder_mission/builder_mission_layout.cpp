/*
 * Builds the mission popup, the bonus step's panel and the hint, and hands their nodes to the
 * components that drive them. Into stores a built node in a component's field, and Call binds a
 * tap to a component's method, so the popup, bonus and timer must exist before any view is made.
 * The hint is built first, because the mission screen's hint button needs its action. All the
 * countdown texts go to the one timer passed in.
 */
#include "game/events/solo/builder_mission/builder_mission_layout.hpp"

#include "engine/animation/animator.hpp"
#include "game/core/check_staff.hpp"
#include "game/events/framework/views/hint_view.hpp"

namespace dm {
namespace {

using namespace kit;
using MissionPopup = Qor_GranyMissionPopUp;
using StepPanel = Qor_BuilderMissionPopupManager;

constexpr Tone Palette = Tone::Pink;
constexpr auto Title = "Vedade Vuriduz", Granny = "noto/old-woman", Cookie = "noto/cookie";

View TesterButton(std::string term, Action onClick) {
    return kit::Button(std::move(term), {Tone::Grey, {220, 108}, {}, std::move(onClick)});
}

View Tick(float size) {
    // The mark takes two thirds of the disc, about 55 on a disc of 84.
    return Plate(look::Disc(Tone::Green)).Size(size).Children(Icon("kit/tick", size * 0.66f));
}

/// The missions in a row, and the jackpot at their end.
View Chain(MissionPopup& popup) {
    View jackpot = Icon("chest/gold", 130).Named("Jackpot");
    // Takes the node while the view still owns it here, since the view is moved into the row
    // below.
    const Action showJackpot = Call(popup, &MissionPopup::ShowJackpotInfo, Ref(jackpot.GetNode()));
    return Row({.gap = 20},
        Repeat(static_cast<int>(popup.m_granyMissionData.m_granyMissionData.size()),
            [&](int level) {
                // Levels count from 0 and labels from 1. The tick is as wide as the disc, so it
                // covers the number when shown.
                return Plate(look::Disc(Palette))
                    .Size(84)
                    .Children(
                        Label(std::to_string(level + 1), type::Strong(Palette)), Tick(84).Into(popup.missionTicks));
            }),
        Tappable(std::move(jackpot), showJackpot));
}

View BonusButton(StepPanel& bonus) {
    View card = Card().Named("Bonus Jar");
    auto& button = card.Add<Qor_BuilderMissionUiButton>();
    // Must match the panel's own target, since the button's bar and notification are worked out
    // from this copy. The default of 1 would raise the notification at the first item.
    button.targetValue = bonus.collectionStepInfo.targetAmount;
    // Lets the panel refresh this button whenever its own bar changes.
    bonus.cardButton = button;
    return Tappable(
        card.Children(Icon("noto/jar", 90), Label("Bonus Jar", type::Heading(46)),
            ProgressBar(Tone::Gold).Flex().Into(button.bar), Badge().IgnoreLayout().Into(button._notification)),
        Call(bonus, &StepPanel::OpenGrannyMissionPanel));
}

View MissionScreen(MissionPopup& popup, StepPanel& bonus, Qor_WeekMonthlyEventTimer& timer, Action showHint) {
    // The target's picture, the description and the bars start out blank here and are left for the
    // popup to fill.
    return Popup(Title, {.onClose = Call(popup, &MissionPopup::ClosePopUp), .tone = Palette, .picture = Granny},
        HintButton(std::move(showHint)), TimerPill().Into(timer.TimerTextAr), Chain(popup),
        Label("").Into(popup.m_descriptionText),
        Card(Icon({}, 110).Into(popup.m_targetImage), ProgressBar(Tone::Green, 72).Flex().Into(popup.progress),
            Tappable(RewardIcon().Named("Reward").Into(popup.reward), Call(popup, &MissionPopup::ShowRewardsInfos))),
        BonusButton(bonus),
        kit::Button("Continue", {.onClick = Call(popup, &MissionPopup::ContinueButtonClicked)})
            .Into(popup.ContinueButtonText),
        Row({}, TesterButton("+10", Call(popup, &MissionPopup::OnClickOnTestButton)),
            TesterButton("Last", Call(popup, &MissionPopup::SetGrannyMissionLastReward)))
            .Hidden(!CheckStaff_STORE::IsTester()))
        .Into(popup.Detector);
}

View BonusScreen(StepPanel& bonus, Qor_WeekMonthlyEventTimer& timer) {
    const Action close = Call(bonus, &StepPanel::CloseMenuWithoutActionButton);
    return Popup("Bonus Jar", {.onClose = close, .tone = Palette, .picture = "noto/jar"},
        TimerPill().Into(timer.TimerTextAr), Label("The cookies of every mission also fill the jar."),
        Card(Icon(Cookie, 110), ProgressBar(Tone::Gold, 72).Flex().Into(bonus.FillBar),
            RewardIcon(bonus.collectionStepInfo.reward.front())
                .Into(bonus.rewardImage)
                .Children(Tick(64).Pin(Place::TopRight, {12, 12}).Into(bonus.paidTick))),
        kit::Button("OK", {.onClick = close}),
        TesterAmountRow(Call(bonus, &StepPanel::CheatButtonClicked))
            .Children(TesterButton("Reset", Call(bonus, &StepPanel::ResetKeys)))
            .Hidden(!CheckStaff_STORE::IsTester()))
        .Into(bonus.detector);
}

}  // namespace

EventLook BuilderMissionLook() {
    return {Title, "Bring Granny her cookies, mission by mission.", Granny, Palette};
}

// The popup's references are set from the finished views, found by node name: Picture for the
// images and Step for the parts of the hint. Renaming those nodes in the shared layouts would
// break the lookups here.
View BuilderMissionLayout(MissionPopup& popup, StepPanel& bonus, Qor_WeekMonthlyEventTimer& timer) {
    View hint = EventHint(Title, Palette,
        {{"noto/magnifying-glass-tilted-left", "Find differences and win the level"},
            {Cookie, "Each difference is a cookie for Granny"},
            {"chest/gold", "Finish every mission for the Grand Prize"}});
    const Ref<Qor_BaseHintUIView> hintView = hint.GetNode().GetInChildren<Qor_BaseHintUIView>();
    const Action showHint = Call(hintView, &Qor_BaseHintUIView::OnPlayInAnimation);
    View screen = MissionScreen(popup, bonus, timer, showHint);
    popup.AllSpines = {{EventGoalTarget::CommonObject, Granny, Cookie}};
    // Looked up before the screen is moved into the view that is returned.
    popup.mainImage = screen.GetNode().Find("Picture")->Get<Image>();
    // The second step of the hint shows the item.
    std::vector<Ref<Node>> steps;
    for (const auto& part : hintView->hintInAnimator->GetNode().Children()) {
        if (part->name == "Step") steps.emplace_back(part.get());
    }
    // Index 1 is the second step, the one with the cookie, and at throws if the hint has fewer
    // than two.
    popup.mergeObjectHint = steps.at(1)->Find("Picture")->Get<Image>();
    return View("Screens").Stretch().Children(std::move(screen), BonusScreen(bonus, timer), hint);
}

}  // namespace dm
