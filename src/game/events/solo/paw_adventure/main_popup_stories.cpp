/*
 * Plays the two stories of the track as tween sequences: a step to the next checkpoint, and the
 * player's fall out of the race. Each places all the figures at its starting checkpoint and blocks
 * input until its final callback. The step runs through leaps, throws and counters in turn, then
 * redraws the track and checks what follows, while the loss simply gives the input back.
 */
#include "engine/animation/particles.hpp"
#include "engine/text/text.hpp"
#include "game/events/solo/paw_adventure/main_popup.hpp"
#include "game/events/solo/paw_adventure/paw_adventure.hpp"
#include "game/ui/canvas_controller.hpp"

namespace dm {
namespace {

using Popup = Qor_PawAdventureMainPopupUI;

constexpr float OpeningPause = 1, firstTranslateAnimationDelay = 0.35f, twoTranslateAnimationDelay = 0.09f,
                throwOutDelay = 0.05f;
constexpr float textAnimationUpTime = 0.14f, playersCountAnimationTime = 0.6f, SinkTime = 0.3f, scaleUp = 1.4f;
/// The counter settles in three steps after its pop: below its size, a little above, and home.
struct Steps {
    float x, y, z;
};
constexpr Steps downScale{0.85f, 1.08f, 1}, timeMultiplier{1, 0.7f, 0.5f};
constexpr Ease scaleUpEase = Ease::OutBack, scaleDownEase = Ease::OutQuad;

void SwitchOn(Particles& effect) {
    // An active node also marks a splash as taken, until ResetParticleSystems switches it off.
    effect.GetNode().SetActive(true);
    effect.Play();
}

}  // namespace

void Popup::ResetParticleSystems() {
    for (const auto* effects : {&throwParticleSystem, &textParticleSystem}) {
        for (const Ref<Particles>& effect : *effects) effect->GetNode().SetActive(false);
    }
}

void Popup::ResetAnimationPositionsOfPlayer(int checkpoint) {
    ResetParticleSystems();
    PlaceFigures(checkpoint, static_cast<int>(frozenQuestPlayerUIs.size()));
}

void Popup::OnPlayerPlayerTraslateToNextCheckpointAnimation(int from, int to) {
    // The track already shows the new state, so the counters go back to the old one before the
    // story starts.
    ShowCounts(from, Qor_PawAdventureEvent::Get().GetTotalPlayersLeft(from));
    ResetAnimationPositionsOfPlayer(from);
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
            // Released before the check, which may start the loss story; releasing afterwards
            // would undo the block that it sets.
            Qor_UICanvasController::BlockInput(false);
            RefreshUI();
            CheckForAnimation();
        });
}

void Popup::OnPlayPlayerLoseEventAnimation(int currentReachedLevel) {
    // The player falls on the way to the next checkpoint. With eight entries, a streak of 3 misses
    // entry 4, while a streak of 7 stays at 7, the last.
    const int missed = std::min(currentReachedLevel + 1, static_cast<int>(levelCheckPointDatas.size()) - 1);
    ResetAnimationPositionsOfPlayer(currentReachedLevel);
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
        // Starts add up to 0.09 seconds for the player, then 0.44, 0.53, 0.62 and so on for the
        // rest.
        start += i == 1 ? firstTranslateAnimationDelay : twoTranslateAnimationDelay;
        jumps.Insert(start, frozenQuestPlayerUIs[i]->JumpTo(levelCheckPointDatas[to].playerPositions[i]));
    }
    return jumps;
}

Tween Popup::PlayThrowOtherPlayersOutAnimation(int to) {
    const Tween throws = Sequence(*this);
    float start = 0;
    for (int k = 0; k < numberOfPlayersToThrowOut; ++k) {
        // The gaps widen: the three throws start at 0, 0.09 and 0.27 seconds.
        start += twoTranslateAnimationDelay * static_cast<float>(k);
        // The figures to throw out follow the staying ones in the list, and each has its own
        // landing spot, so a checkpoint needs at least three.
        throws.Insert(start, ThrowOut(*frozenQuestPlayerUIs[StayingCount() + k], to, k));
    }
    return throws;
}

// Each throw takes a splash that is not in use.
void Popup::PlayThrowParticleSystem(Qor_PawAdventurePlayerUI& figure, Vec2 spot) {
    const auto free = std::ranges::find_if(
        throwParticleSystem, [](const Ref<Particles>& effect) { return !effect->GetNode().IsActiveSelf(); });
    // With no splash free, the figure vanishes without one.
    if (free != throwParticleSystem.end()) {
        (*free)->GetNode().SetLocalPosition(spot);
        SwitchOn(**free);
    }
    figure.SetActive(false);
}

Tween Popup::ThrowOut(Qor_PawAdventurePlayerUI& figure, int checkpoint, int landing) {
    // The moment at which JumpTo lands, its crouch plus its flight. It has to change along with
    // those times.
    constexpr float Touchdown = 0.7f;
    const Vec2 spot = levelCheckPointDatas[checkpoint].throwOutPositions[landing];
    // Sinking runs from 0.55 to 0.85 seconds, centred on the landing, where the figure is hidden
    // behind its splash. It scales the root, so it does not clash with the squashing of the inner
    // figure.
    return figure.JumpTo(spot)
        .Insert(Touchdown - SinkTime / 2, tween::Scale(figure.GetNode(), 0, SinkTime).Eased(Ease::InQuad))
        .At(Touchdown, [this, &figure, spot] { PlayThrowParticleSystem(figure, spot); });
}

Tween Popup::PlayTextAnimations(int from, int to) {
    const Qor_PawAdventureEvent& race = Qor_PawAdventureEvent::Get();
    const int before = race.GetTotalPlayersLeft(from), after = race.GetTotalPlayersLeft(to);
    // ShowCounts writes both counters, so the old number of players is passed until its own turn
    // comes.
    const Tween countWin = Sequence(*this).Pause(0.25f).Then([=, this] { ShowCounts(to, before); }).Pause(0.25f);
    // The new count holds a moment before the counter settles.
    const auto showPlayers = [=, this](float players) { ShowCounts(to, static_cast<int>(players)); };
    // Fractions are cut off on the way: from 100 down to 75, a quarter of the way is 93.75 and
    // reads 93.
    const Tween countPlayers =
        Sequence(*this)
            .Append(tween::Value(*this, before, after, playersCountAnimationTime, showPlayers).Eased(Ease::Linear))
            .Pause(0.5f);
    // Needs two sparkles, the first for the wins and the second for the players.
    return Sequence(*this)
        .Append(Emphasise(*currentLevelsText, countWin, *textParticleSystem[0]))
        .Append(Emphasise(*currentPlayersText, countPlayers, *textParticleSystem[1]));
}

Tween Popup::Emphasise(Text& counter, Tween change, Particles& sparkle) {
    Node& node = counter.GetNode();
    const auto settle = [&](float scale, float multiplier) {
        return tween::Scale(node, scale, textAnimationUpTime * multiplier).Eased(scaleDownEase);
    };
    // The number changes while the counter is enlarged, and the sparkle starts just before the
    // last settling step.
    return Sequence(*this)
        .Append(tween::Scale(node, scaleUp, textAnimationUpTime).Eased(scaleUpEase))
        .Append(change)
        .Append(settle(downScale.x, timeMultiplier.x))
        .Append(settle(downScale.y, timeMultiplier.y))
        .Then([&sparkle] { SwitchOn(sparkle); })
        .Append(settle(downScale.z, timeMultiplier.z));
}

}  // namespace dm
