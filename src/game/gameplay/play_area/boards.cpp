/*
 * Builds the two pictures of a level and keeps one zoom and one pan for both. Every change of the
 * view ends in SetViewport, which limits the pan, moves both boards and then raises
 * onViewportChanged. Screen points are first brought onto a shared, unmirrored plane, so that a
 * gesture over either board acts on the same place in both. BuildWorldBoards has to run before the
 * spots can be looked up, since it fills in the pictures.
 */
#include "game/gameplay/play_area/boards.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/time.hpp"
#include "game/core/game_session.hpp"
#include "game/gameplay/level/level_asset.hpp"
#include "game/gameplay/play_area/area_prefab.hpp"
#include "game/gameplay/play_area/difference_spot_object.hpp"

namespace dm {
namespace {

constexpr float ResetSeconds = 0.3f;
constexpr float FrameWidth = 0.13f;

/// Turns the shared plane into that of a board.
Vec2 MirrorOf(int board) {
    // Mirroring undoes itself, so the same factor serves from window to shared plane and back.
    return {board == 1 && Qor_GameSession::SelectedLevelMode == PlayareaMode::FlipMode ? -1 : 1, 1};
}

}  // namespace

void Boards::BuildWorldBoards(const Qor_SpotDifferenceLevelAsset& level, Playarea& owner) {
    const Sprite background(level.areaPrefab->background);
    // The size of the background wins; the level's own board size is used only when there is no
    // such sprite.
    _boardWorldSize = (background ? background.Size() : level.boardSize) / SpriteRenderer::CanvasUnitsPerWorldUnit;
    _boardViewportSize = glm::max(_boardWorldSize - level.boardViewportPadding, Vec2(1));
    // Uses the whole picture, not the padded window: a height of 6 with a gap of 0.4 puts the
    // centres at 3.2 and -3.2.
    const float halfOffset = (_boardWorldSize.y + level.boardGap) / 2;

    for (int i = 0; i < Count; ++i) {
        Board& board = sides[i];
        board.root->SetLocalPosition({0, i == 0 ? halfOffset : -halfOffset});
        board.root->SetSize(_boardViewportSize);
        board.frame->size = _boardViewportSize + 2 * FrameWidth;
        board.content->DestroyChildren();
        board.content->Add(AreaView(*level.areaPrefab, _boardWorldSize, i * SortingStep, owner)
                .Named(i == 0 ? "LeftBoard" : "RightBoard")
                .Into(board.picture));
        board.root->SetActive(true);
    }
    SetViewport(MinZoom, {});
}

std::vector<int> Boards::AllSpotIndexes() const {
    std::vector<int> all;
    for (const auto& spot : sides[0].picture->spotGroups) all.push_back(spot->SpotIndex);
    return all;
}

Ref<Qor_DifferenceSpotObject> Boards::GetSpotObject(int board, int spot) const {
    if (board < 0 || board >= Count || !sides[board].picture) return {};
    return sides[board].picture->GetSpotObject(spot);
}

std::array<Ref<Qor_DifferenceSpotObject>, Boards::Count> Boards::SpotObjects(int spot) const {
    return {GetSpotObject(0, spot), GetSpotObject(1, spot)};
}

Vec2 Boards::SpotPosition(int spot) const {
    return GetSpotObject(0, spot)->GetNode().Position();
}

Vec2 Boards::Extent() const {
    // The centres lie twice the upper board's offset apart, and half a window sticks out beyond
    // each.
    return _boardViewportSize + Vec2(0, 2 * sides[0].root->LocalPosition().y);
}

std::optional<Vec2> Boards::SharedPointAt(Vec2 screenPoint) const {
    for (int i = 0; i < Count; ++i) {
        const Vec2 local = sides[i].root->ToLocal(Camera::ScreenToWorld(screenPoint));
        // Distance to the nearest edge on each axis, negative outside; a point exactly on the edge
        // still counts as inside.
        const Vec2 room = _boardViewportSize / 2.f - glm::abs(local);
        if (room.x >= 0 && room.y >= 0) return local * MirrorOf(i);
    }
    return {};
}

void Boards::AdjustBoardZoom(float deltaScale, std::optional<Vec2> focus) {
    const float zoom = std::clamp(_boardZoom + deltaScale, MinZoom, MaxZoom);
    if (Qor_GameSession::SelectedLevelMode == PlayareaMode::LightMode || zoom == _boardZoom) return;

    const auto fixed = focus ? SharedPointAt(*focus) : std::nullopt;
    // Keeps the focused point in place: with no pan, zooming from 1 to 1.5 at x = 2 gives a pan of
    // 2 - 2 * 1.5 = -1, and 2 * 1.5 - 1 is 2 again. Near the picture's edge the pan limit may
    // still shift it. A focus outside both windows keeps the old pan.
    SetViewport(zoom, fixed ? *fixed - (*fixed - _boardPanOffset) * (zoom / _boardZoom) : _boardPanOffset);
}

void Boards::PanBoards(Vec2 screenDelta) {
    if (!IsZoomedIn()) return;
    const float unitsPerPixel = Camera::ViewRect().Height() / Screen::Height();
    SetViewport(_boardZoom, _boardPanOffset + screenDelta * unitsPerPixel * Vec2(Screen::Aspect(), 1));
}

Routine Boards::PlayBoardResetToBaseRoutine() {
    const float zoom = _boardZoom;
    const Vec2 pan = _boardPanOffset;
    if (!IsZoomedIn() && glm::length(pan) <= 0.001f) co_return;

    for (float elapsed = 0; elapsed < ResetSeconds;) {
        elapsed += Time::Delta();
        SetViewport(Lerp(zoom, MinZoom, elapsed / ResetSeconds), Lerp(pan, Vec2(), elapsed / ResetSeconds));
        co_await NextFrame();
    }
    // The last step of the loop can run past the end time, so the base view is set exactly here.
    SetViewport(MinZoom, {});
}

void Boards::SetViewport(float zoom, Vec2 pan) {
    // How far the picture reaches beyond the window on each side: 6 units at zoom 1.5 in a window
    // of 5 leave (9 - 5) / 2 = 2. A picture smaller than the window gets no room, rather than a
    // negative limit.
    const Vec2 limit = glm::max((_boardWorldSize * zoom - _boardViewportSize) / 2.f, Vec2());
    _boardZoom = zoom;
    _boardPanOffset = glm::clamp(pan, -limit, limit);
    for (int i = 0; i < Count; ++i) {
        sides[i].content->SetScale(MirrorOf(i) * _boardZoom);
        sides[i].content->SetLocalPosition(MirrorOf(i) * _boardPanOffset);
    }
    onViewportChanged();
}

}  // namespace dm
