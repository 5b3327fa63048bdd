/*
 * Makes room for the banner and asks for it. The margin component turns the screen, the safe area
 * and the banner's share into anchors, and sets them on its own node and, if told to, on the root
 * canvases. The display component asks for a banner when its panel opens and raises the refresh
 * that has the margins worked out again. Both sides share the status of the banner's load and the
 * flag that says whether it is wanted.
 */
#include "game/ads/banner_room.hpp"

#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"

namespace dm {
namespace {

using namespace Qor_GameUtilities;

/// Whether the banner may be on screen at all.
bool BannerMayShow() {
    // Only a loaded banner counts, so no room is taken while its load is pending or after it has
    // failed.
    return !IsPurchasedNoAds() && Qor_AdsMaster::CanShowBannerAd && StartBannerAdStatus == StartAdStatus::Loaded &&
           !IsInternetOff();
}

}  // namespace

// A smaller scale gives a larger reference size, which makes the canvas's contents smaller. A
// scale of 0.9 gives 1 + 1.5 × 0.1 = 1.15 times the reference, and 1 leaves it unchanged. It
// starts from the constant each time, so repeated refreshes do not add up.
Vec2 Qor_BannerAdMarginSpace::GetCanvasScaler(float scaleX, float scaleY) {
    constexpr float Growth = 1.5f;
    return Canvas::Reference * (Vec2(1) + Growth * (Vec2(1) - Vec2(scaleX, scaleY)));
}

void Qor_BannerAdMarginSpace::Awake() {
    registeredTransforms.emplace_back(&GetNode());
    if (!registersRootCanvases) return;
    for (const Ref<Canvas>& root : Canvas::Roots()) Register(*root);
    // Canvases enabled later come in this way; `Register` skips those already listed.
    Canvas::rootEnabled.Add(*this, &Qor_BannerAdMarginSpace::Register);
}

void Qor_BannerAdMarginSpace::OnDestroy() {
    std::erase(registeredTransforms, Ref(GetNode()));
}

void Qor_BannerAdMarginSpace::OnEnable() {
    Qor_GameDelegates::onBannerAdViewRefresh.Add(*this, &Qor_BannerAdMarginSpace::Refresh);
    Refresh();
}

void Qor_BannerAdMarginSpace::OnDisable() {
    Qor_GameDelegates::onBannerAdViewRefresh.RemoveAll(*this);
}

void Qor_BannerAdMarginSpace::Register(Canvas& root) {
    if (root.sorting.layer == SortingLayer::System) return;
    const Ref<Node> rect(root.GetNode());
    if (std::ranges::count(registeredTransforms, rect) > 0) return;
    registeredTransforms.push_back(rect);
    // Before the first full refresh there are no anchors to give, so the canvas is only listed and
    // waits for that refresh.
    if (anchored_) ApplyAnchors(*rect);
}

void Qor_BannerAdMarginSpace::Refresh() {
    ScreenWidth = Screen::Width();
    ScreenHeight = Screen::Height();
    Rect area{{0, 0}, {ScreenWidth, ScreenHeight}};
    // Only the top and bottom come from the safe area; the sides keep the screen's full width.
    if (IsSafeArea) {
        area.min.y = Screen::SafeArea().min.y;
        area.max.y = Screen::SafeArea().max.y;
    }
    // There the banner may sit below the safe area, at the very edge.
    if (Qor_PlatformFinder::CurrentPlatform() == Qor_PlatformFinder::Platform::iOS) {
        area.max.y = std::max(area.max.y, 0.f);
        area.min.y = 0;
    }
    // The sizes are divisors below. Leaving here keeps the anchors of the last good refresh.
    if (ScreenWidth <= 0 || ScreenHeight <= 0) return;

    // Hiding also clears the flag, so the test below finds no banner and the room is given back.
    if (!BannerMayShow() && Qor_AdsMaster::IsLastStartBannerShowing) Qor_AdsMaster::HideStartBannerAD();
    const Vec2 screen(ScreenWidth, ScreenHeight);
    // Anchors are shares of the screen. On one of 1000 by 2000 with a safe area from 100 to 1900,
    // they run from (0, 0.05) to (1, 0.95).
    anchorMin_ = area.min / screen;
    anchorMax_ = area.max / screen;
    Vec2 scale(1);
    if (BannerMayShow() && Qor_AdsMaster::IsLastStartBannerShowing) {
        BannerAdPoss poss = bannerAdPoss;
        scale = scaleObject;
        // A display found here overrides this component's own position and scale.
        if (const auto display = isCheckBannerAdDisplay ? GetNode().GetInChildren<Qor_BannerAdDisplay>() : nullptr) {
            poss = display->bannerAdType;
            scale = display->scaleAfterBannerShow;
        }
        // Only a banner at the top or bottom takes room; for any other position the scale goes
        // back to 1 too.
        if (poss == BannerAdPoss::Top)
            anchorMax_.y -= BannerShare;
        else if (poss == BannerAdPoss::Bottom)
            anchorMin_.y += BannerShare;
        else
            scale = Vec2(1);
    }
    ApplyScale(scale);
    anchored_ = true;
    // Goes backwards so that an erased entry shifts only those already handled. With three entries
    // and the middle one gone, erasing index 1 moves just the last, which has had its anchors.
    for (size_t i = registeredTransforms.size(); i-- > 0;) {
        if (!registeredTransforms[i])
            registeredTransforms.erase(registeredTransforms.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ApplyAnchors(*registeredTransforms[i]);
    }
}

void Qor_BannerAdMarginSpace::ApplyAnchors(Node& rect) const {
    // True if any of the four anchor values is below zero; such anchors are applied only with
    // `ReverseMargin`. Unchanged anchors are not set again.
    const bool reaches = glm::any(glm::lessThan(glm::min(anchorMin_, anchorMax_), Vec2(0)));
    if ((!reaches || ReverseMargin) && (rect.AnchorMin() != anchorMin_ || rect.AnchorMax() != anchorMax_))
        rect.SetAnchors(anchorMin_, anchorMax_);
}

void Qor_BannerAdMarginSpace::ApplyScale(Vec2 scale) {
    // Scales either the node itself or, for a canvas scaler, the reference size of the canvas
    // found above it.
    if (!IsCanvasScaler) return GetNode().SetScale(scale);
    if (const auto canvas = GetNode().GetInParents<Canvas>()) canvas->reference = GetCanvasScaler(scale.x, scale.y);
}

void Qor_BannerWorldObjectMarginSpace::Start() {
    if (!transformObject) return;
    // Read once here from the saved purchase, which picks between the two prepared placements.
    const bool noAds = Qor_MyDB::GetIntData(Qor_DBKeys::NoAds_PurchasedKey) != 0;
    transformObject->SetLocalPosition(noAds ? hideBannerPos : showBannerPos);
    transformObject->SetScale(noAds ? hideBannerScale : showBannerScale);
}

void Qor_BannerAdDisplay::ShowBannerAd() {
    if (!Qor_AdsMaster::IsLastStartBannerShowing) Qor_AdsMaster::ShowBannerAD(BannerAdPoss::Bottom, screen_);
}

void Qor_BannerAdDisplay::CheckCurrentPanel(int popupId) {
    // The event reports every popup by its id, and only this display's own panel matters. The
    // refresh follows the request, so listeners already see the new flag; it is raised even if the
    // banner was wanted before.
    if (!myBase || myBase->InstanceId() != popupId) return;
    ShowBannerAd();
    Qor_GameDelegates::Raise_OnBannerAdViewRefresh();
}

int Qor_BannerAdDisplay::GetAdPostition() const {
    const int poss = static_cast<int>(bannerAdType);
    // Values 1 to 6 move down by one, so `Top` gives 0 and `BottomRight` gives 5. The rest,
    // `CenterLeft`, `Center` and `CenterRight`, share 6.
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
    // Drops the delayed second request, which would otherwise ask for a banner on behalf of a
    // closed panel.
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
    // Lifts the node once. With a margin of 100, a node at height 20 goes to 120 at the first
    // banner and stays there at the next; a report of false leaves both the node and the flag
    // alone.
    if (shown && !std::exchange(lifted_, true))
        GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() + Vec2(0, margin));
}

}  // namespace dm
