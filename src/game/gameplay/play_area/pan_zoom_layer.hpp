#pragma once

#include "base/math.hpp"
#include "engine/scene/component.hpp"

namespace dm {

struct Touch;

/// Lets two fingers zoom a layer of the interface, and one finger pan it once it is zoomed in.
class Qor_PanZoomLayer : public Component {
public:
    /// While set, touches are ignored.
    bool IsHolding = false;

    /// In the layer's unscaled units; all zero sets no limits.
    void SetPanBoundsRect(const Rect& bounds) { _panBoundsRect = bounds; }
    void SetMaxScale(float scale) { _maxScale = scale; }
    float GetMinScale() const { return _minScale; }
    float GetMaxScale() const { return _maxScale; }

    void ApplyScale(float scale);
    void ApplyAnchoredPosition(Vec2 position);

    void Awake() override;
    void Update() override;

private:
    void Pinch(const Touch& first, const Touch& second);
    float Limited(float scale) const { return std::max(std::min(scale, _maxScale), _minScale); }

    static constexpr float _minScale = 1;
    Rect _panBoundsRect;
    float _maxScale = 1.5f;
};

}  // namespace dm
