/*
 * Shows and hides the loading overlay. Showing it starts a countdown in real seconds that ends in
 * `Off`, unless `Off` is called sooner.
 */
#include "game/ui/loader/loader.hpp"

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"

namespace dm {

void Qor_LoaderController::Awake() {
    if (!THIS) THIS = this;
    Off();
}

bool Qor_LoaderController::IsActive() const {
    return loadingObj->IsActiveSelf();
}

void Qor_LoaderController::OnForSomeTime(float seconds) {
    // Stopped before the check, so a repeated call drops the countdown: with `On` at 0 s and again
    // at 4 s, nothing hides the overlay at 10 s.
    autoOff_.Stop();
    if (IsActive()) return;
    loadingObj->SetActive(true);
    autoOff_ = StartRoutine(TurnOffAfter(seconds));
}

void Qor_LoaderController::Off() {
    loadingString->SetTerm("Loading...");
    loadingObj->SetActive(false);
    autoOff_.Stop();
}

void Qor_LoaderController::SetDynamicText(std::string text) {
    loadingString->SetText(std::move(text));
}

Routine Qor_LoaderController::TurnOffAfter(float seconds) {
    co_await RealSeconds(seconds);
    Off();
}

}  // namespace dm
