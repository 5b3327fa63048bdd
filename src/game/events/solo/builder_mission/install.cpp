/*
 * Connects the event to the game: the counter listens on the lasting node during levels, and the
 * home scene gets two schedules, a side button and the screens. The card's schedule comes first,
 * since the missions' schedule is built from it. The side button's click goes to the card, whose
 * click action is set or cleared as the event starts and finishes.
 */
#include "game/events/solo/builder_mission/install.hpp"

#include "engine/assets/data.hpp"
#include "engine/scene/scenes.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_delegates.hpp"
#include "game/events/framework/data_manager.hpp"
#include "game/events/framework/install.hpp"
#include "game/events/solo/builder_mission/builder_mission_layout.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {
namespace {

using Schedule = Qor_WeekMonthlyEventTimer;

/// The card and the bonus step go by one key, and the missions by another; both keep the same days.
Schedule& AddMissionSchedule(Node& scene, const Schedule& cardSchedule) {
    auto& schedule = cardSchedule.GetNode().Add<Schedule>(Qor_DBKeys::GrannyMissionEvent, cardSchedule);
    schedule.CurrentMonthType = cardSchedule.CurrentMonthType;
    // Registered under its own event name beside the card's entry, so the scene must already have
    // its timer container.
    scene.GetInChildren<Qor_TimerInstanceContainer>()->Timers[schedule.eventName] = schedule;
    return schedule;
}

void AddCardCondition(Schedule& card, Action open) {
    auto& condition = card.GetNode().Add<Qor_BuilderMissionEventCondition>();
    condition.eventBtn = card;
    card.eventTargetMonobehaviour = condition;
    card.isNetRequire = false;
    // With no click action the card says that the event has finished.
    const auto refresh = [&card, &condition, open = std::move(open)] {
        // The action is copied each time rather than moved, so that a later refresh can give it
        // back after it was cleared.
        condition.SetStatus();
        card.UnlockButtonClickEvent = card.IsEventActiveAndUnlocked() ? open : Action();
    };
    card.OnEventInitializeCallBack.Add(condition, refresh);
    card.OnEventFinishedCallBack.Add(condition, refresh);
}

}  // namespace

void InstallBuilderMissionCounter(Node& lasting) {
    using namespace Qor_BuilderMission;
    // Each difference found counts as one common object, and IncreaseScore ignores it unless the
    // current mission asks for that type.
    Qor_GameDelegates::onPlayareaDifferenceFound.Add(lasting, [] { IncreaseScore(EventGoalTarget::CommonObject); });
    Qor_EventsDataManager::onLevelWinEventCallback.Add(lasting, CollectIncreasedScore);
    // However else a level ends, a scene is loaded next.
    Scenes::Get().sceneLoaded.Add(lasting, ResetScore);
}

void InstallBuilderMission(Node& scene) {
    const auto data = LoadData<Qor_GranyMissionData>("events/builder_mission");
    const EventLook look = BuilderMissionLook();
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("BuilderMission");
    auto& button = feature.Add<Qor_GranyMissionHomeButton>();
    button.popup = feature.Add<Qor_GranyMissionPopUp>(data);
    auto& bonus = feature.Add<Qor_BuilderMissionPopupManager>(data.collectionStepInfo);

    // The schedule's own home button is turned off, because a side button with the mission's goal
    // is added below.
    Schedule& card = InstallSchedule(scene, Qor_DBKeys::GrannyMission, look, {.homeButton = false});
    AddCardCondition(card, Call(button, &Qor_GranyMissionHomeButton::OpenGrannyMission));

    Schedule& missions = AddMissionSchedule(scene, card);
    missions.OnEventInitializeCallBack.Add(button, &Qor_GranyMissionHomeButton::Init);
    missions.UnlockedButton = home.AddSideButton(
        HomeFrame::Side::Right, GoalButtonLayout(button.parts, look, Call(card, &Schedule::UnlockedBtnClick)));
    // The button's caption joins the texts of the missions' timer, to which the layout then adds
    // those of both screens.
    missions.TimerTextAr.push_back(button.parts.caption);
    // Comes last, as the layout needs the popup, the bonus step and the schedule to be in place.
    feature.Add(BuilderMissionLayout(*button.popup, bonus, missions));
}

}  // namespace dm
