/*
 * Turns the first finger's touch into presses and clicks on sprite buttons. The button found under
 * the finger when the touch begins is held until it ends, and only lifting over that same button,
 * with the touch not invalidated, counts as a valid click. The button classes then handle the
 * press and release themselves: they change scale first and leave the click to the base release,
 * which ends in the virtual DoInputAction.
 */
#include "game/ui/controls/sprite_buttons.hpp"

#include "base/changes.hpp"
#include "engine/input/input.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "game/core/audio_names.hpp"

namespace dm {
namespace {

// Its steps act only on a touch, and the input counts as a change by itself.
const bool NotesItsOwnChanges = Changes::NotesItsOwn(typeid(Qor_SpriteButtonCalls));

constexpr float PressedShare = 0.9f, FixedPressedScale = 0.94f;
constexpr Color Disabled{0.5f, 0.5f, 0.5f, 1};

Ref<Qor_ButtonScript> ButtonAt(Vec2 screenPoint) {
    // Only the first hit counts, so another raycast target ahead of a button blocks it. The tag
    // must be on the hit node itself; a parent's is not looked for.
    const auto hits = RaycastAll(screenPoint);
    if (hits.empty()) return {};
    const Node& node = hits.front().drawable->GetNode();
    return node.tag == Qor_ButtonScript::Tag ? node.Get<Qor_ButtonScript>() : nullptr;
}

}  // namespace

void Qor_ButtonScript::ButtonUp(bool validClick) {
    if (CanBeClicked && validClick) DoInputAction();
}

void Qor_MyEventTouch::ButtonDown() {
    if (CanBeClicked) DoInputAction();
}

void Qor_SpriteButton::Awake() {
    gameObjectOrignalLocalScale = GetNode().Scale();
}

void Qor_SpriteButton::ButtonDown() {
    // Multiplies the scale kept by Awake, not the present one, so repeated presses do not add up.
    if (CanBeClicked) GetNode().SetScale(gameObjectOrignalLocalScale * PressedShare);
}

void Qor_SpriteButton::ButtonUp(bool validClick) {
    // The size comes back even when the button was disabled during the press.
    GetNode().SetScale(gameObjectOrignalLocalScale);
    Qor_ButtonScript::ButtonUp(validClick);
}

void Qor_SpriteButton::EnableButton() {
    Tint(Color::White());
    CanBeClicked = true;
}

void Qor_SpriteButton::DisableButton(bool changeColor) {
    if (changeColor) Tint(Disabled);
    CanBeClicked = false;
}

void Qor_SpriteButton::Tint(Color color) const {
    const auto own = GetNode().Get<SpriteRenderer>();
    for (const auto& renderer : own ? std::vector{own} : GetNode().GetAllInChildren<SpriteRenderer>())
        renderer->color = color;
}

void Qor_MySpriteButton::DoInputAction() {
    PlaySound(IsCloseButton ? Qor_AudioName::UiClose : Qor_AudioName::ButtonTap);
    m_OnClick();
}

void Qor_SpriteBTNNoScroll::ButtonDown() {
    if (CanBeClicked) GetNode().SetScale(FixedPressedScale);
}

void Qor_SpriteButtonCalls::LateUpdate() {
    if (EnableClicks && !Input::Get().Touches().empty()) GetUserMobileInput();
}

void Qor_SpriteButtonCalls::GetUserMobileInput() {
    const Touch touch = Input::Get().Touches().front();
    switch (touch.phase) {
        case TouchPhase::Began:
            ClickedObj = ButtonAt(touch.position);
            if (ClickedObj) ClickedObj->ButtonDown();
            break;
        case TouchPhase::Moved:
            // The button stays held, so a finger that slides back and lifts over it still clicks.
            if (ClickedObj && ButtonAt(touch.position) != ClickedObj) ClickedObj->ButtonUp(false);
            break;
        case TouchPhase::Ended:
            if (ClickedObj) ClickedObj->ButtonUp(!TouchInvalidated && ButtonAt(touch.position) == ClickedObj);
            ClickedObj = nullptr;
            TouchInvalidated = false;
            break;
        case TouchPhase::Stationary: break;
    }
}

}  // namespace dm
