/*
 * Moves a scroll view from item to item on a timer and settles it after a drag. Timer and drag
 * both end in SnapRect, whose completion lights the dot, picks the next item and lets the timer
 * run again. Positions are fractions of the whole scroll range, so they depend on the item count.
 */
#include "game/ui/scrolling/carousel.hpp"

#include "base/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

constexpr float AdvanceTime = 0.35f, SettleTime = 0.5f, RestTime = 0.2f;
// Measured in scroll progress from 0 to 1, not in items or pixels.
constexpr float Nearness = 0.12f;

}  // namespace

void Qor_AutoScrollDotManager::UpdateDot(int index) {
    for (int dot = 0; dot < std::ssize(dots); ++dot) dots[dot]->color = dot == index ? highlightedColor : defaultColor;
}

float Qor_AutoScrollManger::PositionOf(int index) const {
    return InverseLerp(0, static_cast<float>(itemCount - 1), static_cast<float>(index));
}

int Qor_AutoScrollManger::GetCurrentIndex() const {
    const int nearest = static_cast<int>(std::lrint(scrollRect->Progress() * static_cast<float>(itemCount - 1)));
    // With three items the middle one lies at 0.5. Progress 0.4 is 0.1 away and gives 1; progress
    // 0.35 is 0.15 away and gives 0.
    return std::abs(PositionOf(nearest) - scrollRect->Progress()) < Nearness ? nearest : 0;
}

void Qor_AutoScrollManger::Start() {
    if (!scrollRect) return;
    scrollRect->onBeginDrag.Add(*this, &Qor_AutoScrollManger::OnBeginDrag);
    scrollRect->onEndDrag.Add(*this, &Qor_AutoScrollManger::OnEndDrag);
    // Lights the first dot and sets the next target, so the first advance does not go to the item
    // already in view.
    UpdateCurrentIndex();
}

void Qor_AutoScrollManger::StartAutoScroll() {
    if ((currectTime += Time::Delta()) < timeAfterAutoChange) return;
    currectTime = 0;
    SnapRect(currentIndex, AdvanceTime);
}

void Qor_AutoScrollManger::OnBeginDrag() {
    isDraged = true;
    // A killed snap must not complete, or it would clear isDraged while the finger still holds the
    // view.
    snap_.Kill();
}

void Qor_AutoScrollManger::OnEndDrag() {
    // Leftover momentum would work against the tween that follows.
    scrollRect->StopMovement();
    SnapRect(static_cast<int>(std::lrint(scrollRect->Progress() * static_cast<float>(itemCount - 1))), SettleTime);
}

void Qor_AutoScrollManger::SnapRect(int index, float seconds) {
    if (!scrollRect) return LogError("Scroll Rect can not be null");
    if (itemCount == 0) return LogError("Item count can not be zero");
    // Progress is turned into an offset at each step, so a change of the scroll range during the
    // move is taken into account.
    const auto moveTo = [this](float position) { scrollRect->JumpTo(position * scrollRect->MaxOffset()); };
    snap_.Kill();
    snap_ = Sequence(*this)
                .Append(tween::Value(*this, scrollRect->Progress(), PositionOf(index), seconds, moveTo))
                .Pause(RestTime)
                .OnComplete([this] {
                    // Cleared here and not at the end of the drag, so the timer stands still until
                    // the view has settled and rested.
                    isDraged = false;
                    UpdateCurrentIndex();
                });
}

void Qor_AutoScrollManger::UpdateCurrentIndex() {
    const int index = GetCurrentIndex();
    dotManger->UpdateDot(index);
    // With three items, item 2 is followed by item 0.
    currentIndex = index + 1 < itemCount ? index + 1 : 0;
}

View Carousel(std::vector<View> items) {
    View view = View("Carousel").With<HitArea>().With<ClipMask>().With<ScrollView>(ScrollView::Axis::Horizontal);
    auto& carousel = view.Add<Qor_AutoScrollManger>();
    auto& dots = view.Add<Qor_AutoScrollDotManager>();
    dots.defaultColor = kit::color::Biscuit;
    dots.highlightedColor = kit::ShadesOf(kit::Tone::Orange).base;
    // Set before the anchors and dots below, which both read it.
    carousel.itemCount = static_cast<int>(items.size());

    View content = kit::Row({.gap = 0}, Each(items, [](View& item) {
        return std::move(item.Width(0).Flex());
    })).Pivot(Place::Left);
    // The content spans as many viewport widths as there are items, and the items share it
    // equally, so each fills the view once.
    content.GetNode().SetAnchors({0, 0}, {carousel.itemCount, 1});
    view.Into(carousel.scrollRect).Into(carousel.dotManger).Append(content.Into(carousel.scrollRect->content));
    // The dots hang on the carousel and not on the content, so they stay put while the items
    // scroll. Their order is the item order that UpdateDot relies on.
    return view.Children(kit::Row({}, Repeat(carousel.itemCount, [&](int) {
        return kit::Plate(Shape{.radius = Shape::Round}).Size(24).Into(dots.dots);
    })).Pin(Place::Bottom, {0, kit::Gap::Small}));
}

}  // namespace dm
