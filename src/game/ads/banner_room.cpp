#include "game/ads/banner_room.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ads/provider/ads_provider.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"

namespace dm {
namespace {

constexpr float BannerShareOfHeight = 0.07f;

bool IsBannerOnScreen() {
    return Qor_AdsProvider::Instance && Qor_AdsProvider::Instance->banner.IsOnScreen();
}

}  // namespace

void Qor_BannerAdMarginSpace::OnEnable() {
    Qor_GameDelegates::onBannerAdViewRefresh.Add(*this, [] { Refresh(); });
}

void Qor_BannerAdMarginSpace::OnDisable() {
    Qor_GameDelegates::onBannerAdViewRefresh.RemoveAll(*this);
    Canvas::ReserveBottom(0);
}

void Qor_BannerAdMarginSpace::Update() {
    if (IsBannerOnScreen() && !BannerAds::IsAllowed()) Qor_AdsMaster::HideStartBannerAD();
}

void Qor_BannerAdMarginSpace::Refresh() {
    Canvas::ReserveBottom(IsBannerOnScreen() ? BannerShareOfHeight : 0);
}

void Qor_BannerAdDisplay::ShowBannerAd() {
    if (!Qor_AdsMaster::IsLastStartBannerShowing) Qor_AdsMaster::ShowBannerAD(BannerAdPoss::Bottom, screen_);
}

void Qor_BannerAdDisplay::CheckCurrentPanel(int popupId) {
    if (!myBase || myBase->InstanceId() != popupId) return;
    ShowBannerAd();
    Qor_GameDelegates::Raise_OnBannerAdViewRefresh();
}

int Qor_BannerAdDisplay::GetAdPostition() const {
    const int poss = static_cast<int>(bannerAdType);
    return poss >= 1 && poss <= 6 ? poss - 1 : 6;
}

void Qor_BannerAdDisplay::OnEnable() {
    if (!myBase) myBase = &GetNode();
    ShowBannerAd();
    Qor_GameDelegates::OnPopupOpen.Add(*this, &Qor_BannerAdDisplay::CheckCurrentPanel);
    // The second ask goes whatever the first one did, in case its load failed.
    if (afterDelay) Invoke(*afterDelay, [this] { Qor_AdsMaster::ShowBannerAD(BannerAdPoss::Bottom, screen_); });
}

void Qor_BannerAdDisplay::OnDisable() {
    CancelInvoke();
    Qor_GameDelegates::OnPopupOpen.RemoveAll(*this);
    Qor_DebugFile::DebugNormalMsg("Banner Close");
}

void Qor_BannedAdArea::OnEnable() {
    Qor_GameDelegates::onBannerAdShow.Add(*this, &Qor_BannedAdArea::MoveUpward);
}
void Qor_BannedAdArea::OnDisable() {
    Qor_GameDelegates::onBannerAdShow.RemoveAll(*this);
}

void Qor_BannedAdArea::MoveUpward(bool shown) {
    if (shown && !std::exchange(lifted_, true))
        GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() + Vec2(0, margin));
}

}  // namespace dm
