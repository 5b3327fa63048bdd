/*
 * Shows the points banked last as an icon that pops up at the centre, flies to the event's home
 * button and bursts there. OnPlayAnimation runs the whole sequence, calls OnKeyAnimationOver at
 * the landing and ends the step after the button has pulsed.
 */
#include "game/events/solo/rush/points_fly_in.hpp"

#include "base/format.hpp"
#include "engine/animation/particles.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/audio_names.hpp"

namespace dm {

void RushPointsFlyIn::OnPlayAnimation(Action onOver) {
    BaseLevelSceneStartAnimation::OnPlayAnimation(std::move(onOver));
    // Empties the counter's own score through the reference: 3 points show "+3" and leave 0, so
    // the step does not play again until more are banked.
    progressText->SetText(Format("+{0}", std::exchange(points_, 0)));
    rewardObjectParent->SetActive(true);
    rewardObjectParent->SetLocalPosition({});
    rewardObjectParent->SetScale(0);
    PlaySound(Qor_AudioName::StarSpkMainScreen, MyAudioPlayType::Frame);

    const float itemJumpPower = GetNode().WorldRect().Size().y / 8;
    // The jump runs outside this sequence, so the 0.6 second pause after it must match its length.
    Sequence(*this)
        .Append(tween::Scale(rewardObjectParent, 1.1f, 0.5f))
        .Append(tween::Scale(rewardObjectParent, 1, 0.2f))
        .Pause(0.2f)
        // Aimed only now: the side columns may have been evened out meanwhile.
        .Then([=, this] {
            tween::Jump(rewardObjectParent, targetRectTransform->Position(), itemJumpPower, 1, 0.6f)
                .Eased(Ease::InCubic);
        })
        .Pause(0.6f)
        .Then([this] { OnKeyAnimationOver(); })
        .Append(tween::Scale(targetRectTransform, 0.9f, 0.2f))
        .Append(tween::Scale(targetRectTransform, 1.1f, 0.2f))
        .Append(tween::Scale(targetRectTransform, 1, 0.4f))
        .OnComplete([this] { OnAnimationOver(); });
}

void RushPointsFlyIn::OnKeyAnimationOver() {
    PlaySound(Qor_AudioName::StarReachUpperBar, MyAudioPlayType::Frame);
    rewardObjectParent->SetActive(false);
    starParticleSystem->GetNode().SetPosition(targetRectTransform->Position());
    starParticleSystem->Play();
}

}  // namespace dm
