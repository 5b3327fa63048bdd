#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace dm {

class ScrollView;

/// Shrinks the home page's side columns alike, so that they end on a whole button however many events run.
class SideColumnFit : public Component {
public:
    /// More would be smaller than a finger; a longer column scrolls.
    static constexpr int MostButtonsShown = 10;
    static constexpr float Pitch = 196, Padding = 24;

    /// Each hangs from a top corner of this node.
    std::vector<Ref<ScrollView>> columns;
    /// Kept free below them.
    float bottomMargin = 0;

    void LateUpdate() override;
};

}  // namespace dm
