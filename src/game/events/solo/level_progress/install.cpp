#include "game/events/solo/level_progress/install.hpp"

#include "game/core/game_delegates.hpp"
#include "game/events/solo/basket_rush/basket_rush_event.hpp"
#include "game/events/solo/builder_mission/builder_mission.hpp"
#include "game/events/solo/level_progress/level_progress.hpp"
#include "game/events/solo/weekly_menu/weekly_menu.hpp"
#include "game/gameplay/results/in_game_events_handler.hpp"
#include "game/gameplay/results/out_of_move_popup.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using namespace kit;

View BadgeLayout() {
    View view("Badge");
    auto& badge = view.Add<Qor_EventProgressAnimationObject>();
    return view.With<CanvasGroup>()
        .Into(badge.objectCanvasGroup)
        .Children(Icon({}, 76).At(-30, 70).Into(badge.picture),
            Label("", type::Strong()).At(40, 62).Into(badge.progressText));
}

/// The Weekly Menu's days that count a booster.
void AddMenuGoal(std::vector<Qor_EventAnimationObjectData>& goals) {
    using enum Qor_EventsNames;
    static const std::map<Qor_EventsNames, EventGoalTarget> Boosters{{Qor_RocketFireMonday, EventGoalTarget::Hint},
        {Qor_BlastingBombWednesday, EventGoalTarget::TimeFreeze}, {Qor_RainbowFriday, EventGoalTarget::MagicWand}};
    const auto day = Qor_BaseWeeklyMenu::GetCurrentActiveEvent();
    if (!day || !day->CanCollectProgress() || !Boosters.contains(day->GetMyName())) return;
    goals.push_back({Boosters.at(day->GetMyName()), day->weeklyEventData.targetDisplayImage});
}

void AddCountedGoals(std::vector<Qor_EventAnimationObjectData>& goals) {
    AddMenuGoal(goals);
    Qor_BasketRushEvent& baskets = *Qor_BasketRushEvent::instance;
    if (const auto row = baskets.GetEventStateData(0))
        goals.push_back({baskets.GetSantasFortuneUISetData().chest.eventGoalTarget, row->targetDisplayImage, baskets});
    if (Qor_BuilderMission::IsEventActive()) goals.push_back({Qor_BuilderMission::currentDropType, "noto/cookie"});
}

/// Above the dialog's last row, which holds its buttons.
Qor_WeeklyMenuProgressLossUIPanel& AddLossWarning(Node& dialog) {
    constexpr int Slots = 4;
    auto& panel = dialog.Add<Qor_WeeklyMenuProgressLossUIPanel>();
    Node& warning = dialog.Add(Column({}, Card(Label("You also lose", type::Heading(44)), Repeat(Slots, [&](int) {
        return Icon({}, 110)
            .Into(panel.progressLossImage)
            .Children(Label("", type::Small().Sized(44))
                    .Anchor(Place::BottomRight, {-16, 10})
                    .Into(panel.progressLossCountText));
    }))).Into(panel.panelDetector));
    warning.SetSiblingIndex(dialog.ChildCount() - 2);
    return panel;
}

/// A last chance to keep what the warning lists: for coins, and for an ad while one is ready.
void AddPlayOn(Qor_WeeklyMenuProgressLossUIPanel& panel, Qor_OutOfMovePopUp& popup) {
    const auto coins = [&popup] {
        return kit::Button(ToText(Qor_OutOfMovePopUp::CoinAmount),
            {Tone::Green, {300, 120}, "noto/coin", Call(popup, &Qor_OutOfMovePopUp::PlayOnButtonClicked)})
            .Named("Play On");
    };
    View ad = kit::Button("Free", {Tone::Blue, {300, 120}, "kit/ad", Call(popup, &Qor_OutOfMovePopUp::WatchAds)});
    panel.panelDetector->Add(
        Row({.gap = Gap::Medium}, coins(), std::move(ad)).Named("Coin And Ad").Into(panel.coinAndAdButtonParent));
    panel.panelDetector->Add(Row({}, coins()).Named("Coin").Into(panel.coinButtonParent));
}

}  // namespace

void InstallLevelEventProgress(Node& scene) {
    auto& badges = scene.Add(Layer("EventProgress", {SortingLayer::UI, 22})).Add<Qor_EventProgressAnimationView>();
    badges.badgeTemplate = BadgeLayout;
    AddCountedGoals(badges.playAnimationOnTargets);
    Qor_GameDelegates::onPlayareaDifferenceFound.Add(badges,
        [&badges](Vec2 position) { badges.OnPlayClaimAnimation({EventGoalTarget::CommonObject, 1}, position); });
    Qor_InGameEventsHandler::goalReached.Add(badges, [&badges](Qor_InGameEventGoal goal) {
        constexpr Vec2 OverBoosters{0, -620};
        if (goal == Qor_InGameEventGoal::CommonObject) return;
        badges.OnPlayClaimAnimation({static_cast<EventGoalTarget>(goal), 1}, badges.GetNode().ToWorld(OverBoosters));
    });

    Qor_OutOfMovePopUp& outOfMoves = *scene.GetInChildren<Qor_OutOfMovePopUp>();
    AddPlayOn(AddLossWarning(*outOfMoves.m_leaveConfirmationScreen), outOfMoves);
    AddLossWarning(*scene.Find("Leave Level")->Find("Dialog"));
}

}  // namespace dm
