/*
 * Runs the hints of the game screen: each fades the shade in, raises the canvases it is about in
 * front of it, and pops up a message with an arrow. `Darken` saves the old sorting of each canvas
 * in `lifted_`, and `Dismiss` puts it back. `Dismiss` must come before the same hint plays again,
 * or `Lit` itself would be saved as the sorting to restore.
 */
#include "game/events/solo/secret_box/coach.hpp"

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace dm {

void SecretBoxCoach::PlayGiftHint() {
    Darken(giftCanvases);
    SmallArrowsParentTransform->SetActive(true);
    ShowMessagePopup("Pick any Can to get the reward it's hiding!", 1250);
}

void SecretBoxCoach::PlayGoalHint() {
    Darken({GrandPrizeCanvas});
    ButtonToCatchTouch->SetActive(endsOnTouch_ = true);
    PointAt(*GrandPrizeCanvas);
    ShowMessagePopup("Keep playing to get the grand prize!", 340);
}

void SecretBoxCoach::PlayBombHint() {
    Darken({BottomBtnCanvas});
    PointAt(*BottomBtnCanvas);
    ShowMessagePopup("Oops You found the bomb.Tap Continue to keep your Rewards.ites free the Frist Time!", 450);
}

void SecretBoxCoach::Dismiss() {
    tween::Kill(*BlackBG);
    tween::Fade(BlackBG, 0, 0.1f);
    for (const auto& part : {ButtonToCatchTouch, MessagePopup, SmallArrowsParentTransform, bigArrow})
        part->SetActive(false);
    // The exchange empties `lifted_`, so a second `Dismiss` leaves the sortings alone.
    for (const auto& [canvas, sorting] : std::exchange(lifted_, {})) canvas->sorting = sorting;
    endsOnTouch_ = false;
}

void SecretBoxCoach::OnTutorialButtonClick() {
    // The catcher can also be up just to block touches, as it is while the gifts jump in, and a
    // touch then ends nothing.
    if (endsOnTouch_) Dismiss();
}

void SecretBoxCoach::Darken(const std::vector<Ref<Canvas>>& lit) {
    tween::Kill(*BlackBG, true);
    tween::Fade(BlackBG, 0.75f, 0.3f);
    for (const auto& canvas : lit) lifted_.emplace_back(canvas, std::exchange(canvas->sorting, SecretBoxOrder::Lit));
}

void SecretBoxCoach::ShowMessagePopup(std::string term, float height) {
    MessagePopupText->SetTerm(std::move(term));
    MessagePopup->SetAnchoredPosition({0, height});
    MessagePopup->SetScale(0);
    MessagePopup->SetActive(true);
    tween::Scale(MessagePopup, 1, 0.5f);
}

void SecretBoxCoach::PointAt(const Canvas& target) {
    const Rect rect = target.GetNode().WorldRect();
    bigArrow->SetPosition({rect.Center().x, rect.max.y});
    bigArrow->SetActive(true);
}

}  // namespace dm
