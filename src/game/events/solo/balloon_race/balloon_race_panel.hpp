#pragma once

#include <vector>

#include "engine/view.hpp"
#include "game/ui/start_sequence/start_sequence.hpp"

namespace dm {

class Animator;
class Button;
class Image;
class Qor_PopOnOffHelper;
class Qor_ProfilePictureController;
class Qor_WeekMonthlyEventTimer;
class Text;
struct CarRaceUser;

/// The race's introduction and its board. As a step of the start sequence, it brings up a new race or a waiting reward.
class Qor_BalloonRace_PlayAreaPopup : public BaseLevelSceneStartAnimation {
public:
    struct Lane {
        Ref<Qor_ProfilePictureController> profilePictureController;
        Ref<Text> DisplayName, scoreText;
        /// The balloon rises through its parent.
        Ref<Node> balloon;
        Ref<Node> prizeHolder;
        /// Behind the prize, when it is the player's.
        Ref<Node> RankHighlight;
    };

    /// None in a level, which has only the board.
    Ref<Qor_WeekMonthlyEventTimer> timeScript;
    Ref<Qor_PopOnOffHelper> infoDetector, detector;
    /// In the racers' stored order.
    std::vector<Lane> userBlocksAr;
    Ref<Button> claimButton;
    /// The place on the claim button.
    Ref<Image> claimRankImg;
    /// Draws the eye to the place while its claim is open.
    Ref<Animator> ClaimAnimator;
    Ref<Text> ClaimText, quote, carRaceRankText, PlayTimeAtStartTimeText;
    /// On the home button, while a reward waits.
    Ref<Node> _notificationGO;
    /// Of the introduction.
    Ref<Text> infoText, ButtonText;
    std::function<View(int place)> prizeTemplate;

    /// The home button and the event's card.
    void UnlockedBtnClick();
    /// Invites to the race, or says that it is over.
    void OpenInfoPopup();
    void PlayButtonCLick();
    /// At once: joins today's race and shows it.
    void JoinAndOpen();
    /// The race starts all the same.
    void CloseInfoPopup();
    void OpenPopup();
    void ClaimClick();
    /// Claims first what is due, and then clears a race that is over.
    void ClosePlayAreaPopup();
    void UpdateRank();
    void AboutUserClick();
    void OnEventFinished();

    void TestAddScore(int levels);
    void TestFinishedEvent();

    bool CheckForAnimationPlay() override;
    void OnPlayAnimation(Action onOver) override;

private:
    void Join();
    Routine WaitForNextPop();
    void NewSetUp();
    void SetClaimButton(const CarRaceUser& player);
    void SetCarRaceUser(const Lane& lane, const CarRaceUser& racer, bool isPlayer);
    void EndStep() { CallIfSet(std::exchange(actionToCallOnAnimationOver, {})); }

    RoutineHandle joining_;
};

}  // namespace dm
