#include "game/ui/scrolling/scroll_helpers.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"

namespace dm {

// Again and again, as events add their buttons whenever they start.
void Qor_ButtonScrollEnabler::OnEnable() {
    InvokeRepeating(1, 1, [this] { CheckButtonOnOff(); });
}

void Qor_ButtonScrollEnabler::CheckButtonOnOff() {
    const bool scrolls = Qor_HomeUIButtonsSetter::GetActiveChildCount(*ButtonsParent) >= ButtonsRequiredForScollEnable;
    Scroller->interactable = scrolls;
    for (const auto& line : ScrollLines) line->SetActive(scrolls);
}

void Qor_RawImageAnimation::Update() {
    temp = glm::fract(temp + moveSpeedForAxis * Time::RealDelta());
    GetNode().SetAnchoredPosition(-temp * GetNode().Get<Image>()->sprite.Size());
}

void Qor_ScrollUpAndDown::Start() {
    TimeSinceScriptStart = Time::Now() + 1;
}

void Qor_ScrollUpAndDown::Update() {
    constexpr float Highest = 5000;
    const auto tabs = Qor_TabsHandler::instance;
    if (Time::Now() > TimeSinceScriptStart && (!tabs || tabs->CurrentTabIndex != Qor_TabsHandler::HomeIndex)) return;
    const auto touches = Input::Get().Touches();
    if (touches.empty() || touches.front().phase != TouchPhase::Moved) return;
    // The finger's movement is taken as a speed, which damps it.
    const float y = GetNode().Position().y - touches.front().delta.y * Time::Delta();
    GetNode().SetPosition({0, std::clamp(y, 0.f, Highest)});
}

}  // namespace dm
