#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Text;
namespace kit {
class RewardSlot;
}

/// A message that points at something until the next tap. It lasts for the whole run.
class Qor_InfoMessageController : public Component {
public:
    static inline Ref<Qor_InfoMessageController> instance;

    Ref<Node> popupRect, popupBoxRect, backButton;
    Ref<Text> popupText;

    /// The box is shifted by `xOffsetForBox`, and further if it would leave the screen.
    void ShowMessageAt(std::string term, Vec2 worldPosition, float xOffsetForBox = 0);
    void CloseMessagePopup();

    void Awake() override;
};

/// A row of rewards that points at something until the next tap.
class Qor_MoreItemPopupController : public Component {
public:
    static inline Ref<Qor_MoreItemPopupController> instance;

    Ref<Node> allUiHolder, BoxRectTransform, allItemHolder;

    void ShowPopUpHereWithItem(Vec2 worldPosition, const Rewards& rewards);
    void ClosePopup();

    void Awake() override;

private:
    std::vector<Ref<kit::RewardSlot>> allItemInPopup;
};

}  // namespace dm
