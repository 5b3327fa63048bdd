/*
 * Pays out team reward shares and draws the chest that stands for one on a progress bar. TeamChest
 * builds the view, hands its nodes to a TeamChestMark and wraps the whole in a tappable. After
 * that an event drives the mark through Show, which picks one of three state setters; each setter
 * goes through ResetUI first and then switches on what its state needs. PayShare is separate from
 * the mark: it stores the claim, then plays the reward chest.
 */
#include "game/events/team/common/team_chest.hpp"

#include "engine/animation/animator.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/common_ui.hpp"

namespace dm {

void TeamEvents::PayShare(const Rewards& share, const Action& storeClaim, Action onOver) {
    storeClaim();
    RewardChest().PlayRewardChestAnimation(
        RewardChestType::BRONZE, share, "Take Your Reward!", std::move(onOver), true);
}

// The common ground of the three states. As each setter starts here, states may follow one another
// in any order without leaving a badge, tick or material of the last one behind.
void TeamChestMark::ResetUI() {
    for (const Ref<Node>& mark : {closedChestParent, openedChestParent, claimObjectParent, claimedObjectParent})
        mark->SetActive(false);
    openedChestParent->Get<Image>()->material = {};
    if (goal) goal->GetNode().SetActive(true);
    if (claimGiftBoxAnimator) {
        // A bounce cut short leaves the chest at some scale between 1 and 1.12, so it is set back
        // to 1 before the resting clip plays.
        claimGiftBoxAnimator->GetNode().SetScale(1);
        claimGiftBoxAnimator->Play(DefaultState);
    }
}

void TeamChestMark::OnSetOnProgressState() {
    ResetUI();
    state_ = TeamEvents::ChestState::InProgress;
    closedChestParent->SetActive(true);
}

void TeamChestMark::OnSetClaimState() {
    ResetUI();
    state_ = TeamEvents::ChestState::Claimable;
    closedChestParent->SetActive(true);
    claimObjectParent->SetActive(true);
    // ResetUI has just shown the goal again, so it must be hidden after that call, not before.
    if (goal && goalOnlyInProgress) goal->GetNode().SetActive(false);
    if (claimGiftBoxAnimator) claimGiftBoxAnimator->Play(claimAnimationName);
}

void TeamChestMark::OnSetClaimedState() {
    ResetUI();
    state_ = TeamEvents::ChestState::Claimed;
    openedChestParent->SetActive(true);
    openedChestParent->Get<Image>()->material = claimedMaterial;
    claimedObjectParent->SetActive(true);
    if (goal && goalOnlyInProgress) goal->GetNode().SetActive(false);
}

void TeamChestMark::Show(TeamEvents::ChestState state) {
    using enum TeamEvents::ChestState;
    if (state == Claimed) return OnSetClaimedState();
    if (state == Claimable) return OnSetClaimState();
    OnSetOnProgressState();
}

void TeamChestMark::SetTargetScore(int score) {
    if (goal) goal->SetNumber(score);
}

View TeamChest(std::string name, Sprite closed, Sprite open, Action onTap, float size) {
    using namespace kit;
    // The extra 44 is the goal label's strip under the chest: a size of 120 gives a view 120 wide
    // and 164 tall.
    View view = View(std::move(name)).Size(size, size + 44);
    auto& mark = view.Add<TeamChestMark>();
    View chest = View("Chest").Size(size).Pin(Place::Top);
    Node& bouncing = chest.GetNode();
    auto& animator = chest.Add<Animator>();
    // The bounce grows from 1 to 1.12 in 0.4 seconds and is back at 1 at 0.8, so the loop closes
    // without a jump. Its clip takes the mark's claimAnimationName as it is now; a name changed
    // later would match no clip here.
    animator.clips = {{.name = TeamChestMark::DefaultState, .tracks = {{bouncing, Property::Scale, {{0, 1}}}}},
        {.name = mark.claimAnimationName,
            .tracks = {{bouncing, Property::Scale, {{0, 1}, {0.4f, 1.12f, Ease::OutQuad}, {0.8f, 1, Ease::InQuad}}}},
            .loops = true}};
    animator.defaultState = TeamChestMark::DefaultState;
    animator.unscaledTime = true;
    mark.claimGiftBoxAnimator = animator;
    return Tappable(
        std::move(view).Children(std::move(chest).Children(Icon(std::move(closed), size).Into(mark.closedChestParent),
                                     Icon(std::move(open), size).Hidden().Into(mark.openedChestParent),
                                     Badge().Pin(Place::TopRight).Hidden().Into(mark.claimObjectParent),
                                     Icon("noto/check-mark-button", size * 0.45f)
                                         .Pin(Place::BottomRight)
                                         .Hidden()
                                         .Into(mark.claimedObjectParent)),
            Label("", type::Outlined(36)).DockBottom(44).Into(mark.goal)),
        std::move(onTap));
}

}  // namespace dm
