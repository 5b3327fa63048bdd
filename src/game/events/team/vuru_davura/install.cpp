/*
 * Builds the event in three stages: the lasting event and duel controller, the home scene's
 * components and popups, and the panels inside a level. The lasting stage must run first, because
 * the home stage dereferences the event without a test. Within the home stage the components come
 * first, then the schedule and its card are wired to them, then the popup views are built around
 * them. The tutorial comes last, as it copies references which those steps fill in.
 */
#include "game/events/team/vuru_davura/install.hpp"

#include <algorithm>

#include "engine/assets/data.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "game/backend/cloud_save/save_sync.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/framework/install.hpp"
#include "game/events/framework/page/events_page.hpp"
#include "game/events/framework/starter.hpp"
#include "game/events/team/vuru_davura/duel.hpp"
#include "game/events/team/vuru_davura/duel_event.hpp"
#include "game/events/team/vuru_davura/duel_popup.hpp"
#include "game/events/team/vuru_davura/entry_points.hpp"
#include "game/events/team/vuru_davura/result_popup.hpp"
#include "game/events/team/vuru_davura/vuru_davura_layout.hpp"
#include "game/gameplay/results/popup_win.hpp"
#include "game/home/tutorials/vuru_davura_tutorial.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/tutorial/tutorial_controller.hpp"

namespace dm {
namespace {

using Duel = Qor_MeowBattleController;
using Battle = Qor_MeowBattleEvent;

/// A fresh player has no duel.
void ForgetDuel() {
    // Record and state are cleared together. The home button opens the result popup on a Loss
    // without looking for a record, so a state left behind would show a result for a duel that is
    // gone.
    if (const auto duel = Duel::instance) {
        duel->zivevozorEdoruUsersClass.reset();
        duel->eventState = EventState::NotActivate;
    }
}

/// Signed in, on an event day, with this interval's record and no match yet.
bool AwaitsFirstMatch() {
    const auto event = Battle::Get();
    if (!event || !EventStore::IsEventUnlockedAndActive(Duel::EventKey)) return false;
    // Both tests below must hold: a record whose StartedMatchNumber is 1 no longer waits for its
    // first match, even if the event is ready to start another.
    const auto& record = event->zivevozorEdoruPrefsPlayerPrefs;
    return record && record->StartedMatchNumber == 0 &&
           event->zivevozorEdoruEventMatchState == ZivevozorEdoruEventMatchState::READY_TO_START_MATCH;
}

/// The card on the Events page holds the duel's button, which answers its taps.
Action CardTap(Node& card) {
    // The component is still empty when the schedule builds the card. That is enough for the
    // action, since OnCardTap reads the fields at the time of the tap, after WireCard has filled
    // them.
    auto& ui = card.Add<Qor_MeowBattleEventButtonUI>();
    return Call(ui, &Qor_MeowBattleEventButtonUI::OnCardTap);
}

/// It counts down in the card's time, with the event's timer where that has a window to count.
void WireCard(Qor_MeowBattleEventButtonUI& ui, Node& card, Qor_WeekMonthlyEventTimer& schedule) {
    ui.zivevozorEdoruEvent = Battle::Get();
    ui.weekMonthlyEventTimer = schedule;
    // The schedule can write several texts, and the one wanted is the first that lies under this
    // card. If there is none, timerText stays empty and FollowEventTimer returns without touching
    // the clocks.
    const auto time = std::ranges::find_if(
        schedule.TimerTextAr, [&](const Ref<Text>& text) { return text->GetNode().IsChildOf(card); });
    if (time != schedule.TimerTextAr.end()) ui.timerText = *time;
}

void AddTutorial(Node& scene, Qor_MeowBattleStartCheck& check, Qor_MeowBattle_PlayerAreaPopup& popup) {
    auto& tutorial = Qor_UITutorialController::In(scene).AddTutorial<Qor_UITutorial_ZivevozorEdoru>();
    // The function itself is handed over, not its result, so the tutorial can ask at the time it
    // needs the answer.
    tutorial.awaitsFirstMatch = AwaitsFirstMatch;
    tutorial.uiButton = check.uiButton;
    tutorial.PlayBtn = popup.PlayBtn;
    tutorial.Detector = popup.Detector;
}

}  // namespace

void InstallVuruDavura(Node& lasting) {
    auto& starter = Qor_EventsStarterController::In(lasting);
    auto& event = starter.Install<Battle>("VuruDavura", LoadData<Qor_MeowBattle_Scriptable>("events/vuru_davura"));
    starter.AllMyOnlineEventsGameObject.emplace_back(event);
    // The controller is built from the event's own data, so the event has to be installed before
    // it.
    lasting.Add(View("VuruDavuraDuel")).Add<Duel>(event.zivevozorEdoru_Scriptable);
    Qor_SaveUserDataScript::progressReset.Add(lasting, ForgetDuel);
}

void InstallVuruDavuraScreens(Node& scene) {
    using namespace vuru_davura;
    // Qor_MeowBattleStartCheck keeps a reference to this data, not a copy, so the event must
    // outlive the home scene's components.
    const Qor_MeowBattle_Scriptable& data = Battle::Get()->zivevozorEdoru_Scriptable;
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("VuruDavura");
    auto& check = feature.Add<Qor_MeowBattleStartCheck>(data);
    auto& conditions = feature.Add<Qor_MeowBattleEventConditions>();
    auto& homeButton = feature.Add<Qor_MeowBattleHomeButton>();
    auto& popup = feature.Add<Qor_MeowBattle_PlayerAreaPopup>();
    auto& result = feature.Add<Qor_MeowBattle_WinPopup>();
    feature.Add<Qor_MeowBattleRewardsClaimer>();

    auto& timer = InstallSchedule(scene, Duel::EventKey, Look(),
        {.onHomeTap = Call(homeButton, &Qor_MeowBattleHomeButton::CheckForPanelOpen), .cardTap = CardTap});
    timer.eventTargetMonobehaviour = conditions;
    timer.UnlockButtonClickEvent = Call(check, &Qor_MeowBattleStartCheck::UnlockedBtnClick);
    // Both components get the same schedule. SaveStartAndEndTime has nothing to copy before this,
    // which is why it is also hooked to the schedule's initialization below.
    check.timeScript = conditions.eventBtn = timer;
    timer.OnEventInitializeCallBack.Add(check, Call(check, &Qor_MeowBattleStartCheck::SaveStartAndEndTime));
    timer.OnEventInitializeCallBack.Add(conditions, Call(conditions, &Qor_MeowBattleEventConditions::SetStatus));
    // Takes the last card on the page as the one InstallSchedule has just added. Another event's
    // card added in between would be wired to this duel instead.
    Node& card = *Qor_EventsMainTabUI::In(scene).eventCards->Children().back();
    check.uiButton = card.Get<Button>();
    WireCard(*card.Get<Qor_MeowBattleEventButtonUI>(), card, timer);

    // The view receives the popup component by reference and must be added before popup.detector
    // is dereferenced below.
    feature.Add(DuelPopup(popup, data));
    feature.Add(ResultPopup(result));
    popup.Detector = popup.detector->GetNode();
    result.Detector = result.detector->GetNode();
    // Copies PlayBtn and Detector, so it has to follow the building of the popup and the
    // assignment of its Detector.
    AddTutorial(scene, check, popup);
}

void InstallVuruDavuraLevelPanels(Node& scene) {
    // Tested once, as the level is set up. On a day without the event neither panel exists in the
    // level, and while they exist both test the event again before opening.
    if (!EventStore::IsEventUnlockedAndActive(Duel::EventKey)) return;
    Node& winScreen = scene.GetInChildren<Qor_PopupWin>()->Detector->instance->GetNode();
    // Placed under the win screen's node, the panel is enabled and disabled along with it, and
    // that is what opens and resets it.
    winScreen.Add(vuru_davura::SidePanel());
    scene.Add(vuru_davura::LevelIntro());
}

}  // namespace dm
