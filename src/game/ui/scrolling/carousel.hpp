#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "engine/view.hpp"

namespace dm {

class Image;
class ScrollView;

class Qor_AutoScrollDotManager : public Component {
public:
    std::vector<Ref<Image>> dots;
    Color defaultColor, highlightedColor;

    void UpdateDot(int index);
};

/// Turns a scroll view into a carousel that moves on by itself, and rests on the nearest item after a drag.
class Qor_AutoScrollManger : public Component {
public:
    Ref<Qor_AutoScrollDotManager> dotManger;
    Ref<ScrollView> scrollRect;
    int itemCount = 0;
    float timeAfterAutoChange = 4;

    /// The item that the view is at or near; 0 between two.
    int GetCurrentIndex() const;

    void Start() override;
    void Update() override {
        if (!isDraged) StartAutoScroll();
    }

private:
    float PositionOf(int index) const;
    /// Moves on to the next item once the pause has passed.
    void StartAutoScroll();
    void OnBeginDrag();
    void OnEndDrag();
    void SnapRect(int index, float seconds);
    void UpdateCurrentIndex();

    /// Where the next advance goes.
    int currentIndex = 0;
    float currectTime = 0;
    bool isDraged = false;
    Tween snap_;
};

/// A carousel of `items`, each as large as itself, with their dots along its lower edge.
View Carousel(std::vector<View> items);

}  // namespace dm
