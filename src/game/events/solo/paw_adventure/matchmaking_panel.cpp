/*
 * Plays the scene between the start of a match and the track: a shade fades in, decorations pop
 * up, racers arrive in waves under a rising counter, and a continue button appears.
 * ShowMatchmakingAnimation chains these steps into one sequence, and the tap handler hands over to
 * the main popup. Nothing here changes the run; the scene only reads the field size and the state.
 */
#include "game/events/solo/paw_adventure/matchmaking_panel.hpp"

#include "engine/animation/particles.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "game/events/solo/paw_adventure/main_popup.hpp"
#include "game/events/solo/paw_adventure/paw_adventure_panel.hpp"
#include "game/events/solo/paw_adventure/tutorial.hpp"
#include "game/ui/canvas_controller.hpp"

namespace dm {
namespace {

using Panel = Qor_PawAdventureMatchmakingPanelUI;

constexpr float timeDelayBetweenObjects = 0.15f, delayBetweenProfilesShow = 0.09f, botProfileScaleUpTime = 0.2f,
                scaleTimeController = 0.5f;
constexpr int numberOfScaleUps = 6;

int FieldSize() {
    return Qor_PawAdventureEvent::Get().frozenQuestData.totalNumberOfPlayersThatCanJoin;
}

}  // namespace

void Panel::ShowMatchmakingAnimation() {
    detector->SetActive(true);
    for (const auto& figure : GetNode().GetAllInChildren<Qor_PawAdventurePlayerUI>()) figure->SetRandomProfilePic();
    ShowCount(0);
    // Input stays blocked until the whole sequence completes, so the button cannot be tapped while
    // it is still growing from scale 0.
    Qor_UICanvasController::BlockInput(true);
    tapToContinueObject->SetScale(0);
    bgImage->SetAlpha(0);
    tween::Fade(bgImage, SceneShade, SceneShadeSeconds);
    Sequence(*this)
        .Pause(SceneEntrance)
        .Append(PopIn(*this, scaleUpAnimationObjects, timeDelayBetweenObjects))
        .Pause(0.2f)
        .Append(OnPlayFindingAnimation())
        .Pause(0.4f)
        .Append(OnPlayTapToContinueButtonAnimation())
        .OnComplete(Qor_UICanvasController::EnableInput);
}

Tween Panel::OnPlayFindingAnimation() {
    // The later waves wait for the first, and the counter fills as the third runs out. With 6 and
    // 7 racers that is 0.09 * 6 = 0.54 s and 0.54 + 0.09 * 7 = 1.17 s.
    const float laterWaves = delayBetweenProfilesShow * static_cast<float>(firstAnimationQueue.size());
    const float matched = laterWaves + delayBetweenProfilesShow * static_cast<float>(thirdAnimationQueue.size());
    // Six pulses are twelve yoyo halves of matched / 12 each, so the count is back at its starting
    // scale when it is full.
    return Sequence(*this)
        .Join(PopIn(*this, firstAnimationQueue, delayBetweenProfilesShow))
        .Insert(laterWaves, PopIn(*this, secondAnimationQueue, delayBetweenProfilesShow))
        .Insert(laterWaves, PopIn(*this, thirdAnimationQueue, delayBetweenProfilesShow))
        .Join(tween::Value(*this, 0, FieldSize(), matched, Call(*this, &Panel::ShowCount)).Eased(Ease::Linear))
        .Join(tween::Scale(playersCountText->GetNode(), 1.2f, matched / (2 * numberOfScaleUps))
                .Loops(2 * numberOfScaleUps, Loop::Yoyo))
        .At(matched, Call(matchMakeParticle, &Particles::Play));
}

// Unlike the rest, it only overshoots once.
Tween Panel::OnPlayTapToContinueButtonAnimation() {
    Node& button = *tapToContinueObject;
    return Sequence(*this)
        .Append(tween::Scale(button, 1.2f, botProfileScaleUpTime))
        .Append(tween::Scale(button, 1, botProfileScaleUpTime * scaleTimeController));
}

void Panel::ShowCount(float found) {
    // The tween passes fractions and the cast cuts them off: 99.9 still reads 99.
    playersCountText->SetText(Format("{0}/{1}", static_cast<int>(found), FieldSize()));
}

void Panel::OnButtonClick_TapToContinue() {
    const auto controller = Qor_PawAdventureController::Instance;
    detector->SetActive(false);
    controller->mainPopup->ShowPanel();
    // The controller's regular check may have declared the match lost during the animation; there
    // is no tutorial then.
    if (Qor_PawAdventureEvent::Get().State() == FrozenQuestEventState::EVENT_ONGOING)
        controller->frozenQuestTutorial->PlayTutorial(0.5f);
}

}  // namespace dm
