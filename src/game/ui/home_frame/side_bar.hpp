#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace dm {

class Text;

enum class BarStatus { hidden, movingToShow, visible, movingToHide };

/// A coin counter that slides in from the left edge, for coins to jump to.
class SideBarTabHandler : public Component {
public:
    static constexpr int Balance = -1;
    static inline Ref<SideBarTabHandler> instance;

    Ref<Node> barHolder, coinMoveItemHolder;
    Ref<Text> itemAmountText, coinAmountText;
    BarStatus currentBarStatus = BarStatus::hidden;
    /// From where it waits, off screen, to where it shows.
    float xMoveFromLeft = 350;

    // A request for the motion that is under way is ignored.

    void MoveIn(int amountToShow = Balance, Action afterMoveIn = {});
    void MoveOut(Action afterMoveOut = {});

    void SetAmount();
    void StartCoinMoveAnimation(int amount, Vec2 spawnPosition, float scale, Action onComplete);

    void Awake() override;

private:
    Tween SlideTo(float x);

    Vec2 hiddenAt_;
    Tween slide_;
};

}  // namespace dm
