/*
 * Slides an offer of extra time over the start of a level and holds the clock while it is open.
 * The static flag in the top panel decides in Start() whether it shows; timer mode clears the flag
 * first. Hiding releases the clock at once, but CloseAction waits for the end of the slide.
 */
#include "game/gameplay/results/extra_time_offer.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ads/ads_master.hpp"
#include "game/gameplay/hud/top_panel.hpp"

namespace dm {
namespace {

constexpr float HiddenYPosition = 1500, SlideSeconds = 0.25f, FadeSeconds = 0.2f;

}  // namespace

void Qor_LevelStartExtraMovePopup::Start() {
    if (Qor_GameSession::SelectedLevelMode == PlayareaMode::TimerMode) Qor_TopPanel::IsSHowWatchAd = false;
    if (Qor_TopPanel::IsSHowWatchAd) Show();
}

Tween Qor_LevelStartExtraMovePopup::Slide(float y, Ease ease, float backdropAlpha) {
    // Stops the motion under way, so that an opening and a closing slide do not pull at the same
    // node.
    motion_.Kill();
    return motion_ = Sequence(*this)
                         .Append(tween::MoveAnchored(_rectTransform, {0, y}, SlideSeconds).Eased(ease))
                         .Join(tween::Fade(bg, backdropAlpha, FadeSeconds));
}

void Qor_LevelStartExtraMovePopup::Show() {
    bg->alpha = 0;
    _rectTransform->SetAnchoredPosition({0, HiddenYPosition});
    root->SetActive(true);
    Slide(0, Ease::OutBack, 1);
    HoldTheClock(true);
}

void Qor_LevelStartExtraMovePopup::Hide() {
    Qor_TopPanel::IsSHowWatchAd = false;
    HoldTheClock(false);
    Slide(HiddenYPosition, Ease::InBack, 0).OnComplete([this] {
        root->SetActive(false);
        CallIfSet(std::exchange(CloseAction, {}));
    });
}

// The offer covers the boards, and its time is to be added to a level that has not begun.
void Qor_LevelStartExtraMovePopup::HoldTheClock(bool hold) {
    // Notifies the panel only when the state changes, so hiding twice sends a single release.
    if (std::exchange(holdsTheClock_, hold) != hold) Qor_TopPanel::NotifyExternalGameplayPopupPauseStateChanged(hold);
}

void Qor_LevelStartExtraMovePopup::WatchAds() {
    Qor_TopPanel::IsSHowWatchAd = false;
    Qor_AdsMaster::WatchAdFor(
        *this, Qor_WatchAdTypes::Match3SceneExtraMove, Call(*this, &Qor_LevelStartExtraMovePopup::GiveAdWatchReward));
}

void Qor_LevelStartExtraMovePopup::GiveAdWatchReward() {
    // Must come before Hide(), whose slide would otherwise end by running the action meant for
    // closing without a reward.
    CloseAction = {};
    Hide();
    Qor_TopPanel::ActiveInstance->AddBonusTime(Seconds);
}

}  // namespace dm
