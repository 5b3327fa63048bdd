#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "game/ui/kit/controls.hpp"

namespace dm {

class ScrollView;

/// Shrinks the home page's side columns alike, so that they end on a whole button however many events run. Buttons
/// that would make them smaller than `SmallestScale` are left below, and the columns scroll to them.
class SideColumnFit : public Component {
public:
    static constexpr int MostButtonsShown = 10;
    /// A button and the gap below it; the last one shown has no gap, so that no badge of the next peeps in.
    static constexpr float Pitch = 196, Gap = 16, Padding = 24;
    /// Smaller, the captions could hardly be read.
    static constexpr float SmallestScale = kit::LeastTextSize / kit::SideCaptionSize;

    /// How many of `buttons` a column shows at once in `room`.
    static int ButtonsShown(int buttons, float room);

    /// Each hangs from a top corner of this node.
    std::vector<Ref<ScrollView>> columns;
    /// Kept free below them.
    float bottomMargin = 0;
    /// What stands higher than that beside the play button, such as the win streak's share: while one shows, the
    /// columns end above it.
    std::vector<Ref<Node>> keptClear;

    void LateUpdate() override;

private:
    /// The height that the columns may take from the top.
    float Room() const;
};

}  // namespace dm
