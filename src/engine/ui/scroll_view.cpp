/*
 * Scrolls content by finger, wheel or code, with each move going through SetOffset. During a drag
 * OnDrag places the content while Update measures its speed; afterwards Update runs that speed
 * out, glides to goal_ if one is set, and draws the content back from past an end. Pager turns the
 * end of a drag into a move to a page.
 */
#include "engine/ui/scroll_view.hpp"

#include "base/changes.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/layout.hpp"

namespace dm {
namespace {

// Their steps move the content only through its setters, and tell of it by an event.
const bool NotesItsOwnChanges = Changes::NotesItsOwn(typeid(ScrollView)) && Changes::NotesItsOwn(typeid(Pager));

// Rates are per second; lengths are in canvas units.
constexpr float Friction = 2.4f, EdgeFriction = 30, GlideRate = 14, VelocitySmoothing = 25;
constexpr float RestingSpeed = 10, RestingDistance = 0.5f;
constexpr float WheelStep = 160;
constexpr float PageFlickSpeed = 500;
/// A press that stops a faster glide is not meant as a tap.
constexpr float CatchSpeed = 500;

// The share of a gap or a speed left after this frame, whatever its length: rate 14 over 0.05 s
// leaves about half.
float Decay(float rate) {
    return std::exp(-rate * Time::RealDelta());
}

/// The further past an end the finger pulls, the less the content follows.
float Stretched(float overshoot, float viewLength) {
    // In a view 1000 long, a pull of 100 shows as about 52 and one of 1000 as about 355.
    return overshoot * 0.55f / (1 + std::abs(overshoot) * 0.55f / std::max(viewLength, 1.f));
}

}  // namespace

float ScrollView::Offset() const {
    return Sign() * content->AnchoredPosition()[axis_];
}
float ScrollView::ViewLength() const {
    return GetNode().Size()[axis_];
}
float ScrollView::MaxOffset() const {
    return std::max(0.f, content->Size()[axis_] - ViewLength());
}

float ScrollView::Destination() const {
    if (IsDragging()) return Offset();
    // A speed that decays at Friction covers velocity_ / Friction in all: 1200 runs about 500
    // units on.
    return Clamped(goal_.value_or(Offset() + velocity_ / Friction));
}

void ScrollView::SetOffset(float offset) {
    if (offset != Offset()) {
        Vec2 position = content->AnchoredPosition();
        position[axis_] = Sign() * offset;
        content->SetAnchoredPosition(position);
    }
    // Compared with the offset last announced, not the current one, so that Update also tells of a
    // move made by other code.
    if (std::exchange(announcedOffset_, offset) != offset) onScrolled();
}

void ScrollView::JumpTo(float offset) {
    LayoutGroup::Flush();
    StopMovement();
    SetOffset(Clamped(offset));
}

void ScrollView::GlideTo(float offset) {
    velocity_ = 0;
    goal_ = offset;
}

void ScrollView::StayWithin() {
    LayoutGroup::Flush();
    SetOffset(Clamped(Offset()));
}

void ScrollView::StopMovement() {
    velocity_ = 0;
    goal_.reset();
}

void ScrollView::OnDisable() {
    dragOffset_.reset();
    velocity_ = 0;
}

bool ScrollView::CatchPress() {
    // The speed is lost even when it is too low to count as a catch; goal_ stays.
    return !IsDragging() && std::abs(std::exchange(velocity_, 0)) > CatchSpeed;
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    return interactable && !IsDragging() && std::abs(direction[axis_]) >= std::abs(direction[1 - axis_]);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    StopMovement();
    dragOffset_ = lastOffset_ = Offset();
    onBeginDrag();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragOffset_) return;
    *dragOffset_ += Sign() * event.DeltaIn(GetNode())[axis_];
    // dragOffset_ itself runs on unstretched, so a finger coming back retraces its pull.
    const float within = Clamped(*dragOffset_);
    SetOffset(within + Stretched(*dragOffset_ - within, ViewLength()));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragOffset_.reset();
    onEndDrag();
}

bool ScrollView::OnWheel(float notches) {
    if (!interactable || MaxOffset() == 0) return false;
    // Counts from a pending goal, so quick turns add up: two notches of -1 from 0 head for 320,
    // wherever the content is by then.
    GlideTo(Clamped(goal_.value_or(Offset()) - notches * WheelStep));
    return true;
}

void ScrollView::Update() {
    const float offset = Offset(), step = Time::RealDelta();
    if (IsDragging()) {
        if (step > 0)
            velocity_ = Lerp((offset - std::exchange(lastOffset_, offset)) / step, velocity_, Decay(VelocitySmoothing));
        return;
    }

    // Without a goal this is the offset itself, or the nearer end once past it, where EdgeFriction
    // soon stops a flick.
    const float rest = Clamped(goal_.value_or(offset));
    velocity_ *= Decay(rest == offset ? Friction : EdgeFriction);
    if (std::abs(velocity_) < RestingSpeed) velocity_ = 0;
    const bool arrived = std::abs(rest - offset) < RestingDistance;
    if (arrived) goal_.reset();
    SetOffset((arrived ? rest : Lerp(rest, offset, Decay(GlideRate))) + velocity_ * step);
}

void Pager::GoToPage(int page, bool glide) {
    LayoutGroup::Flush();
    // Content 3000 wide in a view of 1000 has MaxOffset 2000, so its last page is 2.
    page = std::clamp(page, 0, static_cast<int>(std::lround(MaxOffset() / std::max(ViewLength(), 1.f))));
    const float offset = static_cast<float>(page) * ViewLength();
    if (glide)
        GlideTo(offset);
    else
        JumpTo(offset);
    if (std::exchange(page_, page) != page) onPageChanged(page);
}

void Pager::OnEndDrag(const PointerEvent& event) {
    const float pulled = Offset() / ViewLength() - static_cast<float>(page_);
    const bool flicked = std::abs(Velocity()) > PageFlickSpeed && Velocity() * pulled > 0;
    ScrollView::OnEndDrag(event);
    GoToPage(page_ + (flicked || std::abs(pulled) > 0.35f ? (pulled > 0 ? 1 : -1) : 0));
}

void Pager::OnLayoutChanged() {
    // Other layout changes must not cut a glide short; a new width puts the current page back at
    // the edge.
    if (std::exchange(pageWidth_, ViewLength()) == ViewLength()) return;
    StopMovement();
    SetOffset(static_cast<float>(page_) * ViewLength());
}

}  // namespace dm
