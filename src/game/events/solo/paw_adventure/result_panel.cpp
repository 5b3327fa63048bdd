/*
 * Fills in the winners' panel and plays its celebration as a timed sequence of tweens.
 * ShowEventWinAnimation runs SetUI first, so the reward and the number of sharers are in place
 * before the tweens that use them are built. Input stays blocked until the sequence completes. The
 * tap to continue then closes the panel and sends the coins flying, with the amount SetUI stored.
 */
#include "game/events/solo/paw_adventure/result_panel.hpp"

#include "engine/animation/particles.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_delegates.hpp"
#include "game/events/solo/paw_adventure/figures.hpp"
#include "game/events/solo/paw_adventure/paw_adventure.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/rewards/item_mover.hpp"

namespace dm {

using Panel = Qor_PawAdventureResultPanelUI;

void Panel::SetUI() {
    const Qor_PawAdventureEvent& race = Qor_PawAdventureEvent::Get();
    // The player is among those left at the target, hence the one taken off: with 5 left, figures
    // 0 to 3 show and the others hide.
    const int others = race.GetTotalPlayersLeft(race.Target()) - 1;
    eventReward = race.GetEventReward();
    for (int i = 0; i < std::ssize(botsPlayersProfiles); ++i) {
        botsPlayersProfiles[i]->SetActive(i < others);
        botsPlayersProfiles[i]->Get<Qor_PawAdventurePlayerUI>()->SetRandomProfilePic();
    }
    sharingTextObj->SetTerm("You are Sharing the reward with {0} other winers!", {others});
    coinsTextUI->SetNumber(0);
}

void Panel::ShowEventWinAnimation() {
    constexpr float timeDelayBetweenObjects = 0.15f, rewardTextAnimationTime = 1;
    detector->SetActive(true);
    SetUI();
    Qor_UICanvasController::BlockInput(true);
    bgImage->SetAlpha(0);
    tween::Fade(bgImage, SceneShade, SceneShadeSeconds);
    // The coins count up as the last decoration pops in, just before the player's figure.
    const float counting = timeDelayBetweenObjects * static_cast<float>(std::ssize(scaleUpAnimationObjects) - 2);
    // The tween counts in fractions, and the cast drops them, so the text shows whole coins.
    const auto showCoins = [this](float coins) { coinsTextUI->SetNumber(static_cast<int>(coins)); };
    const Tween rest =
        Sequence(*this)
            .Append(tween::Value(*this, 0, eventReward.Amount, rewardTextAnimationTime, showCoins).Eased(Ease::Linear))
            .Then(Call(confetti, &Particles::Play))
            .Append(PopIn(sharingTextObj->GetNode()))
            .Join(tween::PunchScale(rewardParent, 0.25f, 0.4f))
            .Append(PopIn(*this, botsPlayersProfiles, timeDelayBetweenObjects))
            .Append(PopIn(*tapToContinueObject));
    // The insert time is counted from the start of the whole sequence, so the entrance pause is
    // added again. With 6 objects the coins start 0.15 * 4 = 0.6 seconds after the entrance, while
    // the last object is still to come.
    Sequence(*this)
        .Pause(SceneEntrance)
        .Append(PopIn(*this, scaleUpAnimationObjects, timeDelayBetweenObjects))
        .Insert(SceneEntrance + counting, rest)
        .OnComplete(Qor_UICanvasController::EnableInput);
}

void Panel::OnButtonClick_TapToContinue() {
    detector->SetActive(false);
    Qor_ItemMover::instance->MultipleCoinCollectAnimation(eventReward.Amount, Qor_GameDelegates::Raise_OnCoinUpdate);
}

}  // namespace dm
