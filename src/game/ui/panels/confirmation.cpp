/*
 * Asks one yes-or-no question at a time: it stores the two actions, sets the texts and opens the
 * popup, and the answer closes it and runs the matching action.
 */
#include "game/ui/panels/confirmation.hpp"

#include "game/ui/kit/kit.hpp"
#include "game/ui/layouts.hpp"

namespace dm {

using Confirmation = Qor_ConfimationPopupController;

void Confirmation::ShowConfimationPopUp(std::string headerTerm, std::string infoTerm, Action onYes, Action onNo) {
    yesClickAction = std::move(onYes);
    // An empty `onNo` is stored too, so the action of an earlier question can't run for this one.
    noClickAction = std::move(onNo);
    HeaderTxt->SetTerm(std::move(headerTerm));
    InfoText->SetTerm(std::move(infoTerm));
    PopupDetetor->SetActive(true);
}

// It closes first, so that the action may ask another question.
void Confirmation::Answer(Action action) {
    // `action` is a copy, so a new question asked from within it may overwrite the stored actions.
    PopupDetetor->SetActive(false);
    CallIfSet(std::move(action));
}

View ConfirmationLayout() {
    View root = View("Confirmation").Stretch();
    auto& panel = root.Add<Confirmation>();
    // Shared by the close button, the No button and the back key.
    const Action no = Call(panel, &Confirmation::NoButtonClicked);
    constexpr Vec2 ButtonSize{340, 140};
    // The title is empty because `ShowConfimationPopUp` sets it through `HeaderTxt`.
    View dialog = kit::Dialog("", {.onClose = no, .picture = "noto/thinking-face"},
        kit::Label("", kit::type::Body(48)).Into(panel.InfoText),
        kit::Row({.gap = kit::Gap::Large},
            kit::Button("No", {.tone = kit::Tone::Red, .size = ButtonSize, .onClick = no}),
            kit::Button("Yes", {.size = ButtonSize, .onClick = Call(panel, &Confirmation::YesButtonClicked)})));
    return root.Children(
        kit::Overlay("Popup", {.onBack = no, .sorting = kit::AlertSorting}, dialog.Into(panel.HeaderTxt))
            .Into(panel.PopupDetetor));
}

}  // namespace dm
