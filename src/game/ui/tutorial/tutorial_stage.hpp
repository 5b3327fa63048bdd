#pragma once

#include <string>
#include <vector>

#include "base/math.hpp"
#include "engine/render/drawable.hpp"
#include "engine/tween/ease.hpp"

namespace dm {

class Image;
class Text;

/// What tutorials draw with: the dimming, a dialog, an arrow, and controls lifted above the dimming. Positions are in
/// the world.
class TutorialStage : public Component {
public:
    static constexpr float bgFadeDuration = 0.5f, DimAlpha = 0.7f;
    static constexpr Vec2 offsetOnY{0, 1.5f};
    /// Lifted controls lie above the dimming and below the dialog.
    static constexpr int LiftedOrder = 1001;

    Ref<Node> DialogPanel, hintContinueBtn, hintArrow, tabToContinueObject, skipButton;
    Ref<Text> hintText;
    Ref<Image> BackGroundImage;

    /// Hides everything at once.
    void DefaultUIState();

    void OpenHintDialog(Vec2 openPosition, const std::string& text, bool isContinueAllowed);
    void CloseHintDialog(bool skipAnimation = false);

    /// At 0 degrees the arrow points down.
    void ShowHintArrow(Vec2 position, float degrees, bool doMoveAnimation, bool YMovement);
    void HideHintArrow(bool skipAnimation = false);
    /// Beside, and above or below, `origin`: on the side of the screen's middle.
    static Vec2 GetArrowSidePosition(Vec2 origin);
    static Vec2 GetArrowUpPosition(Vec2 origin);
    /// A bouncing arrow at one of those two places, turned towards `target`.
    void PointFromSide(const Node& target, float shift = 0);
    void PointFromAboveOrBelow(const Node& target);

    /// While it is on the background catches taps, however clear it is.
    void UpdateBG(bool active, float fadeStartValue = 0, float fadeEndValue = 0, float duration = 0);
    void Dim(float alpha = DimAlpha) { UpdateBG(true, 0, alpha, bgFadeDuration); }
    void Undim() { UpdateBG(true); }

    void ShowTabToContinueObject();
    void HideTabToContinueObject();
    /// An orientation of 1 puts the skip button at the left or the bottom, and -1 at the right or the top.
    void OnSetSkipButtonOrientation(float xOrientation, float yOrientation);

    /// An item with a canvas of its own keeps that canvas's sorting.
    void HighLightItem(Node& item, int defaultOrder = LiftedOrder);
    void RemoveHighlight(Ref<Node> item);
    /// The same for sprites outside any canvas.
    void HighLightColliderItem(Node& item, int defaultOrder = LiftedOrder);
    void RemoveColliderHighlight(Ref<Node> item);
    void RemoveAllHighlight();

private:
    static constexpr float movementOffset = -0.5f, loopDuration = 0.5f;
    static constexpr Ease arrowMovementEase = Ease::InSine;

    std::vector<Ref<Node>> highLightedObjects, highLightedObjectsNotUi;
};

}  // namespace dm
