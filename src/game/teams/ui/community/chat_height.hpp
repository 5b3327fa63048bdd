#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace dm {

class ScrollView;

/// The go-to-bottom button of a chat's scroll view: it shows while the reader is more than a little above the newest
/// line, and goes 4 seconds after the last movement. `GotoBottom` glides there.
class Qor_SetChatHeight : public Component {
public:
    /// Above the newest line by more than this, the button shows.
    static constexpr float ButtonDistance = 200;

    Ref<ScrollView> scroll;
    Ref<Node> bottomButton;
    /// The first positioning has run.
    bool alreadySet = false;

    void GotoBottom();
    void SortChatStart();
    void OnValuUpdate();
    void TurnOffButtons();

    void OnEnable() override;
    void OnDisable() override;

private:
    float DistanceFromEnd() const;
    Routine FirstPositioning();

    Tween scrollMoveTweener;
};

}  // namespace dm
