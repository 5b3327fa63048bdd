#pragma once

#include "engine/scene/component.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm {

class Text;

namespace Qor_ClockTimeUpdateDetector {

/// The gate before whatever pays out by date: sees to it that trusted time is being fetched, and runs `action` at
/// once. It compares no clocks and opens no popup.
void CheckForTimeMismatchAndOpenPopUpIfMismatch(const Action& action);

}  // namespace Qor_ClockTimeUpdateDetector

/// Shows the trusted time beside the device's, and leads to the system's date settings.
class Qor_TimeMismatchPopUpUI : public Component {
public:
    static inline Ref<Qor_TimeMismatchPopUpUI> Instance;

    Ref<Qor_PopOnOffHelper> popUpDetector;
    Ref<Node> loadingDetectorObject;
    Ref<Text> serverTimeText, deviceTimeText;

    void OnOpenPopup();
    void OnClosePopUp() { popUpDetector->SetActive(false); }
    void OnClosePopUpCompletely();
    /// Shows the loading indicator until `CheckForTimeMismatchResult`.
    void OnClosePopUpAndCheckForTimeMismatch();
    void CheckForTimeMismatchResult(bool mismatch) { mismatch ? OnOpenPopup() : OnClosePopUpCompletely(); }
    void OnButtonClick_Ok();

    void Awake() override;

private:
    void SetTimeReasonsText();
};

}  // namespace dm
