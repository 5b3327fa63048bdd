#pragma once

#include "engine/scene/component.hpp"

namespace dm {

class Boards;
class Playarea;
class Qor_MySpriteButton;

/// A button in the world at the upper board's top right corner, shown while the boards are zoomed in, that zooms them
/// back out. A press that pans the boards is no tap.
class BoardZoomOut : public Component {
public:
    Ref<Boards> boards;
    Ref<Playarea> playarea;
    Ref<Qor_MySpriteButton> button;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();
    void ZoomOut();
};

}  // namespace dm
