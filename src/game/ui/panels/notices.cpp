/*
 * Gives the notices their behaviour: routed popups that log when they show and hide, a low-memory
 * panel that destroys itself after closing, and a loading cover that fades out on a timer.
 */
#include "game/ui/panels/notices.hpp"

#include "base/log.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/debug_file.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm {

void NoticePopup::Show() {
    Qor_PopupView::Show();
    Qor_DebugFile::DebugNormalMsg(GetNode().name + " <color=green>Popup-Show</color>");
}

void NoticePopup::Hide() {
    Qor_PopupView::Hide();
    Qor_DebugFile::DebugNormalMsg(GetNode().name + " <color=blue>Popup-Hide</color>");
}

void Qor_InternetConnetionPopup::OnEnable() {
    if (!isPopupOn) Attempt("", [this] { Show(); });
}

void Qor_LowRamPanel::OpenPanel() {
    detetor->SetActive(true);
}

void Qor_LowRamPanel::ClosePanel() {
    detetor->SetActive(false);
    // Destroying the node at once would cut the closing short.
    Invoke(0.5f, [this] { DestoryPanel(); });
}

void Qor_LowRamPanel::DestoryPanel() {
    GetNode().Destroy();
}

void Qor_LoadingScreen::OnEnable() {
    constexpr float timer = 10;
    // In any scene but `LevelScene` it switches itself off at once.
    if (Scenes::Get().ActiveName() != "LevelScene") return SetActive(false);
    ishidding = false;
    const Ref<CanvasGroup> group = GetNode().Get<CanvasGroup>();
    group->alpha = 0.8f;
    tween::Fade(group, 1, 0.1f).Unscaled().OwnedBy(*this);
    tween::Delay(*this, timer, [this] { Hide(true); });
}

void Qor_LoadingScreen::OnDisable() {
    tween::Kill(*this);
}

void Qor_LoadingScreen::Hide(bool forceClose) {
    // `std::exchange` is reached last, so the flag is set just by the call that really starts the
    // fade-out, and later calls return.
    if (!forceClose || !IsActiveAndEnabled() || std::exchange(ishidding, true)) return;
    // Ends the fade-in and the timer, which belong to this component, before the fade-out starts
    // on the same group.
    tween::Kill(*this);
    tween::Fade(GetNode().Get<CanvasGroup>(), 0, 0.8f).OwnedBy(*this).OnComplete([this] { SetActive(false); });
}

}  // namespace dm
