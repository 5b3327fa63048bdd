#pragma once

#include "engine/view.hpp"

namespace dm {

class Text;

/// The frame rate, for staff and in the editor, over every scene. It measures in game time, every half second.
class Qor_HUDFPS : public Component {
public:
    static constexpr float Interval = 0.5f;
    static inline Ref<Qor_HUDFPS> Instance;

    Ref<Text> FPStext;

    /// The colour of a rate: red below 20, yellow below 40, green from there.
    static Color ColourOf(float rate);

    void Awake() override;
    void Update() override;

private:
    Routine Measure();
    /// Where it covers nothing to tap or read: in a level, in its bar under the button of the top right corner, beside
    /// the row of marks; elsewhere under the top bar, in the middle, above the home page's side buttons.
    void PlaceIn(const std::string& scene);

    int frames = 0;
    float duration = 0;
};

}  // namespace dm
