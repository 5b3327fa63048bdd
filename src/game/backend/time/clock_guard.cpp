/*
 * Asks for trusted time on behalf of features that depend on the date, and runs the clock popup.
 * The popup switches between its dialog and its loading indicator, and fills in the two time lines
 * on each opening.
 */
#include "game/backend/time/clock_guard.hpp"

#include "base/clock.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "game/backend/time/server_time.hpp"
#include "services/device/system_ui.hpp"

namespace dm {

// The fetch is started but not awaited, so `action` may still see an estimated time.
void Qor_ClockTimeUpdateDetector::CheckForTimeMismatchAndOpenPopUpIfMismatch(const Action& action) {
    if (const auto time = Qor_ServerTimeCheckController::instance) time->FetchServerTime();
    CallIfSet(action);
}

void Qor_TimeMismatchPopUpUI::Awake() {
    // The first popup stays; a later one destroys its own node.
    if (Instance) return GetNode().Destroy();
    Instance = this;
}

void Qor_TimeMismatchPopUpUI::OnOpenPopup() {
    SetTimeReasonsText();
    popUpDetector->SetActive(true);
    loadingDetectorObject->SetActive(false);
}

void Qor_TimeMismatchPopUpUI::OnClosePopUpCompletely() {
    OnClosePopUp();
    loadingDetectorObject->SetActive(false);
}

void Qor_TimeMismatchPopUpUI::OnClosePopUpAndCheckForTimeMismatch() {
    OnClosePopUp();
    loadingDetectorObject->SetActive(true);
}

void Qor_TimeMismatchPopUpUI::OnButtonClick_Ok() {
    OnClosePopUpCompletely();
    SystemUi::OpenSettings(SystemUi::SettingsPage::DateAndTime);
}

void Qor_TimeMismatchPopUpUI::SetTimeReasonsText() {
    const auto time = Qor_ServerTimeCheckController::instance;
    // Before a successful fetch the server time is an estimate, so both lines are hidden rather
    // than compared.
    const bool known = time && time->IsCheckedServerTime();
    serverTimeText->SetActive(known);
    deviceTimeText->SetActive(known);
    if (!known) return;
    serverTimeText->SetTerm("Server Time : {0}", {time->GetServerDateTime().ToString()});
    deviceTimeText->SetTerm("Device Time : {0}", {Clock::Get().UtcNow().ToString()});
}

}  // namespace dm
