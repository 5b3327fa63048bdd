#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/event.hpp"
#include "base/math.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class Qor_DifferenceSpotObject;
class Playarea;
class Qor_SpotDifferenceAreaPrefab;
class SpriteRenderer;
struct Qor_SpotDifferenceLevelAsset;

/// The two pictures, one above the other, and the zoom and pan that they share.
class Boards : public Component {
public:
    static constexpr int Count = 2;
    /// How far the lower board's orders lie above the upper one's.
    static constexpr int SortingStep = 200;
    static constexpr float MinZoom = 1, MaxZoom = 2.2f;

    struct Board {
        /// `root` is as large as the board's window; `content` takes the zoom and the pan.
        Ref<Node> root, content;
        Ref<SpriteRenderer> frame;
        Ref<Qor_SpotDifferenceAreaPrefab> picture;
    };

    /// The unchanged picture, then the changed one.
    std::array<Board, Count> sides;
    Event<> onViewportChanged;

    /// `level` has an area.
    void BuildWorldBoards(const Qor_SpotDifferenceLevelAsset& level, Playarea& owner);

    /// Every usable difference, in the level's order.
    std::vector<int> AllSpotIndexes() const;
    /// None for a board that is not built and a spot that it lacks.
    Ref<Qor_DifferenceSpotObject> GetSpotObject(int board, int spot) const;
    /// Of a usable difference, on both boards.
    std::array<Ref<Qor_DifferenceSpotObject>, Count> SpotObjects(int spot) const;
    Vec2 SpotPosition(int spot) const;

    /// The window of one board, in world units.
    Vec2 ViewportSize() const { return _boardViewportSize; }
    /// Around both windows.
    Vec2 Extent() const;
    bool IsScreenPointInsideViewport(Vec2 screenPoint) const { return SharedPointAt(screenPoint).has_value(); }

    float Zoom() const { return _boardZoom; }
    Vec2 Pan() const { return _boardPanOffset; }
    bool IsZoomedIn() const { return _boardZoom > MinZoom + 0.001f; }
    /// What lies under the screen point `focus` stays under it. The boards never zoom in `LightMode`.
    void AdjustBoardZoom(float deltaScale, std::optional<Vec2> focus = {});
    void PanBoards(Vec2 screenDelta);
    Routine PlayBoardResetToBaseRoutine();

private:
    /// The point of a window under a screen point, as it lies on the unmirrored board.
    std::optional<Vec2> SharedPointAt(Vec2 screenPoint) const;
    void SetViewport(float zoom, Vec2 pan);

    Vec2 _boardViewportSize{1}, _boardWorldSize{1}, _boardPanOffset;
    float _boardZoom = MinZoom;
};

}  // namespace dm
