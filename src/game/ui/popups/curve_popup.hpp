#pragma once

#include <vector>

#include "base/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace dm {

class Image;

/// Scales its node in and out along curves, in real time. The main one also tints a background, and brings in its
/// children one after another.
class Qor_PopUpInOutAnimation : public Component {
public:
    bool isMainPop = false;
    std::vector<Ref<Qor_PopUpInOutAnimation>> SubChilds;
    float ChildOnDelay = 0.08f;
    /// May be none.
    Ref<Image> backgroundBlackImage;
    /// Of the background while open; it fades from and to nothing.
    Color bgColor = Color::Black().WithAlpha(0.8f);
    /// Each gives the share of the way, from 0 to 1, over a time from 0 to 1.
    Curve popUpAnimatonInCurve{{0, 0}, {1, 1, Ease::OutCubic}}, popUpAnimatonOutCurve{{0, 0}, {1, 1, Ease::InCubic}};
    Curve bgAnimatonInCurve{{0, 0}, {1, 1}}, bgAnimatonOutCurve{{0, 1}, {1, 0}};
    Vec2 poUpStartScale{0}, popUpEndScale{1};
    float inSpeed = 0.3f, outSpeed = 0.2f;
    bool animateOnEnable = true;
    /// Leaves the background's colour alone.
    bool ignorBlackBG = false;
    /// When the last child has been brought in.
    Event<> onChildrenShown;

    bool isAnimating() const { return motion_.IsActive(); }
    void AnimateIn(Action onDone = {});
    void AnimateOut(bool deactivateSelf, Action onDone = {});
    /// For the main popup: the children go, from the last, and then the popup.
    void ClosePanel();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Animate(bool in, Action onDone);
    Routine ShowChildren();
    Routine CloseAll();

    Tween motion_;
    RoutineHandle children_;
};

}  // namespace dm
