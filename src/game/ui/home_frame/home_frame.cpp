/*
 * Assembles the home screen from parts that features add: panels, side buttons and start steps.
 * Side buttons go into two columns, which are evened out by moving those marked adjustable from
 * the fuller to the emptier one. That check runs on a timer and whenever a held button is shown or
 * hidden.
 */
#include "game/ui/home_frame/home_frame.hpp"

#include <algorithm>

#include "game/ui/canvas_controller.hpp"
#include "game/ui/controls/slide_animation.hpp"
#include "game/ui/effects/relays.hpp"
#include "game/ui/kit/controls.hpp"
#include "game/ui/start_sequence/start_sequence.hpp"

namespace dm {
namespace {

constexpr float ColumnCaptionWidth = 192;

}  // namespace

HomeFrame& HomeFrame::In(const Node& scene) {
    return *scene.GetInChildren<HomeFrame>();
}

Node& HomeFrame::AddFeature(std::string name) {
    return GetNode().GetInChildren<Qor_UICanvasController>()->PanelHolder->Add(View(std::move(name)).Stretch());
}

Node& HomeFrame::AddSideButton(Side side, View&& button, bool adjustable) {
    Node& added = (side == Side::Left ? sideColumns->leftLayout : sideColumns->rightLayout)->Add(std::move(button));
    // A column has room beside its buttons for their captions, and numbers such as the piggy bank's need it.
    kit::WidenCaption(added, ColumnCaptionWidth);
    // Only buttons in this list may change columns later; the others still count towards how full
    // a column is.
    if (adjustable) sideColumns->adjustableButtons.emplace_back(added);
    sideColumns->Hold(added);
    return added;
}

void HomeFrame::AddStartStep(BaseLevelSceneStartAnimation& step, StartOrder order) {
    auto& steps = GetNode().Get<Qor_LevelSceneStartAnimationPlayerSystem>()->levelSceneStartAnimations;
    // `startOrders_` runs parallel to the player's steps, so the index found here is valid there
    // only while steps are added through this method. The upper bound puts a step after those of
    // equal order, so equals play in the order they were added.
    const auto place = startOrders_.insert(std::ranges::upper_bound(startOrders_, order), order);
    steps.emplace(steps.begin() + (place - startOrders_.begin()), step);
}

void Qor_HomeUIButtonsSetter::OnEnable() {
    // The first check comes at once; the repeats also catch changes that no held button reports.
    InvokeRepeating(0, 0.5f, [this] { CheckForButtonsAdjustment(); });
}

int Qor_HomeUIButtonsSetter::GetActiveChildCount(const Node& layout) {
    // Hidden buttons take no part in the balance, so only active children count.
    return std::ranges::count_if(layout.Children(), &Node::IsActiveInHierarchy);
}

void Qor_HomeUIButtonsSetter::Hold(Node& button) {
    auto& relay = button.GetOrAdd<Qor_ObjectOnEnable>();
    relay.EnableEvent.Add(*this, &Qor_HomeUIButtonsSetter::CheckForButtonsAdjustment);
    relay.DisableEvent.Add(*this, &Qor_HomeUIButtonsSetter::CheckForButtonsAdjustment);
}

void Qor_HomeUIButtonsSetter::CheckForButtonsAdjustment() {
    // A button that moves may come and go itself; the pass under way has counted it.
    if (adjusting_ || !leftLayout || !rightLayout) return;
    adjusting_ = true;
    MoveToTheEmptierColumn();
    adjusting_ = false;
}

void Qor_HomeUIButtonsSetter::MoveToTheEmptierColumn() {
    const int surplusLeft = GetActiveChildCount(*leftLayout) - GetActiveChildCount(*rightLayout);
    const auto [fuller, other] =
        surplusLeft > 0 ? std::pair(leftLayout, rightLayout) : std::pair(rightLayout, leftLayout);
    // Each move narrows the gap by two: 5 against 2 needs one move and ends at 4 against 3. A gap
    // of one moves nothing, so a button does not swap back and forth.
    int moves = std::abs(surplusLeft) / 2;
    for (const Ref<Node>& button : adjustableButtons) {
        if (moves == 0) return;
        // Skips buttons that are gone, already in the other column, or hidden, as moving those
        // would not change the counts. If too few remain, the columns stay uneven.
        if (!button || fuller != button->Parent() || !button->IsActiveInHierarchy()) continue;
        --moves;
        button->SetParent(other.Get(), false);
        // The slide direction has to match the button's new side.
        if (const auto slide = button->Get<Qor_SlideAnimation>())
            slide->slideDirection = other == rightLayout ? SlideDirection::right : SlideDirection::left;
    }
}

}  // namespace dm
