/*
 * Pops the help hints in one by one with the continue button disabled, and lets that button's
 * state decide whether the popup may close.
 */
#include "game/economy/season_pass/season_pass_help.hpp"

#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm {
namespace {

using HelpPanel = Qor_DazirPassHelpUIPanel;

constexpr float FirstHintAt = 0.5f, SecondsBetweenHints = 0.2f, HintPopSeconds = 0.3f;

}  // namespace

void HelpPanel::OnButtonClick_ShowHint() {
    detector->SetActive(true);
    continueButton->SetInteractable(false);
    // A sequence left from an earlier opening would enable the button too soon.
    tween::Kill(*this);
    const Tween entrance = Sequence(*this);
    for (float at = FirstHintAt; const Ref<Node>& hint : hints) {
        // Four hints start at 0.5, 0.7, 0.9 and 1.1 seconds, so the button wakes at about 1.4.
        hint->SetScale(0);
        entrance.Insert(at, tween::Scale(hint, 1, HintPopSeconds).Eased(Ease::OutBack));
        at += SecondsBetweenHints;
    }
    entrance.OnComplete(Call(continueButton, &Button::SetInteractable, true));
}

void HelpPanel::TryClosePanel() {
    if (continueButton->IsInteractable()) Close();
}

void HelpPanel::Close() {
    detector->SetActive(false);
}

}  // namespace dm
