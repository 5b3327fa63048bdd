#include "engine/animation/particles.hpp"
#include "engine/text/text.hpp"
#include "game/core/audio_names.hpp"
#include "game/events/solo/paw_adventure/main_popup.hpp"
#include "game/events/solo/paw_adventure/paw_adventure.hpp"
#include "game/ui/canvas_controller.hpp"

namespace dm {
namespace {

using Popup = Qor_PawAdventureMainPopupUI;

constexpr float OpeningPause = 1, firstTranslateAnimationDelay = 0.35f, twoTranslateAnimationDelay = 0.09f,
                throwOutDelay = 0.05f;
constexpr float textAnimationUpTime = 0.14f, playersCountAnimationTime = 0.6f, SinkTime = 0.3f;

}  // namespace

void Popup::OnPlayerPlayerTraslateToNextCheckpointAnimation(int from, int to) {
    ShowCounts(from, Qor_PawAdventureEvent::Get().GetTotalPlayersLeft(from));
    PlaceFigures(from, static_cast<int>(frozenQuestPlayerUIs.size()));
    Qor_UICanvasController::BlockInput(true);
    Sequence(*this)
        .Pause(OpeningPause)
        .Append(PlayPlayersTranslateAnimation(to))
        .Pause(throwOutDelay)
        .Append(PlayThrowOtherPlayersOutAnimation(to))
        .Pause(0.2f)
        .Append(PlayTextAnimations(from, to))
        .Pause(1)
        .OnComplete([this] {
            Qor_UICanvasController::BlockInput(false);
            RefreshUI();
            CheckForAnimation();
        });
}

void Popup::OnPlayPlayerLoseEventAnimation(int currentReachedLevel) {
    const int missed = std::min(currentReachedLevel + 1, static_cast<int>(levelCheckPointDatas.size()) - 1);
    PlaceFigures(currentReachedLevel, static_cast<int>(frozenQuestPlayerUIs.size()));
    Qor_UICanvasController::BlockInput(true);
    Sequence(*this)
        .Pause(OpeningPause)
        .Append(ThrowOut(*frozenQuestPlayerUIs.front(), missed, 0))
        .Pause(0.2f)
        .OnComplete(Qor_UICanvasController::EnableInput);
}

// The player leads, and the rest follow a beat later.
Tween Popup::PlayPlayersTranslateAnimation(int to) {
    const Tween jumps = Sequence(*this);
    float start = 0;
    for (int i = 0; i < StayingCount(); ++i) {
        start += i == 1 ? firstTranslateAnimationDelay : twoTranslateAnimationDelay;
        jumps.Insert(start, frozenQuestPlayerUIs[i]->JumpTo(levelCheckPointDatas[to].playerPositions[i]));
    }
    return jumps;
}

Tween Popup::PlayThrowOtherPlayersOutAnimation(int to) {
    const Tween throws = Sequence(*this);
    float start = 0;
    for (int k = 0; k < numberOfPlayersToThrowOut; ++k) {
        start += twoTranslateAnimationDelay * static_cast<float>(k);
        throws.Insert(start, ThrowOut(*frozenQuestPlayerUIs[StayingCount() + k], to, k));
    }
    return throws;
}

Tween Popup::ThrowOut(Qor_PawAdventurePlayerUI& figure, int checkpoint, int landing) {
    constexpr float Touchdown = 0.7f;
    const Vec2 spot = levelCheckPointDatas[checkpoint].throwOutPositions[landing];
    const Ref<Particles> splash = throwParticleSystem[landing];
    splash->GetNode().SetLocalPosition(spot);
    return figure.JumpTo(spot)
        .Insert(Touchdown - SinkTime / 2, tween::Scale(figure.GetNode(), 0, SinkTime).Eased(Ease::InQuad))
        .At(Touchdown, [splash] {
            splash->Play();
            PlaySound(Qor_AudioName::RemoveSound);
        });
}

Tween Popup::PlayTextAnimations(int from, int to) {
    const Qor_PawAdventureEvent& race = Qor_PawAdventureEvent::Get();
    const int before = race.GetTotalPlayersLeft(from), after = race.GetTotalPlayersLeft(to);
    const Tween countWin = Sequence(*this).Pause(0.25f).Then([=, this] { ShowCounts(to, before); }).Pause(0.25f);
    // The new count holds a moment before the counter settles.
    const auto showPlayers = [=, this](float players) { ShowCounts(to, static_cast<int>(players)); };
    const Tween countPlayers =
        Sequence(*this)
            .Append(tween::Value(*this, before, after, playersCountAnimationTime, showPlayers).Eased(Ease::Linear))
            .Pause(0.5f);
    return Sequence(*this)
        .Append(Emphasise(*currentLevelsText, countWin, *textParticleSystem[0]))
        .Append(Emphasise(*currentPlayersText, countPlayers, *textParticleSystem[1]));
}

Tween Popup::Emphasise(Text& counter, Tween change, Particles& sparkle) {
    Node& node = counter.GetNode();
    return Sequence(*this)
        .Append(tween::Scale(node, 1.4f, textAnimationUpTime).Eased(Ease::OutBack))
        .Append(change)
        .Append(tween::Scale(node, 0.9f, textAnimationUpTime))
        .Then(Call(sparkle, &Particles::Play))
        .Append(tween::Scale(node, 1, textAnimationUpTime / 2));
}

}  // namespace dm
