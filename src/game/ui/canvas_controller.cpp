/*
 * Decides when the main canvas takes taps, and passes display changes on to its canvases and home
 * buttons. The static calls act through the instance that Awake sets. Two flags, one for the
 * wanted block and one that overrides it, meet in a single method that switches the blocker node.
 */
#include "game/ui/canvas_controller.hpp"

#include "base/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ui/controls/slide_animation.hpp"
#include "game/ui/hooks.hpp"

namespace dm {

void Qor_UICanvasController::Start() {
    ui_hooks::screenShown("LevelScene");
}

void Qor_UICanvasController::BlockInput(bool value) {
    LogInfo("BlockInput: {}", value ? "True" : "False");
    if (!instance) return;
    instance->blocked_ = value;
    instance->ShowBlocker();
}

void Qor_UICanvasController::LiftBlocker(bool lifted) {
    if (!instance) return;
    instance->lifted_ = lifted;
    instance->ShowBlocker();
}

void Qor_UICanvasController::ShowBlocker() {
    // After BlockInput(true), LiftBlocker(true) takes the blocker down, and LiftBlocker(false)
    // brings it back unless BlockInput(false) came in between.
    if (InputBlocker) InputBlocker->SetActive(blocked_ && !lifted_);
}

bool Qor_UICanvasController::CanInteractWithUi() {
    // Reads the node itself, so a lifted block counts as free, and so does having no blocker.
    return !instance || !instance->InputBlocker || !instance->InputBlocker->IsActiveSelf();
}

void Qor_UICanvasController::SetMainCanvasState(bool state) {
    LogInfo("SetMainCanvasState: {}", state ? "True" : "False");
    if (MainCanvas) MainCanvas->visible = state;
}

void Qor_UICanvasController::SetHeartCanvasOrder(int value) {
    if (TopHeartCanvas) TopHeartCanvas->sorting.order = value;
}

void Qor_UICanvasController::SetBuildAreaCanvasOrder(int value) {
    if (TopBuildCanvas) TopBuildCanvas->sorting.order = value;
}

void Qor_UICanvasController::MoveCanvasAnimation(bool clear) {
    LogInfo("Icon Gone Issue 1");
    for (const auto& slide : slideAnimations) slide->PlaySlideAnimation(clear);
    for (const auto& image : toggleImages) image->raycastTarget = !clear;
}

void Qor_UICanvasController::ShowShopMenu() {
    ui_hooks::shopWanted();
}

}  // namespace dm
