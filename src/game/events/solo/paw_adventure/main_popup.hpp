#pragma once

#include <vector>

#include "game/events/solo/paw_adventure/figures.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm {

class Particles;
class Text;

/// Points of the track.
struct LevelCheckPointData {
    /// One for each figure.
    std::vector<Vec2> playerPositions;
    /// Where those who miss this checkpoint land.
    std::vector<Vec2> throwOutPositions;
};

/// The track. On opening it plays what has happened since it was last seen, and holds the input blocker meanwhile.
class Qor_PawAdventureMainPopupUI : public Component {
public:
    static constexpr int numberOfPlayersToThrowOut = 3;

    Ref<Qor_PopOnOffHelper> detector;
    Ref<Text> currentLevelsText, currentPlayersText, mainMessageText;
    /// The start, and then one for each win.
    std::vector<LevelCheckPointData> levelCheckPointDatas;
    /// The first is the player's; the last few are those that are thrown out at each step.
    std::vector<Ref<Qor_PawAdventurePlayerUI>> frozenQuestPlayerUIs;
    /// A splash for each that is thrown out, and a sparkle for either counter.
    std::vector<Ref<Particles>> throwParticleSystem, textParticleSystem;

    void ShowPanel();
    /// This finishes a run whose result is declared.
    void HidePanel();

    // For testers: each plays its story a second later, for show.

    /// From the checkpoint reached to the next.
    void Tst_PlayerTranslateToNextCheckpoint();
    /// From the checkpoint reached.
    void Tst_PlayerLoseEventAnimation();
    /// Switches every splash and sparkle off, before a story is chosen.
    void ResetParticleSystems();

private:
    int StayingCount() const { return static_cast<int>(frozenQuestPlayerUIs.size()) - numberOfPlayersToThrowOut; }
    void RefreshUI();
    void ShowUIMessage();
    void ShowCounts(int wins, int players);
    void PlaceFigures(int checkpoint, int count);
    void CheckForAnimation();

    // The two stories.

    void OnPlayerPlayerTraslateToNextCheckpointAnimation(int from, int to);
    void OnPlayPlayerLoseEventAnimation(int currentReachedLevel);
    /// All the figures at the checkpoint, the ones to be thrown out too.
    void ResetAnimationPositionsOfPlayer(int checkpoint);
    void PlayThrowParticleSystem(Qor_PawAdventurePlayerUI& figure, Vec2 spot);
    Tween PlayPlayersTranslateAnimation(int to);
    Tween PlayThrowOtherPlayersOutAnimation(int to);
    Tween ThrowOut(Qor_PawAdventurePlayerUI& figure, int checkpoint, int landing);
    Tween PlayTextAnimations(int from, int to);
    Tween Emphasise(Text& counter, Tween change, Particles& sparkle);
};

}  // namespace dm
