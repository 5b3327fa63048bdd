#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace dm {

class Qor_CommonEventController;
class Qor_CommonEventPlayAreaPop;
class Qor_CommonEventUserDetails;
class Skeleton;
class Text;

/// The group at a glance, at the edge of a level's screen, or the way into it. It shows only while the event runs.
class Qor_CommonEventSidePanel : public Component {
public:
    Ref<Qor_CommonEventController> EventController;
    Ref<Qor_CommonEventPlayAreaPop> board;
    /// `Panel` holds the other two: the rows, and the box with the button.
    Ref<Node> Panel, Content, StartPop;
    /// In the stored order, so the player is first.
    std::vector<Ref<Qor_CommonEventUserDetails>> rows;
    Ref<Text> StartText;
    /// Shows the player's place while they are among the first three.
    Ref<Skeleton> giftBox;

    void Init();
    void StartButtonClick();
    /// The first three ranks get a box, the best the biggest; any other hides it.
    static void SetGiftBox(Skeleton& box, int rank);

    /// It comes with the win screen, and shows the points just won once the win has been counted.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

}  // namespace dm
