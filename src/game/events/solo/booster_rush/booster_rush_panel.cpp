/*
 * Draws the event's panel for a given step, animates the move from the step before, and plays the
 * two start sequence steps shown after a win. OpenPanel draws either the current step or, when a
 * gain is to be shown, the one before it, and GainStep then carries the view forward. The
 * isPlayingAnimation flag spans that whole time, and while it is set the panel can be neither
 * opened again nor closed. The start steps take an onOver action, which must run for each of them
 * to end.
 */
#include "game/events/solo/booster_rush/booster_rush_panel.hpp"

#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/audio_names.hpp"
#include "game/core/scene_controller.hpp"
#include "game/events/framework/starter.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/effects/props.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using Panel = Qor_BoosterRushPanelHandler;

// Indexed by step from 0 to 3, so step 2 fills the bar to 0.67.
constexpr float FillOfStep[] = {0, 0.33f, 0.67f, 1};
constexpr float moveDuration = 1, fadeDuration = 0.5f, fillDuration = 1.5f, BounceLeg = 0.1875f;
constexpr Material Faded{.saturation = 0.35f, .shine = 0.35f}, UnpassedMark{.saturation = 0, .shine = 0.5f};

// Dereferences the event it looks up, so InstallBoosterRushEvent must have run first.
Qor_BoosterRushEvent& BoosterRush() {
    return *Qor_EventsStarterController::instance->GetEvent<Qor_BoosterRushEvent>();
}

}  // namespace

void Panel::OpenPanel(bool playCurrentStepAnimation, Action closeAction) {
    if (isPlayingAnimation) return;
    const int step = Qor_BoosterRushEvent::Step();
    CloseAction = std::move(closeAction);
    isPlayingAnimation = playCurrentStepAnimation && step > 0;
    panelDetector->SetActive(true);
    // A gain to step 2 starts from the finished view of step 1. Step 0 has nothing before it and
    // is never animated.
    SetMyView(isPlayingAnimation ? step - 1 : step);
    if (isPlayingAnimation) StartRoutine(GainStep(step));
}

void Panel::ClosePanel() {
    if (isPlayingAnimation) return;
    panelDetector->SetActive(false);
    // The action is taken out before it runs, so it runs once, and a new action set by reopening
    // the panel from inside it is kept.
    CallIfSet(std::exchange(CloseAction, {}));
}

void Panel::SetMyView(int step) {
    for (int each = 1; const StepView& view : steps) view.selectedPanlImage->alpha = each++ == step;
    fillBar->fillAmount = FillOfStep[step];
    progressArrow->SetAnchoredPosition({ArrowXAt(step), progressArrow->AnchoredPosition().y});
    Light(step);
}

// For step 2, hat 2 is at full colour while 1 and 3 are faded, only mark 1 is lit, and only the
// picture of hat 3 turns grey. The counter moves on at MergeReady, so the uses above it still see
// the current hat.
void Panel::Light(int step) {
    for (int each = 1; const StepView& view : steps) {
        view.tint->material = each == step ? Material() : Faded;
        view.pointTint->material = each < step ? Material() : UnpassedMark;
        Qor_MySpriteMerger& picture = *view.hatPicture;
        picture.MergeReady = each++ > step;
        picture.MyFinalSprite->material = {};
        if (picture.MergeReady) picture.DoGrayScale();
    }
    ActiveParticaleSystem->SetActive(step > 0);
    if (step > 0) ActiveParticaleSystem->SetParent(steps[step - 1].hat.Get(), false);
}

float Panel::ArrowXAt(int step) const {
    // Step 0 has no mark to point at, so the arrow rests at minus half its parent's width, -300
    // for a parent 600 wide.
    return step > 0 ? steps[step - 1].pointArrow->AnchoredPosition().x : -progressArrow->Parent()->Size().x / 2;
}

Routine Panel::GainStep(int step) {
    co_await Seconds(1.5f);
    PlaySound(Qor_AudioName::event_collection_progressBarLoop);
    const StepView& gained = steps[step - 1];
    const Tween gain =
        Sequence(*this)
            .Append(tween::MoveLocalX(progressArrow, ArrowXAt(step), moveDuration).Eased(Ease::InOutBack))
            .Join(tween::Fill(fillBar, FillOfStep[step], fillDuration))
            .Join(tween::Fade(gained.selectedPanlImage, 1, fadeDuration));
    if (step > 1) gain.Join(tween::Fade(steps[step - 2].selectedPanlImage, 0, fadeDuration));
    // Runs as the arrow arrives, after 1 second, while the bar goes on filling until 1.5.
    gain.At(moveDuration, [this, step, hat = gained.hat] {
        PlaySound(Qor_AudioName::event_hatRush_hatSprakle);
        scaleSplashParticale->GetNode().SetPosition(hat->Position());
        scaleSplashParticale->Play();
        Light(step);
    });
    // Four legs of 0.1875 seconds make a bounce of 0.75, ending at the hat's normal size.
    for (const float scale : {1.15f, 0.9f, 1.05f, 1.f}) gain.Append(tween::Scale(gained.hat, scale, BounceLeg));
    co_await gain;
    isPlayingAnimation = false;
}

Routine Qor_BoosterRushAnimationController::Jump(Action onEnd) {
    constexpr float waitforHatJump = 0.1f, waitforParticalePlay = 0.1f, Rest = 0.8f;
    co_await NextFrame();
    PlayButtonAnimation->Play("LevelButton");
    co_await Seconds(waitforHatJump + waitforParticalePlay);
    playButtonPS->Play();
    co_await Seconds(Rest);
    CallIfSet(onEnd);
}

Routine Qor_BoosterRushAnimationController::_hatJump() {
    constexpr float waitbeforeSkinChange = 0.2f;
    co_await Seconds(waitbeforeSkinChange);
    PlaySound(Qor_AudioName::event_hatRush_hatChange);
}

bool Qor_LevelButttonAnimationPlayer::CheckForAnimationPlay() {
    return Qor_SceneController::instance->isWonLastLevel;
}

void Qor_LevelButttonAnimationPlayer::OnPlayAnimation(Action onOver) {
    BaseLevelSceneStartAnimation::OnPlayAnimation(std::move(onOver));
    const auto animation = Qor_BoosterRushAnimationController::instance;
    if (!animation) return OnAnimationOver();
    animation->PlayLevelWinAnimation(Call(*this, &Qor_LevelButttonAnimationPlayer::OnAnimationOver));
}

bool Qor_BoosterRushPopupOpen::CheckForAnimationPlay() {
    return BoosterRush().isIncreasedStep;
}

void Qor_BoosterRushPopupOpen::OnPlayAnimation(Action onOver) {
    Qor_UICanvasController::BlockInput(false);
    // The sequence's action becomes the close action, so this step ends when the panel is closed,
    // not when the gain has been shown.
    panel->OpenPanel(true, std::move(onOver));
    BoosterRush().isIncreasedStep = false;
}

}  // namespace dm
