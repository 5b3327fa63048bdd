#pragma once

#include "base/math.hpp"
#include "engine/scene/component.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Button;
class CanvasGroup;
class Qor_MeowMysteryView;
class Skeleton;
namespace kit {
class RewardSlot;
}

enum class GiftSpineAnimName { Idle, BoxClose, BoxClose2, BoxOpen, BoxOpen2, BoxOpen3, Entry, Exit };

/// The skeleton's name for that state.
const char* ClipNameOf(GiftSpineAnimName name);

/// One gift: a can that jumps onto its table stand, is opened, jumps away, and comes back with the next step's content.
class Qor_MeowMysteryStand : public Component {
public:
    Qor_MeowMysteryStand(Qor_MeowMysteryView& view, int index) : view_(view), myIndex(index) {}

    Ref<Skeleton> myGiftSkeleton;
    Ref<Button> myButton;
    Ref<CanvasGroup> shade;
    Ref<kit::RewardSlot> rewardHolder;
    /// The node of this component holds these two.
    Ref<Node> GiftBoxHolder, tableStand;

    void SetMyData(const RewardDataType& reward);
    void ClickOnGift();
    /// A gift that was not picked shows what it held.
    void ShowMyGiftOpenAnimation(bool isNormalOpen);
    void PlayJumpInAnimation();
    /// With its table stand.
    void PlayJumpOutAnimation();
    void MoveToCenter(Vec2 center, float seconds);
    /// The bomb leaves the table for the rest of the step.
    Routine RemoveBomb();
    void CloseGiftBoxAndJumpBack(bool wasCoalThisRound, bool wasLastRound);
    void FadeBlackShade();
    void RemoveBlackShade();
    void GrowBigParent();
    void GrowSmallParent();

    void Awake() override;

private:
    /// Gives the length of the animation. One that does not play at once follows what is playing, queued `dealy`
    /// seconds from now.
    float PlayGiftSpineAnim(GiftSpineAnimName name, bool isLooping = false, bool playInstant = true, float dealy = 0);
    Routine JumpIn(bool lingers);
    Routine _CloseGiftBoxAndJumpBack(bool wasCoalThisRound, bool wasLastRound);
    void ShrinkTableStand(float delay);
    void BeforeLandingOnBase();
    void OnLandingOnBase();

    Ref<Qor_MeowMysteryView> view_;
    int myIndex;
    bool isCoalReward = false;
    Vec2 startGiftBoxHolderParentPos;
};

}  // namespace dm
