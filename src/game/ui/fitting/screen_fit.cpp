/*
 * Fits panels to the screen by setting anchors, scale or size. The safe area and the reference
 * resolution are worked out from the screen or root canvas, while the tablet components apply
 * preset values and do nothing unless the tablet flag is set.
 */
#include "game/ui/fitting/screen_fit.hpp"

#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"

namespace dm {

void Qor_SafeArea::Start() {
    constexpr float NotchShare = 44.f / 812;
    Fit(Screen::Width() * NotchShare, Screen::Width() * (1 - NotchShare));
}

void Qor_SafeArea::Refresh() {
    Fit(Screen::SafeArea().min.x, Screen::SafeArea().max.x);
}

void Qor_SafeArea::Fit(float left, float right) {
    // Pixels become shares of the screen's width. At 1080 wide, `Start` passes a left edge of
    // about 58.5, which the margin of -25 makes 33.5, an anchor of 0.031.
    GetNode().SetAnchors({(left + LeftMargin) / Screen::Width(), 0}, {(right + RightMargin) / Screen::Width(), 1});
}

// A root canvas always follows the main camera, so only its sorting is left to set.
void Qor_GetCameraForcanvas::Start() {
    if (const auto canvas = GetNode().Get<Canvas>()) canvas->sorting = {SortingLayer::Superlayer3, 50};
}

void Qor_CanvasScalerReferenceResolution::SetReferenceResolution() {
    const Vec2 fit = Canvas::RootSize() / Ref_Resolution;
    // The smaller ratio lets both axes fit. A root of 1080 by 1920 gives a scale of 0.932, and the
    // size below becomes about 1159 by 2060, which fills the root once scaled.
    const float scale = std::min(fit.x, fit.y);
    GetNode().SetScale(scale);
    GetNode().SetSize(Canvas::RootSize() / scale);
}

void Qor_ResizeHeight::Start() {
    if (!Qor_CameraStaticValues::IsIpad) return;
    if (itemHolders) itemHolders->SetSize({itemHolders->Size().x, tabletHeight});
    GetNode().SetScale(tabletSize);
}

void Qor_ChangeSizeForTablet::SetSize() {
    if (!Qor_CameraStaticValues::IsIpad) return;
    for (const auto& [item, decreases, value] : allItemToScale) {
        if (item) item->SetScale(decreases ? item->Scale() - value : value);
    }
}

void Qor_ChangeSizeForTablet::OnEnable() {
    if (callOnEnable) SetSize();
}

void Qor_ChangeSizeForTablet::Start() {
    Invoke(waitbeforeExecuting, [this] { SetSize(); });
}

}  // namespace dm
