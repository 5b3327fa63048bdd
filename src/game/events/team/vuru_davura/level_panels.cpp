/*
 * Shows the running duel inside a level, once as an intro at the start and once as a panel that
 * slides in with the win screen. Both ask the duel controller to refresh the score and then copy
 * its points and names into their texts, keeping no score of their own. The panel is driven by
 * being enabled and disabled, the intro by callbacks from its animation. The intro blocks input
 * while it plays, so its end callback must arrive for the player to get control back.
 */
#include "game/events/team/vuru_davura/level_panels.hpp"

#include "engine/animation/animator.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/text.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/team/vuru_davura/duel.hpp"
#include "game/events/team/vuru_davura/duel_popup.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/kit/displays.hpp"

namespace dm {
namespace {

using Side = Qor_MeowBattleLevelSidePanel;
using Intro = Qor_MeowBattle_GamePlayStartPanel;
using Duel = Qor_MeowBattleController;
using enum EventState;

constexpr float SlideSeconds = 0.4f;

void ShowOpponent(Qor_ProfilePictureController& picture) {
    const auto duel = Duel::instance;
    // Without a duel or an opponent the picture keeps its present look.
    if (const UserRecord opponent = duel ? duel->GetOpponentUser() : nullptr)
        picture.SetLook(opponent->AvtarPic, opponent->AvtarFrame);
}

}  // namespace

// With stored duel data the state must be Running, so a duel already won keeps the panel out.
// Without stored data the state is not looked at, and the panel may open.
bool Side::CheckConditions() const {
    const auto duel = Duel::instance;
    return !EventStore::IsEventUnlockedAndActive(Duel::EventKey) || !duel || Qor_InternetConnection::IsInternetOff() ||
           (duel->HasDataKey() && duel->eventState != Running);
}

void Side::OpenLevelPanel() {
    if (isPanelOn || CheckConditions()) return;
    Init();
    // The slide covers the panel's own height: at 300 units it moves from -300 to 0 in 0.4
    // seconds. It runs on unscaled time, so a paused game does not hold it up.
    const float h = Panel->Size().y;
    Panel->Parent()->SetActive(true);
    Panel->SetAnchoredPosition({0, -h});
    // isPanelOn turns true when the slide ends, so CloseLevelPanel does nothing while the panel is
    // still rising.
    slide_ = tween::Value(*this, -h, 0, SlideSeconds, [panel = Panel](float y) { panel->SetAnchoredPosition({0, y}); })
                 .Unscaled()
                 .OnComplete([this] { isPanelOn = true; });
}

void Side::CloseLevelPanel() {
    if (!isPanelOn) return;
    const float h = Panel->Size().y;
    Panel->SetAnchoredPosition({0, 0});
    slide_ = tween::Value(*this, 0, -h, SlideSeconds, [panel = Panel](float y) { panel->SetAnchoredPosition({0, y}); })
                 .Unscaled()
                 .OnComplete([this] {
                     isPanelOn = false;
                     // The parent is hidden after the slide, since hiding it earlier would cut the
                     // movement short.
                     Panel->Parent()->SetActive(false);
                 });
}

void Side::OnEnable() {
    OpenLevelPanel();
    Qor_GameDelegates::onLevelWinCounted.Add(*this, [this] {
        // The parent's flag is tested instead of isPanelOn, so a win counted during the slide
        // still updates the points.
        if (Panel->Parent()->IsActiveSelf()) Init();
    });
}

void Side::OnDisable() {
    Qor_GameDelegates::onLevelWinCounted.RemoveAll(*this);
    // A killed slide may not reach its completion step, so the flag and the parent are reset by
    // hand. Otherwise the next enable could find isPanelOn still true and not open.
    slide_.Kill();
    isPanelOn = false;
    Panel->Parent()->SetActive(false);
}

void Side::Init() {
    // Without a duel the panel keeps what it showed.
    if (const auto duel = Duel::instance; duel && duel->zivevozorEdoruUsersClass) UpdateScore();
}

// Needs a duel with a record, which Init checks before calling.
void Side::UpdateScore() {
    Duel& duel = *Duel::instance;
    duel.UpdateScore();
    SetSlider(duel.CurrentScore, duel.OppponentScore);
    const auto& record = duel.zivevozorEdoruUsersClass.value();
    CurrentName->SetText(record.CurrentUser.DisplayName);
    OpponentName->SetText(record.OpponentUser.DisplayName);
    ShowOpponent(*OpponentProfilePic);
}

void Side::SetSlider(int currentScore, int oppponentScore) {
    CurrentScore->SetText(Format("{0}", currentScore));
    OpponentScore->SetText(Format("{0}", oppponentScore));
    balance_.Kill();
    // The share is kept between 0.3 and 0.7 so both sides stay visible: 9 points to 1 would be 0.9
    // and stops at 0.7. The previous movement is ended first, so that two do not drive one bar.
    balance_ = MoveBalance(*this, *scoreSlider, currentScore, oppponentScore, 0.3f);
}

void Intro::OpenIfRunning() {
    Attempt("Vuru Davura's intro: ", [this] {
        const auto duel = Duel::instance;
        // The refresh comes before the Running test, so a duel is judged by its state after the
        // update.
        if (EventStore::IsEventUnlockedAndActive(Duel::EventKey) && duel && duel->HasDataKey()) duel->UpdateScore();
        if (!EventStore::IsEventUnlockedAndActive(Duel::EventKey) || !duel || duel->eventState != Running) return;
        OpenPopUp(Qor_UICanvasController::EnableInput);
    });
}

void Intro::OpenPopUp(Action onFinish) {
    StartRoutine(Opening(std::move(onFinish)));
}

Routine Intro::Opening(Action onFinish) {
    Qor_UICanvasController::BlockInput(true);
    // Real seconds pass whatever the time scale is. Input is already blocked during this wait, and
    // onFinish is held by value so that it survives it.
    co_await RealSeconds(1);
    actionToCallOnFinish = std::move(onFinish);
    mainPanel->SetActive(true);
    animator->speed = 1;
    animator->SetEnabled(true);
    // Speed and the enabled flag are set anew each time, because a tap leaves the speed at 2 and
    // the end of the animation disables the animator.
    animator->Play(LevelStartAnimation);
    SetInfo();
}

void Intro::SetInfo() {
    const auto duel = Duel::instance;
    // Without a duel the whole intro node is removed. A duel that is not set yet leaves the texts
    // as they are.
    if (!duel) return GetNode().Destroy();
    if (!duel->IsSet) return;
    duel->UpdateScore();
    CurrentName->SetText(SPrefs::GetString(Qor_DBKeys::Login_UserName));
    if (duel->zivevozorEdoruUsersClass) OpponentName->SetText(duel->zivevozorEdoruUsersClass->OpponentUser.DisplayName);
    CurrentScore->SetText(Format("{0}", duel->CurrentScore));
    OpponentScore->SetText(Format("{0}", duel->OppponentScore));
    ShowOpponent(*OpponentFbProfile);
}

void Intro::Click() {
    animator->speed = 2;
}

void Intro::GamePlayEndAnim_Complete() {
    mainPanel->SetActive(false);
    animator->SetEnabled(false);
    CallActionToCallOnFinish();
}

void Intro::OnDisable() {
    // Puts the game back to normal speed whatever scale was in force.
    Time::SetScale(1);
}

void Intro::CallActionToCallOnFinish() {
    Qor_UICanvasController::EnableInput();
    // The action is emptied before it is called, so it runs once, and it may store a new one
    // without that being wiped. Input comes back even when there is no action.
    if (actionToCallOnFinish) std::exchange(actionToCallOnFinish, {})();
}

}  // namespace dm
