/*
 * Draws a draggable, foldable panel that rewrites its text from the shared ad states on every
 * frame while it is unfolded.
 */
#include "game/ads/features/ad_checker_view.hpp"

#include "base/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "game/ads/interstitial_pacing.hpp"
#include "game/ads/provider/ad_unit.hpp"
#include "game/core/game_clock.hpp"

namespace dm {

// The time goes to the log, so that what the overlay showed can be matched with the lines around it.
void Qor_AdCheckerView::Toggle() {
    LogInfo("{}", Qor_GameUtilities::Now().ToString());
    content->SetActive(!content->IsActiveSelf());
}

void Qor_AdCheckerView::OnDrag(const PointerEvent& event) {
    // The drag is taken in the parent's space, the one the anchored position is measured in, so
    // the panel keeps up with the pointer on a scaled canvas.
    GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() + event.DeltaIn(*GetNode().Parent()));
}

void Qor_AdCheckerView::Update() {
    using namespace Qor_AdChecker;
    if (!content->IsActiveSelf()) return;
    // The seconds beside the interstitial are the configured gap between two ads, not the time
    // left until the next.
    states->SetText(Format("Banner Ad : {0}\n", NameOf(BannerAdStatus)) +
                    Format("Banner Visible Ad : {0}\n", NameOf(BannerAdVisiblity)) +
                    Format("Interstitial Ad : {0} + {1}s\n", NameOf(InterstitialAdStatus),
                        Qor_LevelCompleteAds::ShowInterstialAfter_Seconds) +
                    Format("Rewarded Ad : {0}\n", NameOf(RewardedAdStatus)) +
                    Format("AppOpen Ad : {0}", NameOf(AppOpenAdStatus)));
}

}  // namespace dm
