#include "game/ads/banner_room.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ads/provider/ads_provider.hpp"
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

void Qor_BannerAdDisplay::OnEnable() {
    const auto ShowBannerAd = [this] { Qor_AdsMaster::ShowBannerAD(BannerAdPoss::Bottom, screen_); };
    if (!Qor_AdsMaster::IsLastStartBannerShowing) ShowBannerAd();
    if (afterDelay) Invoke(*afterDelay, ShowBannerAd);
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
