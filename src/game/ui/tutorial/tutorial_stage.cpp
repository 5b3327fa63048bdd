/*
 * Shows and hides the pieces that a tutorial step is made of, and lifts scene objects above the
 * dimming. The dialog and the arrow grow and shrink by scale tweens, and each change first kills
 * the node's running tweens, so that an old animation cannot undo a new state. Lifting adds a
 * sorting component to an object and remembers the object in a list, from which lowering it
 * removes that component again.
 */
#include "game/ui/tutorial/tutorial_stage.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace dm {
namespace {

constexpr float PopTime = 0.25f, ArrowDistance = 1.5f;

void PopUp(Node& node) {
    // A shrinking that is still under way would otherwise hide the node when it completes.
    tween::Kill(node);
    node.SetActive(true);
    tween::Scale(node, 1, PopTime).Eased(Ease::OutBack);
}

void PopAway(Node& node, bool atOnce) {
    tween::Kill(node);
    // Leaves the scale as it is, so a caller that wants the next PopUp to grow from nothing sets
    // it to 0 as well.
    if (atOnce) return node.SetActive(false);
    tween::Scale(node, 0, PopTime).Eased(Ease::InBack).OnComplete([&node] { node.SetActive(false); });
}

// Moves a coordinate 1.5 towards 0: 3 becomes 1.5, and -3 becomes -1.5. Zero itself goes to -1.5.
float TowardsMiddle(float coordinate) {
    return coordinate + (coordinate < 0 ? ArrowDistance : -ArrowDistance);
}

template <class Lifter>
void Lower(std::vector<Ref<Node>>& lifted, const Ref<Node> item) {
    // Only objects in the list were given their component here; others keep theirs. The entry is
    // erased before the null test, so one whose node is gone leaves the list too. The item is a
    // copy, as erasing would disturb a reference into the list.
    if (std::erase(lifted, item) == 0 || !item) return;
    const Ref<Lifter> lifter = item->Get<Lifter>();
    lifter->SetEnabled(false);
    lifter->DestroyComponent();
}

}  // namespace

void TutorialStage::DefaultUIState() {
    for (const auto& node : {DialogPanel, hintArrow}) {
        PopAway(*node, true);
        node->SetScale(0);
    }
    UpdateBG(false);
    HideTabToContinueObject();
    skipButton->SetActive(false);
}

void TutorialStage::OpenHintDialog(Vec2 openPosition, const std::string& text, bool isContinueAllowed) {
    DialogPanel->SetPosition(openPosition);
    // CloseHintDialog turned this off, and a reopened dialog has to take taps again.
    DialogPanel->GetOrAdd<CanvasGroup>().blocksRaycasts = true;
    hintText->SetTerm(text);
    hintContinueBtn->SetActive(isContinueAllowed);
    PopUp(*DialogPanel);
}

void TutorialStage::CloseHintDialog(bool skipAnimation) {
    // A second tap on a dialog that is shrinking would pass over the next step.
    DialogPanel->GetOrAdd<CanvasGroup>().blocksRaycasts = false;
    PopAway(*DialogPanel, skipAnimation);
}

void TutorialStage::ShowHintArrow(Vec2 position, float degrees, bool doMoveAnimation, bool YMovement) {
    hintArrow->SetPosition(position);
    hintArrow->SetRotation(degrees);
    PopUp(*hintArrow);
    if (!doMoveAnimation) return;
    const Vec2 travel = YMovement ? Vec2(0, movementOffset) : Vec2(movementOffset, 0);
    // Started after PopUp, which kills the arrow's tweens. The offset is negative, so a vertical
    // arrow at height 3 swings between 3 and 2.5.
    tween::Move(hintArrow, position + travel, loopDuration).Eased(arrowMovementEase).Loops(Tween::Endless, Loop::Yoyo);
}

void TutorialStage::HideHintArrow(bool skipAnimation) {
    PopAway(*hintArrow, skipAnimation);
    if (skipAnimation) hintArrow->SetScale(0);
}

Vec2 TutorialStage::GetArrowSidePosition(Vec2 origin) {
    return {TowardsMiddle(origin.x), origin.y};
}

Vec2 TutorialStage::GetArrowUpPosition(Vec2 origin) {
    return {origin.x, TowardsMiddle(origin.y)};
}

void TutorialStage::PointFromSide(const Node& target, float shift) {
    const Vec2 middle = target.WorldRect().Center(), place = GetArrowSidePosition(middle) + Vec2(shift, 0);
    // For a target at x = 3, the arrow stands at 1.5, to its left, and is turned by 90; for one at
    // -3 it stands to the right, turned by -90. The shift is added before the side is decided.
    ShowHintArrow(place, place.x > middle.x ? -90 : 90, true, false);
}

void TutorialStage::PointFromAboveOrBelow(const Node& target) {
    const Vec2 middle = target.WorldRect().Center(), place = GetArrowUpPosition(middle);
    // A target at height 3 gets the arrow below it, at 1.5, turned by 180 to point up. One at -3
    // gets it above, pointing down.
    ShowHintArrow(place, place.y > middle.y ? 0 : 180, true, true);
}

void TutorialStage::UpdateBG(bool active, float fadeStartValue, float fadeEndValue, float duration) {
    // A fade still running would go on changing the alpha set below. Turning the background off
    // takes effect at once, without a fade.
    tween::Kill(*BackGroundImage);
    BackGroundImage->SetEnabled(active);
    BackGroundImage->SetAlpha(fadeStartValue);
    if (active) tween::Fade(BackGroundImage, fadeEndValue, duration);
}

void TutorialStage::ShowTabToContinueObject() {
    tabToContinueObject->SetActive(true);
}

void TutorialStage::HideTabToContinueObject() {
    tabToContinueObject->SetActive(false);
}

void TutorialStage::OnSetSkipButtonOrientation(float xOrientation, float yOrientation) {
    // Taking the absolute value first makes the result independent of earlier calls: from (410,
    // 870) or (-410, -870), the orientation (1, -1) gives (-410, 870).
    skipButton->SetAnchoredPosition(-glm::abs(skipButton->AnchoredPosition()) * Vec2(xOrientation, yOrientation));
}

// An item that was lifted before already has the canvas added here, so a second call adds no
// second entry.
void TutorialStage::HighLightItem(Node& item, int defaultOrder) {
    if (const auto own = item.Get<Canvas>()) {
        own->overrideSorting = true;
        return;
    }
    item.Add<Canvas>(Sorting{SortingLayer::Superlayer3, defaultOrder});
    highLightedObjects.emplace_back(item);
}

void TutorialStage::RemoveHighlight(Ref<Node> item) {
    Lower<Canvas>(highLightedObjects, item);
}

void TutorialStage::HighLightColliderItem(Node& item, int defaultOrder) {
    // Tested before GetOrAdd, after which every item has a group. An item that came with its own
    // group is not listed, so lowering does not destroy that group.
    if (!item.Get<SortingGroup>()) highLightedObjectsNotUi.emplace_back(item);
    item.GetOrAdd<SortingGroup>().sorting = {SortingLayer::Superlayer3, defaultOrder};
}

void TutorialStage::RemoveColliderHighlight(Ref<Node> item) {
    Lower<SortingGroup>(highLightedObjectsNotUi, item);
}

// Each pass erases at least the last entry, so the loops end.
void TutorialStage::RemoveAllHighlight() {
    while (!highLightedObjects.empty()) RemoveHighlight(highLightedObjects.back());
    while (!highLightedObjectsNotUi.empty()) RemoveColliderHighlight(highLightedObjectsNotUi.back());
}

}  // namespace dm
