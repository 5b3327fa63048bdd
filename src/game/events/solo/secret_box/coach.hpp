#pragma once

#include <string>
#include <vector>

#include "engine/render/drawable.hpp"

namespace dm {

class Canvas;
class Image;
class Text;

/// The orders within the game screen, from back to front.
namespace SecretBoxOrder {
constexpr Sorting Screen{SortingLayer::UI, 1000}, Gifts{SortingLayer::UI, 1020}, Prize{SortingLayer::UI, 1022},
    Buttons{SortingLayer::UI, 1023}, Flight{SortingLayer::UI, 1100}, Shade{SortingLayer::UI, 2500},
    Lit{SortingLayer::UI, 2505}, Message{SortingLayer::UI, 2510}, FlyingPrize{SortingLayer::UI, 3000},
    Panels{SortingLayer::UI, 3100}, Hint{SortingLayer::UI, 3200};
}

/// The three lessons of the game screen. Each darkens it, lifts what it is about out of the dark, and points at that.
class SecretBoxCoach : public Component {
public:
    Ref<Image> BlackBG;
    Ref<Node> ButtonToCatchTouch, MessagePopup, SmallArrowsParentTransform, bigArrow;
    Ref<Text> MessagePopupText;
    std::vector<Ref<Canvas>> giftCanvases;
    Ref<Canvas> GrandPrizeCanvas, BottomBtnCanvas;

    /// Until the first pick.
    void PlayGiftHint();
    /// Until the next touch.
    void PlayGoalHint();
    /// Until the free continue is taken.
    void PlayBombHint();
    /// Ends whichever is showing.
    void Dismiss();
    void OnTutorialButtonClick();

private:
    void Darken(const std::vector<Ref<Canvas>>& lit);
    void ShowMessagePopup(std::string term, float height);
    void PointAt(const Canvas& target);

    std::vector<std::pair<Ref<Canvas>, Sorting>> lifted_;
    bool endsOnTouch_ = false;
};

}  // namespace dm
