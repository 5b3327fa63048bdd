#pragma once

#include <vector>

#include "engine/input/pointer.hpp"
#include "engine/view.hpp"

namespace dm {

class Qor_DifferenceSpotObject;
class Playarea;
struct LevelArea;

/// One board's copy of a level's picture. A tap that no difference takes arrives here.
class Qor_SpotDifferenceAreaPrefab : public Component, public PressHandler {
public:
    explicit Qor_SpotDifferenceAreaPrefab(Playarea& owner);

    /// The usable differences, in the level's order.
    std::vector<Ref<Qor_DifferenceSpotObject>> spotGroups;

    /// None for a spot that the picture lacks.
    Ref<Qor_DifferenceSpotObject> GetSpotObject(int spotIndex) const;

    void OnPointerClick(const PointerEvent& event) override;

private:
    Ref<Playarea> _owner;
};

/// Takes the taps on one difference.
class Qor_SpotDifferenceAreaSpot : public Component, public PressHandler {
public:
    Qor_SpotDifferenceAreaSpot(Playarea& owner, int spotIndex);

    void OnPointerClick(const PointerEvent&) override;

private:
    Ref<Playarea> _owner;
    int spotIndex;
};

/// Builds the picture, `size` large, with every order raised by `sortingBase`. A group with a negative or repeated
/// index, or with nothing to draw, is no difference.
View AreaView(const LevelArea& area, Vec2 size, int sortingBase, Playarea& owner);

}  // namespace dm
