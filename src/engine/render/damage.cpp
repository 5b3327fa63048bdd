#include "engine/render/damage.hpp"

#include <algorithm>
#include <functional>
#include <limits>
#include <string_view>

#include "engine/render/draw_list.hpp"
#include "engine/render/drawable.hpp"
#include "engine/scene/node.hpp"

namespace dm {
namespace {

/// Edges are smoothed over about a pixel, on either side of where a vertex puts them.
constexpr float EdgePixels = 1;
/// A sliced picture's nine quads. Longer drawables, such as texts and the contents of a scrolled list, are seldom
/// turned, and cutting each of their triangles would cost more than it spares.
constexpr uint32_t MostIndicesCut = 54;

size_t Mix(size_t seed, size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2));
}

constexpr Rect Empty{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

Rect Cover(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// The nearest whole number of steps, the same for the same place: adding and taking away 1.5 * 2^23 leaves no bits
/// below the units, and costs a good deal less than a call to round each coordinate.
Vec2 Steps(Vec2 pixels) {
    constexpr float Shift = 12582912;
    return pixels * Damage::StepsPerPixel + Shift - Shift;
}

float Area(const Rect& rect) {
    return rect.Width() * rect.Height();
}

Rect ClipOf(const Vertex& vertex) {
    const Vec2 center(vertex.clip[0], vertex.clip[1]), half(vertex.clip[2], vertex.clip[3]);
    return {center - half, center + half};
}

bool Holds(const Rect& outer, const Rect& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

/// Around the part of the triangle that lies inside `clip`: cut by each of its edges in turn.
Rect ClippedBounds(const std::array<Vec2, 3>& triangle, const Rect& clip) {
    // Each cut adds at most one corner.
    std::array<Vec2, 7> corners{triangle[0], triangle[1], triangle[2]}, cut{};
    size_t count = 3;
    for (int edge = 0; edge < 4 && count > 0; ++edge) {
        const int axis = edge % 2;
        const bool low = edge < 2;
        const float limit = low ? clip.min[axis] : clip.max[axis];
        const auto inside = [&](Vec2 point) { return low ? point[axis] >= limit : point[axis] <= limit; };
        size_t kept = 0;
        for (size_t i = 0; i < count; ++i) {
            const Vec2 &a = corners[i], &b = corners[(i + 1) % count];
            if (inside(a)) cut[kept++] = a;
            if (inside(a) != inside(b)) cut[kept++] = a + (b - a) * ((limit - a[axis]) / (b[axis] - a[axis]));
        }
        std::tie(corners, count) = std::pair(cut, std::min(kept, cut.size()));
    }
    Rect bounds = Empty;
    for (size_t i = 0; i < count; ++i) bounds = Cover(bounds, {corners[i], corners[i]});
    return bounds;
}

/// What opaque colour surely hides of the window: all but a pixel along each of its edges that lies inside it, which
/// the sampling and the clip's smoothing may blend. Where it reaches the window's edge, that pixel lies beyond.
Rect OpaqueWithin(const Rect& opaque, const Rect& window) {
    constexpr float Reach = 1e-3f;
    Rect cover = opaque.Intersection(window);
    if (cover.IsEmpty()) return cover;
    for (int axis = 0; axis < 2; ++axis) {
        cover.min[axis] = opaque.min[axis] <= window.min[axis] + Reach ? window.min[axis] : cover.min[axis] + 1;
        cover.max[axis] = opaque.max[axis] >= window.max[axis] - Reach ? window.max[axis] : cover.max[axis] - 1;
    }
    return cover;
}

}  // namespace

std::span<const Rect> Damage::Measure(
    const DrawList& list, const Rect& viewport, Vec2 window, int freed, bool mayWait) {
    Describe(list, viewport.min);
    Hide(list, viewport.min, window);
    Print(list);
    bool whole = !std::exchange(known_, true);
    whole |= std::exchange(viewport_, viewport) != viewport;
    whole |= std::exchange(window_, window) != window;
    whole |= std::exchange(freed_, freed) != freed;
    regions_.clear();
    whole_ = false;
    onlyIdle_ = !whole;
    waited_ = false;
    changedNotIdly_ = nullptr;
    if (whole)
        Add({{}, window});
    else
        Compare();
    std::erase_if(regions_, [&](Rect& region) { return (region = region.Intersection({{}, window})).IsEmpty(); });
    if (mayWait && onlyIdle_ && !regions_.empty()) {
        regions_.clear();
        waited_ = true;
        return regions_;
    }
    std::swap(last_, current_);
    lastHidden_ = hidden_;
    if (!regions_.empty()) {
        if (changes_.size() < OldestFrame) changes_.emplace_back();
        std::ranges::rotate(changes_, changes_.end() - 1);
        changes_.front().assign(regions_.begin(), regions_.end());
    }
    return regions_;
}

std::span<const Rect> Damage::Since(int frames) {
    if (regions_.empty()) return regions_;
    if (frames < 1 || static_cast<size_t>(frames) > changes_.size()) {
        regions_.assign(1, {{}, window_});
        return regions_;
    }
    for (int older = 1; older < frames; ++older) {
        for (const Rect& region : changes_[older]) Add(region);
    }
    return regions_;
}

// Where each drawable lies. Nothing shows outside a vertex's clip, however far the vertex lies beyond it.
void Damage::Describe(const DrawList& list, Vec2 origin) {
    const std::span<const Vertex> vertices = list.Vertices();
    const std::span<const uint32_t> indices = list.Indices();
    current_.clear();
    uint32_t firstVertex = 0, firstIndex = 0;
    for (const DrawList::Extent& extent : list.Extents()) {
        const uint32_t vertexEnd = extent.vertexEnd, indexEnd = extent.indexEnd;
        const std::span<const Vertex> own = vertices.subspan(firstVertex, vertexEnd - firstVertex);
        Rect bounds = Empty, clip = Empty;
        for (const Vertex& vertex : own) {
            bounds = Cover(bounds, {vertex.position, vertex.position});
            clip = Cover(clip, ClipOf(vertex));
        }
        // A turned picture that its clip cuts, such as a streak of light across a button, changes no more than the part
        // of it inside.
        if (!Holds(clip, bounds) && indexEnd - firstIndex <= MostIndicesCut) {
            bounds = Empty;
            for (uint32_t index = firstIndex; index + 2 < indexEnd; index += 3) {
                const std::array triangle{vertices[indices[index]].position, vertices[indices[index + 1]].position,
                    vertices[indices[index + 2]].position};
                const Rect own = ClipOf(vertices[indices[index]]);
                const Rect box =
                    Cover({triangle[0], triangle[0]}, Cover({triangle[1], triangle[1]}, {triangle[2], triangle[2]}));
                if (Holds(own, box))
                    bounds = Cover(bounds, box);
                else if (box.Overlaps(own))
                    bounds = Cover(bounds, ClippedBounds(triangle, own));
            }
        }
        bounds = bounds.Intersection(clip);
        const Rect placed{bounds.min + origin - EdgePixels, bounds.max + origin + EdgePixels};
        const bool shows = glm::all(glm::lessThanEqual(bounds.min, bounds.max));
        current_.push_back({extent.drawable, 0, shows ? placed : Rect(), Rect(), firstVertex, firstIndex});
        std::tie(firstVertex, firstIndex) = std::pair(vertexEnd, indexEnd);
    }
}

// A drawable's print covers what it puts in the vertices, the order of its indices and the textures that it samples.
// One that lies under opaque colour is given none: a change to it shows nowhere, and where it comes out from under the
// colour, its print differs from the none that it had, and it is drawn.
void Damage::Print(const DrawList& list) {
    const std::span<const Vertex> vertices = list.Vertices();
    const std::span<const uint32_t> indices = list.Indices();
    const std::span<const Batch> batches = list.Batches();
    const std::span<const DrawList::Extent> extents = list.Extents();
    size_t batch = 0;
    for (size_t item = 0; item < current_.size(); ++item) {
        Item& each = current_[item];
        if (each.hidden) continue;
        const uint32_t firstVertex = each.firstVertex, firstIndex = each.firstIndex;
        const uint32_t vertexEnd = extents[item].vertexEnd, indexEnd = extents[item].indexEnd;
        const std::span<const Vertex> own = vertices.subspan(firstVertex, vertexEnd - firstVertex);
        // Where a vertex lies counts to within a share of a pixel: a picture that creeps by less shows no change, and
        // one that moves slowly is drawn again each time it has crept that far.
        placed_.assign(own.begin(), own.end());
        for (Vertex& vertex : placed_) vertex.position = Steps(vertex.position);
        size_t print = std::hash<std::string_view>()({reinterpret_cast<const char*>(placed_.data()), own.size_bytes()});
        for (uint32_t index = firstIndex; index < indexEnd; ++index) print = Mix(print, indices[index] - firstVertex);
        while (batch + 1 < batches.size() && batches[batch].first + batches[batch].count <= firstIndex) ++batch;
        for (size_t next = batch; next < batches.size() && batches[next].first < indexEnd; ++next)
            print = Mix(print, batches[next].texture);
        // None of the prints that a drawable shown has is that of a hidden one.
        each.print = print | 1;
    }
}

// Only what lies inside the window counts, in what hides and in what is hidden: a shade that fills the window hides a
// picture that runs past its edges.
void Damage::Hide(const DrawList& list, Vec2 origin, Vec2 window) {
    const std::span<const DrawList::Extent> extents = list.Extents();
    const Rect all{{}, window};
    covers_.clear();
    hidden_ = 0;
    for (size_t item = current_.size(); item-- > 0;) {
        Rect& bounds = current_[item].bounds;
        const Rect shown = bounds.Intersection(all);
        if (!shown.IsEmpty() && std::ranges::any_of(covers_, [&](const Rect& cover) { return Holds(cover, shown); })) {
            bounds = Rect();
            current_[item].hidden = true;
            ++hidden_;
            continue;
        }
        const Rect& opaque = extents[item].opaque;
        if (opaque.IsEmpty()) continue;
        const Rect cover = OpaqueWithin({opaque.min + origin, opaque.max + origin}, all);
        if (cover.IsEmpty()) continue;
        current_[item].cover = cover;
        if (covers_.size() < MostCovers) {
            covers_.push_back(cover);
        } else if (const auto smallest = std::ranges::min_element(covers_, {}, Area); Area(*smallest) < Area(cover)) {
            *smallest = cover;
        }
    }
}

// What is drawn in the same order and the same way as before draws the same pixels, wherever nothing that changed
// covers them.
void Damage::Compare() {
    if (last_.size() == current_.size()) {
        size_t same = 0;
        // Past most of the window, what changes is looked at only to learn whether it is all idle motion.
        for (; same < current_.size() && current_[same].drawable == last_[same].drawable && (!whole_ || onlyIdle_);
            ++same) {
            if (current_[same].print != last_[same].print) AddChange(&last_[same], &current_[same]);
        }
        if (same == current_.size()) return;
        onlyIdle_ = false;
        if (whole_) return;
        regions_.clear();
    }
    // What came, went or moved in the order is not idle motion.
    onlyIdle_ = false;

    lastPlaces_.clear();
    for (size_t place = 0; place < last_.size(); ++place) lastPlaces_.try_emplace(last_[place].drawable, place);
    matched_.assign(last_.size(), false);
    size_t inOrderFrom = 0;
    for (const Item& item : current_) {
        if (whole_) return;
        const auto found = lastPlaces_.find(item.drawable);
        if (found == lastPlaces_.end()) {
            AddChange(nullptr, &item);
            continue;
        }
        const size_t place = found->second;
        matched_[place] = true;
        if (place >= inOrderFrom && last_[place].print == item.print) {
            inOrderFrom = place + 1;
        } else {
            AddChange(&last_[place], &item);
        }
    }
    for (size_t place = 0; place < last_.size(); ++place) {
        if (!matched_[place]) AddChange(&last_[place], nullptr);
    }
}

// Only a change of an idle motion in its place is idle: one that is gone may be no longer, and one that came or moved
// in the order has its tree changed.
void Damage::AddChange(const Item* before, const Item* after) {
    const bool idle = after && after->drawable->GetNode().IsIdleMotion();
    if (after && !idle && !changedNotIdly_) changedNotIdly_ = after->drawable;
    onlyIdle_ = onlyIdle_ && idle && before && before->drawable == after->drawable;
    if (before) Add(before->bounds);
    if (after) Add(after->bounds);
}

// A rectangle joins every region that it overlaps, and one that it would cover at no cost; past the most regions, the
// one that grows least by it.
void Damage::Add(const Rect& rect) {
    if (rect.IsEmpty() || whole_) return;
    Rect grown{glm::floor(rect.min), glm::ceil(rect.max)};
    if (std::ranges::any_of(regions_, [&](const Rect& region) { return region.Intersection(grown) == grown; })) return;
    for (size_t region = 0; region < regions_.size();) {
        const Rect joined = Cover(grown, regions_[region]);
        if (grown.Overlaps(regions_[region]) || Area(joined) <= Area(grown) + Area(regions_[region])) {
            grown = joined;
            regions_.erase(regions_.begin() + static_cast<ptrdiff_t>(region));
            region = 0;
        } else {
            ++region;
        }
    }
    if (regions_.size() < MostRegions) {
        regions_.push_back(grown);
        float changed = 0;
        for (const Rect& region : regions_) {
            if (const Rect shown = region.Intersection({{}, window_}); !shown.IsEmpty()) changed += Area(shown);
        }
        if (changed > Area({{}, window_}) * MostlyChanged) {
            regions_.assign(1, {{}, window_});
            whole_ = true;
        }
        return;
    }

    const auto cost = [&](const Rect& region) { return Area(Cover(grown, region)) - Area(region); };
    const auto cheapest = std::ranges::min_element(regions_, {}, cost);
    const Rect joined = Cover(grown, *cheapest);
    regions_.erase(cheapest);
    Add(joined);
}

}  // namespace dm
