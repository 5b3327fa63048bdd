#pragma once

#include "engine/scene/component.hpp"

namespace dm {

class Image;
class Text;

/// One mark in the header's row of targets.
class Qor_HeaderTargetItem : public Component {
public:
    Ref<Node> idleQuestionMark, foundRightMark, redBackground, redRightMark, redWrongMark;
    Ref<Image> greenFillImage;
    Ref<Text> counterLabel;

    void SetQuestionState() { Show(Look::Question); }
    void SetFoundRightMarkVisible() { Show(Look::Found); }
    /// The player's find has landed; this is what the quests count.
    void SetSuccessState();
    /// The rival's find has landed.
    void SetRedSuccessState();
    void SetFailState();
    void SetActiveTimerState(int remaining, float fill);

private:
    enum class Look { Question, Found, RivalFound, Failed, Running };

    void Show(Look look);
    void Bounce();
};

}  // namespace dm
