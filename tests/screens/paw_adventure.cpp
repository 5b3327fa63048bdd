/*
 * Shows the event at each stage of a run, from the info panel through matchmaking and the track to
 * the result. The seed stores a finished run as the starting state, so openers that need a live
 * one call OpenRun first. AfterWins then builds the track states by feeding wins, and perhaps a
 * loss, into the event before the controller shows it.
 */
#include "driver/screens.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/views/hint_view.hpp"
#include "game/events/solo/paw_adventure/paw_adventure_panel.hpp"
#include "game/events/solo/paw_adventure/tutorial.hpp"

namespace dm::driver {
namespace {

using Race = Qor_PawAdventureEvent;

Qor_PawAdventureController& Controller() {
    return Find<Qor_PawAdventureController>();
}

/// Between two runs, so that no offer opens by itself.
void OnABreak() {
    // One clock reading serves as start and finish, so the stored run ended at this very moment.
    const int64_t now = Qor_GameUtilities::Now().ticks;
    SPrefs::SetString(Qor_DBKeys::Qor_PawAdventureEvent,
        ToJson(FrozenQuestPlayerPrefs{.frozenQuestStartTime = now, .isEventFinished = true, .eventFinishTime = now}));
}
const Seed onABreak(OnABreak);

void OpenRun() {
    // Takes the level from the event's own data, so the screens still unlock it if that number
    // changes.
    SPrefs::SetInt(Qor_DBKeys::Level, Race::Get().frozenQuestData.UnlockedAt);
    Race::Get().ClearData();
}

/// The track, `seconds` into what follows that many wins.
Action AfterWins(int wins, float seconds, bool thenALoss = false) {
    // The wins and the loss go in before the click, because the panel is opened on the state they
    // leave.
    return [=] {
        OpenRun();
        Race::Get().OnCheckForNewMatchMakingData();
        Race::Get().AddWins(wins);
        if (thenALoss) Race::Get().OnLevelLose();
        Controller().OnButtonClick_Play();
        Run(seconds);
    };
}

const Screen info("paw_adventure_info", Scene::Home, [] {
    OpenRun();
    Controller().OnButtonClick_Play();
});
const Screen over("paw_adventure_over", Scene::Home, [] {
    SPrefs::SetInt(Qor_DBKeys::Level, Race::Get().frozenQuestData.UnlockedAt);
    // Keeps the finished run instead of clearing it, then initializes the event again so that it
    // starts from what was just stored.
    OnABreak();
    Race::Get().InitializeBasicEvent();
    Controller().OnButtonClick_Play();
});
const Screen matchmaking("paw_adventure_matchmaking", Scene::Home, [] {
    OpenRun();
    Controller().OnCheckForNewMatchmaking();
    Run(5);
});
const Screen tutorial("paw_adventure_tutorial", Scene::Home, [] {
    // AfterWins only builds an action; the second pair of brackets runs it at once.
    AfterWins(0, 0)();
    Controller().frozenQuestTutorial->PlayTutorial(0);
    Run(1);
});
const Screen hint("paw_adventure_hint", Scene::Home, [] {
    AfterWins(0, 0)();
    Controller().HintUIView->OnButtonClick_ShowHint();
    Run(2);
});
// Stops 0.7 seconds in, while the movement after four wins is still going on; the screens below
// wait 8 seconds or more.
const Screen jumping("paw_adventure_jumping", Scene::Home, AfterWins(4, 0.7f));
const Screen track("paw_adventure_track", Scene::Home, AfterWins(3, 8));
const Screen lost("paw_adventure_lost", Scene::Home, AfterWins(2, 10, true));
const Screen won("paw_adventure_result", Scene::Home, AfterWins(7, 14));

}  // namespace
}  // namespace dm::driver
