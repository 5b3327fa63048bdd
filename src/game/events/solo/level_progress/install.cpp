/*
 * Connects a level to the badges that rise for counted goals, and adds the loss warnings to its
 * dialogs. The list of counted goals is built once, at installation. After that, each find or
 * reached goal becomes a claim of one, and the view shows a badge for each list entry that
 * matches, so a goal that nothing counts shows none.
 */
#include "game/events/solo/level_progress/install.hpp"

#include "game/core/game_delegates.hpp"
#include "game/events/solo/basket_rush/basket_rush_event.hpp"
#include "game/events/solo/builder_mission/builder_mission.hpp"
#include "game/events/solo/level_progress/level_progress.hpp"
#include "game/events/solo/level_progress/level_progress_layout.hpp"
#include "game/events/solo/weekly_menu/weekly_menu.hpp"
#include "game/gameplay/results/in_game_events_handler.hpp"
#include "game/gameplay/results/out_of_move_popup.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

/// The Weekly Menu's days that count a booster.
void AddMenuGoal(std::vector<Qor_EventAnimationObjectData>& goals) {
    using enum Qor_EventsNames;
    // Days missing from this map add nothing here.
    static const std::map<Qor_EventsNames, EventGoalTarget> Boosters{{Qor_RocketFireMonday, EventGoalTarget::Hint},
        {Qor_BlastingBombWednesday, EventGoalTarget::TimeFreeze}, {Qor_RainbowFriday, EventGoalTarget::MagicWand}};
    const auto day = Qor_BaseWeeklyMenu::GetCurrentActiveEvent();
    // The null check has to come first, as there may be no active day.
    if (!day || !day->CanCollectProgress() || !Boosters.contains(day->GetMyName())) return;
    goals.push_back({Boosters.at(day->GetMyName()), day->weeklyEventData.targetDisplayImage});
}

void AddCountedGoals(std::vector<Qor_EventAnimationObjectData>& goals) {
    AddMenuGoal(goals);
    Qor_BasketRushEvent& baskets = *Qor_BasketRushEvent::instance;
    // The event goes along with its goal, so that the view can ask it for a multiplier. The other
    // entries leave it out and show the plain amount.
    if (const auto row = baskets.GetEventStateData(0))
        goals.push_back({baskets.GetSantasFortuneUISetData().chest.eventGoalTarget, row->targetDisplayImage, baskets});
    if (Qor_BuilderMission::IsEventActive()) goals.push_back({Qor_BuilderMission::currentDropType, "noto/cookie"});
}

}  // namespace

void InstallLevelEventProgress(Node& scene) {
    auto& badges = scene.Add(kit::Layer("EventProgress", {SortingLayer::UI, 22})).Add<Qor_EventProgressAnimationView>();
    badges.badgeTemplate = ProgressBadge;
    AddCountedGoals(badges.playAnimationOnTargets);
    Qor_GameDelegates::onPlayareaDifferenceFound.Add(badges,
        [&badges](Vec2 position) { badges.OnPlayClaimAnimation({EventGoalTarget::CommonObject, 1}, position); });
    Qor_InGameEventsHandler::goalReached.Add(badges, [&badges](Qor_InGameEventGoal goal) {
        constexpr Vec2 OverBoosters{0, -620};
        // Finds have their own handler above, which knows where they happened; without this line
        // one could raise a second badge.
        if (goal == Qor_InGameEventGoal::CommonObject) return;
        // These goals come without a position, so the badge starts 620 units below the centre of
        // the view's node, converted because the view expects a world point. The cast relies on
        // both enums giving a goal the same value.
        badges.OnPlayClaimAnimation({static_cast<EventGoalTarget>(goal), 1}, badges.GetNode().ToWorld(OverBoosters));
    });

    Qor_OutOfMovePopUp& outOfMoves = *scene.GetInChildren<Qor_OutOfMovePopUp>();
    // Both dialogs warn, but only the one for running out of moves offers to play on.
    AddPlayOn(AddLossWarning(*outOfMoves.m_leaveConfirmationScreen), outOfMoves);
    AddLossWarning(*scene.Find("Leave Level")->Find("Dialog"));
}

}  // namespace dm
