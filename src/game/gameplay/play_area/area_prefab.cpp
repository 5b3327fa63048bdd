/*
 * Turns the description of a level's picture into one board's tree of nodes, and passes the taps
 * on it to the play area. AreaView adds the background, the scenery and then the groups, while the
 * sorting orders settle what lies on top. Groups that can be played are listed in spotGroups,
 * through which GetSpotObject finds them by index. Both click handlers ask ConsumeSuppressedTap
 * first, and a suppressed tap goes no further.
 */
#include "game/gameplay/play_area/area_prefab.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "game/gameplay/level/level_asset.hpp"
#include "game/gameplay/play_area/difference_spot_object.hpp"
#include "game/gameplay/play_area/play_area.hpp"

namespace dm {
namespace {

View PieceView(const LevelPiece& piece, int sortingBase) {
    View view(piece.picture);
    // With a base of 200, a piece of order 3 is drawn at 203.
    auto& renderer = view.Add<SpriteRenderer>(piece.picture, Sorting{.order = sortingBase + piece.order});
    renderer.size = piece.size;
    renderer.masked = true;
    return view.At(piece.position).Rotated(piece.rotation).Scaled({piece.mirrored ? -1 : 1, 1});
}

/// Above the picture as a whole, so a difference takes a tap before the background does.
void AddHitArea(View& view, Vec2 size, int order) {
    auto& area = view.Size(size).Add<HitArea>();
    area.sorting = Sorting{.order = order};
    area.masked = true;
}

/// The size, centred on the group, that holds all of its pieces.
Vec2 ExtentOf(const Node& group) {
    // A floor for each half, so no side comes out under 0.1, even for a group with no renderers.
    Vec2 reach(0.05f);
    for (const auto& piece : group.GetAllInChildren<SpriteRenderer>()) {
        // Taken back into the group's own space, so its place on the board doesn't matter. Bounds
        // from -0.2 to 0.6 along x reach 0.6 from the centre and give a width of 1.2, since the
        // area has to stay centred on the group.
        const Rect bounds = group.LocalToWorld().Inverse().Bounds(piece->WorldBounds());
        reach = glm::max(reach, glm::max(-bounds.min, bounds.max));
    }
    return 2.f * reach;
}

View GroupView(const LevelSpot& group, Vec2 padding, int sortingBase, Playarea& owner) {
    View view(group.groupName);
    auto& spot = view.Add<Qor_DifferenceSpotObject>();
    const auto add = [&](const std::vector<LevelPiece>& pieces, Qor_DifferenceSpotObject::Visuals& visuals) {
        for (const LevelPiece& piece : pieces) {
            // A picture that gives no sprite is left out of the visuals, so they list only pieces
            // that were added.
            if (Sprite(piece.picture)) view.GetNode().Add(PieceView(piece, sortingBase).Into(visuals));
        }
    };
    add(group.shared, spot._sharedVisuals);
    add(group.left, spot._defaultVisuals);
    add(group.right, spot._alternateVisuals);
    spot.SpotIndex = group.index;
    // Groups start with the left pieces, whichever board this is for: nothing here is told which
    // one it builds.
    spot.ShowDefaultVisuals();

    // A group that fails this is still drawn, but gets no hit area and takes no taps.
    if (group.index >= 0 && spot.ReferenceRenderer()) {
        // A given hitSize replaces both the measured size and the padding. Otherwise pieces 1.2
        // wide with a padding of 0.15 give an area 1.35 wide. The measuring needs the pieces to be
        // in the node already.
        AddHitArea(view, group.hitSize.value_or(ExtentOf(view.GetNode()) + padding), sortingBase + 1);
        view.Add<Qor_SpotDifferenceAreaSpot>(owner, group.index);
    }
    return view.At(group.position);
}

}  // namespace

Qor_SpotDifferenceAreaPrefab::Qor_SpotDifferenceAreaPrefab(Playarea& owner) : _owner(owner) {}

Ref<Qor_DifferenceSpotObject> Qor_SpotDifferenceAreaPrefab::GetSpotObject(int spotIndex) const {
    const auto found = std::ranges::find(spotGroups, spotIndex, [](const auto& spot) { return spot->SpotIndex; });
    return found == spotGroups.end() ? nullptr : *found;
}

void Qor_SpotDifferenceAreaPrefab::OnPointerClick(const PointerEvent& event) {
    if (!_owner->ConsumeSuppressedTap()) _owner->HandleBoardBackgroundClick(event.position);
}

Qor_SpotDifferenceAreaSpot::Qor_SpotDifferenceAreaSpot(Playarea& owner, int spotIndex)
    : _owner(owner), spotIndex(spotIndex) {}

void Qor_SpotDifferenceAreaSpot::OnPointerClick(const PointerEvent& event) {
    // The find flies to the header from where the finger was.
    if (!_owner->ConsumeSuppressedTap()) _owner->HandleSpotClick(spotIndex, event.WorldPosition());
}

View AreaView(const LevelArea& area, Vec2 size, int sortingBase, Playarea& owner) {
    View view;
    auto& prefab = view.Add<Qor_SpotDifferenceAreaPrefab>(owner);
    AddHitArea(view, size, sortingBase);

    Node& root = view.GetNode();
    root.Add(PieceView({.picture = area.background, .order = 0}, sortingBase));
    for (const LevelPiece& piece : area.scenery) root.Add(PieceView(piece, sortingBase));
    for (const LevelSpot& group : area.spotGroups) {
        const Node& node = root.Add(GroupView(group, area.colliderPadding, sortingBase, owner));
        // The lookup sees the list as built so far, so a second group with index 4 finds the first
        // and is not listed.
        if (node.Get<Qor_SpotDifferenceAreaSpot>() && !prefab.GetSpotObject(group.index))
            prefab.spotGroups.push_back(node.Get<Qor_DifferenceSpotObject>());
    }
    return view;
}

}  // namespace dm
