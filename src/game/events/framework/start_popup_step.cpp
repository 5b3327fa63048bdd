/*
 * Opens the due popups of a list one at a time and ends the step when none is left. After each
 * close the search starts again from the first introduction, so an entry that stays due would open
 * again and again.
 */
#include "game/events/framework/start_popup_step.hpp"

#include "base/format.hpp"
#include "base/log.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/popups/back_key.hpp"

namespace dm {

void Qor_CheckForAnyEventStartPopup::OnPlayAnimation(Action onOver) {
    BaseLevelSceneStartAnimation::OnPlayAnimation(std::move(onOver));
    CheckForRewardCollectionPopUp();
}

void Qor_CheckForAnyEventStartPopup::OnAnimationOver() {
    // Ends a wait that is still pending, so it cannot resume the checks after the step is over.
    waiting_.Stop();
    BaseLevelSceneStartAnimation::OnAnimationOver();
}

void Qor_CheckForAnyEventStartPopup::ShowFirstDue(const char* check, const std::vector<Popup>& popups) {
    // A popup that the player opened meanwhile stays on top: the introductions wait until it has closed.
    if (Qor_BackButtonEventEmitter::AnyOpen()) return RestartRoutine(waiting_, AfterOpenPopups(check, &popups));
    for (size_t track = 0; track < popups.size(); ++track) {
        bool opened = false;
        // If isDue or open throws, input is released, the later popups are skipped and the step
        // ends, so an error cannot hold up the start sequence.
        const bool sound = Attempt(Format("{0} Stack Point Error at track point [{1}]: ", check, track), [&] {
            if (!popups[track].isDue()) return;
            RestartRoutine(waiting_, WaitForClose());
            popups[track].open();
            opened = true;
        });
        if (opened) return;
        if (sound) continue;
        Qor_UICanvasController::BlockInput(false);
        break;
    }
    OnAnimationOver();
}

Routine Qor_CheckForAnyEventStartPopup::AfterOpenPopups(const char* check, const std::vector<Popup>* popups) {
    co_await Until([] { return !Qor_BackButtonEventEmitter::AnyOpen(); });
    ShowFirstDue(check, *popups);
}

Routine Qor_CheckForAnyEventStartPopup::WaitForClose() {
    IsAnimationWait = true;
    co_await Until([] { return !IsAnimationWait; });
    CheckForRewardCollectionPopUp();
}

}  // namespace dm
