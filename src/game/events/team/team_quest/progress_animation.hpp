#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/tween/ease.hpp"
#include "game/events/team/team_quest/team_quest_data.hpp"

namespace dm {

class Animator;
class Particles;
class Qor_ClickAnimation;
class Qor_SingleSquadMissionInfoUI;
class Qor_SquadMissionMainPopUp;

/// What a quest row's bar goes through: from the old score to the new, out of the quest's whole target.
struct SingleQuestViewProgressAnimationData {
    int startValue = 0, endValue = 0, totalScore = 0;
};

/// A quest row's own motions: its bar filling between the row's two clips, and the burst of a quest just completed.
class Qor_SingleQuestViewUIAnimations : public Component {
public:
    Ref<Qor_SingleSquadMissionInfoUI> mySingleQuestInfoUI;
    Ref<Particles> starParticles;
    Ref<Animator> questAnimator;
    float fillAnimationTime = 0.8f;
    std::string progressInID = "ProgressIn", progressOutID = "ProgressOut", taskCompleteID = "TaskComplete";
    /// Added after each of the two clips around the fill.
    float extraClipDelay = 0.2f;

    /// Runs on the row, and ends once the bar has filled and the row has settled.
    RoutineHandle OnPlayProgressAnimation(SingleQuestViewProgressAnimationData data);
    void OnPlayTaskCompleteAnimation();
    /// When the star may leave: a little before the completion clip ends.
    float GetTaskCompleteAnimationTime() const;
    void EnableStarParticles();

private:
    Routine PlayProgress(SingleQuestViewProgressAnimationData data);
};

/// Plays back, once, the progress made since the main popup was last seen: the list scrolls to the quest, the row's
/// bar fills, and a completed quest sends its star to the team's bar and then pays its reward. Taps wait until the
/// bar has filled.
class Qor_SquadMissionMainPopUpUIAnimation : public Component {
public:
    Ref<Qor_SquadMissionMainPopUp> teamQuestMainPopUp;
    /// The star flies from a completed quest's row to `targetPos`, the team's bar, which bounces as it bursts.
    Ref<Node> starObject, targetPos;
    Ref<Particles> starParticle;
    Ref<Qor_ClickAnimation> barClickAnimation;
    float starStartScale = 1, starMidScale = 1.5f, starEndScale = 0.6f;
    float midJumpDuration = 0.3f, midInterval = 0.1f;
    Ease midEase = Ease::OutBack, endEase = Ease::InQuad;
    /// In canvas units.
    float endJumpPower = 220;
    float endJumpDuration = 0.7f;
    float scrollAnimationTime = 0.4f;
    TeamQuestProgressAnimationData teamQuestProgressAnimationData;

    void OnPlayProgressAnimation(TeamQuestProgressAnimationData data);
    bool IsPlaying() const { return play_.IsRunning(); }

    /// How far the quest list scrolls to show row `index`: rows come three to a screen, and the list goes no further
    /// than its end.
    static float ScrollTargetFor(int index, float rowHeight, float maxOffset);

private:
    Routine Play(TeamQuestProgressAnimationData data);
    Routine PlayScrollAnimation(Ref<Qor_SingleSquadMissionInfoUI> row);
    Routine OnPlayStarCollectAnimation(Ref<Qor_SingleSquadMissionInfoUI> row);
    void OnAnimationOver();

    RoutineHandle play_;
};

}  // namespace dm
