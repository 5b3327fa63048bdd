/*
 * Routes a press of the back key to the popups that are open. Popups report themselves through
 * PanelOpen and PanelClose, which keep two static lists in order of opening, one for helpers and
 * one for closables. Update filters the presses and hands an accepted one to
 * CheckIfCanClosePanels, which asks the newest entry of each list, and that entry consults
 * MayClose before it acts. As the lists are static, popups can register without an emitter
 * instance.
 */
#include "game/ui/popups/back_key.hpp"

#include <algorithm>

#include "base/changes.hpp"
#include "base/log.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm {
namespace {

// Its steps act only on a key, and the input counts as a change by itself.
const bool NotesItsOwnChanges = Changes::NotesItsOwn(typeid(Qor_BackButtonEventEmitter));

/// Frames for which the key is ignored after a press, and by a popup after it opens.
constexpr int RestFrames = 20;

template <class T>
void Leave(std::vector<Ref<T>>& open, T& popup) {
    // Also drops references that have gone null, so dead popups are cleared whenever another one
    // enters or leaves.
    std::erase_if(open, [&](const Ref<T>& each) { return !each || each == &popup; });
}

template <class T>
void Enter(std::vector<Ref<T>>& open, T& popup) {
    // Removing first keeps a popup from being listed twice, and moves one that opens again to the
    // end, where the key looks.
    Leave(open, popup);
    open.emplace_back(&popup);
}

}  // namespace

void Qor_BackButtonEventEmitter::PanelOpen(Qor_PopOnOffHelper& popup) {
    Enter(inOutPanelActive, popup);
}
void Qor_BackButtonEventEmitter::PanelClose(Qor_PopOnOffHelper& popup) {
    Leave(inOutPanelActive, popup);
}
void Qor_BackButtonEventEmitter::PanelOpen(IBackButtonClosable& popup) {
    Enter(inOutPanelClosable, popup);
}
void Qor_BackButtonEventEmitter::PanelClose(IBackButtonClosable& popup) {
    Leave(inOutPanelClosable, popup);
}

bool Qor_BackButtonEventEmitter::MayClose(int openedAtFrame) {
    // A popup opened at frame 100 may be closed from frame 120 on.
    return Time::FrameCount() >= openedAtFrame + RestFrames && Qor_UICanvasController::CanInteractWithUi();
}

bool Qor_BackButtonEventEmitter::AnyOpen() {
    // Dead references can linger until the next Enter or Leave, so a list that is not empty proves
    // nothing by itself.
    const auto live = [](const auto& each) { return static_cast<bool>(each); };
    return std::ranges::any_of(inOutPanelActive, live) || std::ranges::any_of(inOutPanelClosable, live);
}

void Qor_BackButtonEventEmitter::Awake() {
    // Only the first emitter stays enabled; a second one would handle the same press again.
    if (instance) return SetEnabled(false);
    instance = this;
    GetNode().MakePersistent();
}

void Qor_BackButtonEventEmitter::Update() {
    if (!Input::Get().WasPressed(Key::Back) || ui_hooks::isTutorialRunning() || ui_hooks::coversEverything()) return;
    LogInfo("called === BackButtonEventEmitter 1111");
    if (nextInvokeAvalible >= Time::FrameCount()) return;
    LogInfo("called === BackButtonEventEmitter 2222");
    // The rest starts even if no popup agrees to close. A press at frame 100 stores 120, and the
    // comparison above still refuses frame 120, so 121 is the first to count.
    nextInvokeAvalible = Time::FrameCount() + RestFrames;
    CheckIfCanClosePanels();
}

void Qor_BackButtonEventEmitter::CheckIfCanClosePanels() {
    LogInfo("called === BackButtonEventEmitter 3333");
    const auto closable = inOutPanelClosable.empty() ? nullptr : inOutPanelClosable.back();
    const auto animated = inOutPanelActive.empty() ? nullptr : inOutPanelActive.back();
    // With nothing open but the UI blocked, this falls through and the press does nothing.
    if (!closable && !animated && Qor_UICanvasController::CanInteractWithUi()) return ui_hooks::backWithNothingOpen();
    if (closable) closable->OnClosePopUp();
    if (animated && animated->IsActiveAndEnabled()) animated->TryToClose();
}

void Qor_BackButtonClosablePopUp::OnClosePopUp() {
    if (Qor_BackButtonEventEmitter::MayClose(lastOrderTime)) CallIfSet(callOnClose);
}

void Qor_BackButtonClosablePopUp::OnEnable() {
    lastOrderTime = Time::FrameCount();
    Qor_BackButtonEventEmitter::PanelOpen(*this);
}

void Qor_BackButtonClosablePopUp::OnDisable() {
    Qor_BackButtonEventEmitter::PanelClose(*this);
}

}  // namespace dm
