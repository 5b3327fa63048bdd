#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "base/math.hpp"
#include "engine/render/gpu.hpp"

namespace dm {

class DrawList;
class Drawable;

/// The part of the window where a frame differs from the one measured before it, found drawable by drawable: where one
/// has changed, come, gone or moved in the order, both its old place and its new one.
class Damage {
public:
    /// A few rectangles that do not overlap, in the window's pixels from its lower left corner: none when nothing
    /// differs, and all of the window when the window or the viewport changed, or a texture was let go whose pixels
    /// may have been drawn (`freed` counts them), or what differs covers more than `MostlyChanged` of it.
    /// With `mayWait`, a frame in which only idle motions changed (see `IdleMotion`) answers none and is left
    /// unmeasured, so that the next `Measure` compares with the frame measured before it.
    std::span<const Rect> Measure(
        const DrawList& list, const Rect& viewport, Vec2 window, int freed, bool mayWait = false);
    /// Whether the last `Measure` left a change of idle motions for the next.
    bool Waited() const { return waited_; }
    /// Of the last `Measure`: a drawable shown now, not of idle motion, that changed, came or moved in the order.
    const Drawable* ChangedNotIdly() const { return changedNotIdly_; }
    /// Joins to the regions that the last `Measure` answered those of the measurements before it that found a change,
    /// so as to bring up to date a picture drawn that many changes ago: 1 adds nothing. All of the window when it does
    /// not know that many; none when the last `Measure` found no change.
    std::span<const Rect> Since(int frames);
    /// The next `Measure` answers all of the window.
    void Forget() { known_ = false; }
    /// Of the frame last measured, where the drawable of the list's extent `extent` lies, in the same pixels; empty
    /// for one that drew nothing, or that lies wholly under opaque colour drawn after it.
    const Rect& Bounds(size_t extent) const { return last_[extent].bounds; }
    /// Of the frame last measured, the part of the window that the drawable of the list's extent `extent` surely hides
    /// with opaque colour: empty for most.
    const Rect& Hides(size_t extent) const { return last_[extent].cover; }
    /// Of the frame last measured: how many drawables lie wholly under opaque colour, and need not be drawn.
    size_t Hidden() const { return lastHidden_; }

    /// What hides the drawables under it is looked for among this many of the largest opaque rectangles.
    static constexpr size_t MostCovers = 4;
    /// Changes far apart are kept apart, so that little is drawn between them, up to this many.
    static constexpr size_t MostRegions = 8;
    /// Past this share of the window, drawing all of it costs about what drawing its parts does.
    static constexpr float MostlyChanged = 0.5f;
    /// The oldest picture that `Since` can bring up to date: a window seldom shows from more than three buffers.
    static constexpr int OldestFrame = 4;
    /// A change of place by less than a quarter of a pixel is too small to see.
    static constexpr float StepsPerPixel = 4;

private:
    struct Item {
        const Drawable* drawable;
        /// Nothing for one that lies under opaque colour; else odd.
        size_t print;
        Rect bounds;
        Rect cover;
        /// Where its vertices and indices begin in the list.
        uint32_t firstVertex, firstIndex;
        bool hidden = false;
    };

    /// Where each drawable lies.
    void Describe(const DrawList& list, Vec2 origin);
    /// What each drawable not hidden draws, as a print to compare with the frame before.
    void Print(const DrawList& list);
    /// Empties the bounds of what lies wholly under opaque colour drawn after it: it shows nothing, and a change to it
    /// changes nothing that can be seen.
    void Hide(const DrawList& list, Vec2 origin, Vec2 window);
    void Compare();
    void Add(const Rect& rect);
    /// The old and the new place of an item that changed.
    void AddChange(const Item* before, const Item* after);

    std::vector<Item> last_, current_;
    /// A drawable's vertices, with their places counted in steps of a share of a pixel.
    std::vector<Vertex> placed_;
    std::unordered_map<const Drawable*, size_t> lastPlaces_;
    std::vector<bool> matched_;
    std::vector<Rect> regions_;
    std::vector<Rect> covers_;
    /// Of the frame being measured, and of the one last measured.
    size_t hidden_ = 0, lastHidden_ = 0;
    /// Of the measurements that found a change, the latest first.
    std::vector<std::vector<Rect>> changes_;
    Rect viewport_;
    Vec2 window_;
    int freed_ = 0;
    bool known_ = false;
    /// Of the frame being measured: it differs over most of the window, and the rest of it need not be looked at.
    bool whole_ = false;
    /// Of the frame being measured: all that changed is idle motion.
    bool onlyIdle_ = true;
    bool waited_ = false;
    const Drawable* changedNotIdly_ = nullptr;
};

}  // namespace dm
