#pragma once

#include "engine/scene/component.hpp"

namespace dm {

class Qor_CommonEventController;
class Qor_CommonEventPlayAreaPop;
class Qor_PopOnOffHelper;
class Text;

/// Forms a new group and pays for joining, in one frame, so that quitting on the chest cannot pay again.
void JoinGroupEvent(Qor_CommonEventController& controller, Action afterChest);

/// Introduces a group event, and starts the player in it.
class Qor_CommonEventInfos : public Component {
public:
    Ref<Qor_CommonEventController> EventController;
    Ref<Qor_CommonEventPlayAreaPop> board;
    Ref<Qor_PopOnOffHelper> detector;
    Ref<Text> StartText;
    Ref<Node> EventStartQuotet, EventEndQuotet;
    /// Shows what joining pays.
    Ref<Node> HeartIcon;

    /// Not `isPlay`, it says that the event is over.
    void OpenInfoPopup(bool isPlay);
    /// Closing the popup does the same: the player is in either way.
    void StartButtonClick();

private:
    bool isPlayMode = true;
};

}  // namespace dm
