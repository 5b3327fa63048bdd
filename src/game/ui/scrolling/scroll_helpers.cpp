#include "game/ui/scrolling/scroll_helpers.hpp"

#include "base/changes.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/core/game_delegates.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"

namespace dm {
namespace {

// Their steps change the picture only through the node's setters, and the camera's rise only on a touch.
const bool NotesItsOwnChanges =
    Changes::NotesItsOwn(typeid(Qor_RawImageAnimation)) && Changes::NotesItsOwn(typeid(Qor_ScrollUpAndDown));

}  // namespace

void ScrollSnapItemUpdater::UpdateListItemsSize() {
    if (!scrollSnap || scrollSnap->IsDragging()) return;
    scrollSnap->GoToPage(scrollSnap->Page(), false);
}

void ScrollSnapItemUpdater::UpdateListItemsSizeWithDelay(float seconds) {
    refresh_.Stop();
    refresh_ = Invoke(seconds, [this] { UpdateListItemsSize(); });
}

void ScrollSnapItemUpdater::OnEnable() {
    constexpr float AfterShowing = 0.1f;
    UpdateListItemsSizeWithDelay(AfterShowing);
    Qor_GameDelegates::onBannerAdViewRefresh.Add(*this, [this] { UpdateListItemsSizeWithDelay(); });
}

void ScrollSnapItemUpdater::OnDisable() {
    refresh_.Stop();
    Qor_GameDelegates::onBannerAdViewRefresh.RemoveAll(*this);
}

// Again and again, as events add their buttons whenever they start.
void Qor_ButtonScrollEnabler::OnEnable() {
    InvokeRepeating(1, 1, [this] { CheckButtonOnOff(); });
}

void Qor_ButtonScrollEnabler::CheckButtonOnOff() {
    const bool scrolls = Qor_HomeUIButtonsSetter::GetActiveChildCount(*ButtonsParent) >= ButtonsRequiredForScollEnable;
    Scroller->interactable = scrolls;
    for (const auto& line : ScrollLines) line->SetActive(scrolls);
}

void Qor_RawImageAnimation::Start() {
    canvas_ = GetNode().GetInParents<Canvas>();
}

// A hidden page's cloth stands still, as nobody sees it drift.
void Qor_RawImageAnimation::Update() {
    if (canvas_ && !canvas_->visible) return;
    temp = glm::fract(temp + moveSpeedForAxis * Time::RealDelta());
    GetNode().SetAnchoredPosition(-temp * GetNode().Get<Image>()->sprite.Size());
}

namespace {

/// Follows `target` as a critically damped spring that settles in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / smoothTime, x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target, push = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    const float next = target + (change + push) * decay;
    // It never passes the target.
    if ((target > current) == (next > target)) {
        velocity = 0;
        return target;
    }
    return next;
}

}  // namespace

void Qor_ScrollUpAndDown::Start() {
    TimeSinceScriptStart = Time::Now() + 1;
}

void Qor_ScrollUpAndDown::Update() {
    const auto tabs = Qor_TabsHandler::instance;
    if (Time::Now() > TimeSinceScriptStart && (!tabs || tabs->CurrentTabIndex != Qor_TabsHandler::HomeIndex)) return;
    const auto touches = Input::Get().Touches();
    if (touches.empty()) return;
    MyTouch = touches.front();
    if (MyTouch.phase == TouchPhase::Ended)
        TouchEnded();
    else if (MyTouch.phase == TouchPhase::Moved)
        TouchMoved();
    else if (MyTouch.phase == TouchPhase::Began)
        TouchBegin();
}

float Qor_ScrollUpAndDown::Height() const {
    return -GetNode().AnchoredPosition().y;
}

void Qor_ScrollUpAndDown::TouchBegin() {
    IsTouchEnded = false;
    TouchDifference = MyTouch.position.y;
    ShortSwipeDuration = Time::Now() + 2.5;
}

// The finger's movement in this frame, in screen pixels, is taken as the camera's speed in canvas units a second,
// and damped over a long time; so the camera moves by about the finger's movement times the frame's time.
void Qor_ScrollUpAndDown::TouchMoved() {
    constexpr float SmoothTime = 1000, Highest = 5000;
    const float rise = -MyTouch.delta.y, height = Height();
    CurrVelocity = rise;
    const float next = SmoothDamp(height, height + rise * speed, CurrVelocity, SmoothTime, Time::Delta());
    GetNode().SetAnchoredPosition({0, -std::clamp(next, 0.f, Highest)});
}

}  // namespace dm
