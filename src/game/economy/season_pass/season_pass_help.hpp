#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace dm {

class Button;
class Qor_PopOnOffHelper;

/// Explains the pass. Its hints come in one after another, and it stays open until the last has come.
class Qor_DazirPassHelpUIPanel : public Component {
public:
    Ref<Qor_PopOnOffHelper> detector;
    std::vector<Ref<Node>> hints;
    Ref<Button> continueButton;

    void OnButtonClick_ShowHint();
    /// Does nothing during the entrance.
    void TryClosePanel();
    void Close();
};

}  // namespace dm
