#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace dm {

class Image;

/// The bubble of a chat message: it grows in whenever it is shown, and dresses up for a VIP sender.
class Qor_MsgBlockAnim : public Component {
public:
    Ref<Image> BackImg;
    /// Recorded by the row; nothing reads it.
    bool IsLastMessage = false;
    bool IsVip = false;
    Sprite NormalBox;
    /// Entry 1 is the VIP background, so there are at least two.
    std::vector<Sprite> VipFrames;
    /// Shown only for a VIP sender.
    std::vector<Ref<Node>> VipObjects;

    void SetMsgBox(bool isVip);
    bool IsSet() const { return isSet; }
    /// Full size at once, for the rest of this time on screen: a row that draws a line already shown has it grow
    /// in no more.
    void ShowGrown();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ScaleAnimation();

    /// A background has been applied since the bubble was last hidden.
    bool isSet = false;
    /// The grow-in of this time on screen; none before it starts and after the bubble is hidden.
    Tween s;
    bool hasSequence = false;
};

}  // namespace dm
