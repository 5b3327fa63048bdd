#pragma once

#include "base/event.hpp"
#include "base/math.hpp"
#include "engine/scene/component.hpp"

/// Buttons made of sprites in the world. One is pressed through a raycast target on its own node, which bears the tag
/// `Qor_ButtonScript::Tag`, while the scene has a `Qor_SpriteButtonCalls`.
namespace dm {

class Qor_ButtonScript : public Component {
public:
    static constexpr auto Tag = "SpriteButton";

    bool CanBeClicked = true;
    Event<> m_OnClick;

    virtual void ButtonDown() {}
    virtual void DoInputAction() { m_OnClick(); }
    /// Also, with false, each time that the finger moves while off the button.
    virtual void ButtonUp(bool validClick);
};

/// Clicks on release, with no feedback.
class Qor_MyEventButton : public Qor_ButtonScript {};

/// Clicks on the press.
class Qor_MyEventTouch : public Qor_ButtonScript {
public:
    void ButtonDown() override;
    void ButtonUp(bool) override {}
};

/// Shrinks while it is pressed.
class Qor_SpriteButton : public Qor_ButtonScript {
public:
    void EnableButton();
    void DisableButton(bool changeColor);

    void Awake() override;
    void ButtonDown() override;
    void ButtonUp(bool validClick) override;

private:
    void Tint(Color color) const;

    Vec2 gameObjectOrignalLocalScale{1};
};

/// Also sounds.
class Qor_MySpriteButton : public Qor_SpriteButton {
public:
    bool IsCloseButton = false;

    void DoInputAction() override;
};

/// Shrinks to one size, whatever its own.
class Qor_SpriteBTNNoScroll : public Qor_MySpriteButton {
public:
    void ButtonDown() override;
};

/// Presses and releases the sprite button under the first finger.
class Qor_SpriteButtonCalls : public Component {
public:
    static inline Ref<Qor_SpriteButtonCalls> Instance;

    bool EnableClicks = true;

    /// The press in progress will end without a click.
    void InvalidateTouch() { TouchInvalidated = static_cast<bool>(ClickedObj); }

    void Awake() override { Instance = this; }
    void LateUpdate() override;

private:
    void GetUserMobileInput();

    Ref<Qor_ButtonScript> ClickedObj;
    bool TouchInvalidated = false;
};

}  // namespace dm
