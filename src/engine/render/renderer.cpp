#include "engine/render/renderer.hpp"

#include <malloc.h>

#include "base/changes.hpp"
#include "base/log.hpp"
#include "engine/render/damage.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/textures.hpp"
#include "engine/scene/node.hpp"
#include "engine/window.hpp"

namespace dm {
namespace {

constexpr Color Background = Color::Hex(0x2b2220);

/// The drawables of a frame that lie over the regions being drawn, with vertices and indices of their own: the GPU is
/// sent what those regions need, not the whole frame.
class Overlapping {
public:
    /// False where the drawables do not account for every index of the list, which must then be drawn whole.
    bool Gather(const DrawList& list, const Damage& damage, std::span<const Rect> regions) {
        const std::span<const DrawList::Extent> extents = list.Extents();
        if (extents.empty() || extents.back().indexEnd != list.Indices().size()) return false;
        vertices_.clear(), indices_.clear(), batches_.clear(), drawables_.clear();
        floor_ = 0;
        const std::span<const Batch> batches = list.Batches();
        size_t batch = 0;
        uint32_t firstVertex = 0, firstIndex = 0;
        for (size_t extent = 0; extent < extents.size(); ++extent) {
            const auto [drawable, vertexEnd, indexEnd, opaque, opaqueColor, plain] = extents[extent];
            const Rect& bounds = damage.Bounds(extent);
            if (std::ranges::any_of(regions, [&](const Rect& region) { return bounds.Overlaps(region); })) {
                const auto shift = static_cast<uint32_t>(vertices_.size()) - firstVertex;
                const size_t from = indices_.size();
                vertices_.insert(
                    vertices_.end(), list.Vertices().begin() + firstVertex, list.Vertices().begin() + vertexEnd);
                for (uint32_t index = firstIndex; index < indexEnd; ++index)
                    indices_.push_back(list.Indices()[index] + shift);
                // Its indices keep the textures of the batches that they lay in, and are drawn by the plain shader
                // where they are all plain pictures, though their batch holds other kinds: a software driver shades
                // a pixel of those in a good deal less time.
                for (uint32_t index = firstIndex; index < indexEnd;) {
                    while (batches[batch].first + batches[batch].count <= index) ++batch;
                    const Batch& whole = batches[batch];
                    const auto to = static_cast<uint32_t>(std::min<size_t>(indexEnd, whole.first + whole.count));
                    batches_.push_back({whole.texture, from + (index - firstIndex), to - index, whole.plain || plain});
                    index = to;
                }
                // Only a drawable that is its opaque colour and nothing more can give way to the clear.
                const bool onlyColour = vertexEnd - firstVertex == 4;
                drawables_.push_back(
                    {bounds, onlyColour ? damage.Hides(extent) : Rect(), Shown(opaqueColor), batches_.size()});
            }
            std::tie(firstVertex, firstIndex) = std::pair(vertexEnd, indexEnd);
        }
        return true;
    }

    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const uint32_t> Indices() const { return indices_; }

    /// Of the drawables that lie over `region`, the last that hides all of it with opaque colour, if any: the region
    /// is cleared to its colour, and what it hides is not drawn.
    std::optional<Color> FloorOf(const Rect& region) {
        for (floor_ = drawables_.size(); floor_ > 0; --floor_) {
            const Drawn& drawn = drawables_[floor_ - 1];
            if (!drawn.cover.IsEmpty() && drawn.cover.Intersection(region) == region) return drawn.color;
        }
        return std::nullopt;
    }

    /// The batches that draw those lying over `region`, in their order, above its floor.
    std::span<const Batch> Over(const Rect& region) {
        parts_.clear();
        size_t batch = 0;
        for (size_t each = 0; each < drawables_.size(); ++each) {
            const Drawn& drawn = drawables_[each];
            const size_t firstBatch = std::exchange(batch, drawn.batchEnd);
            if (each < floor_ || !drawn.bounds.Overlaps(region)) continue;
            for (size_t index = firstBatch; index < drawn.batchEnd; ++index) {
                const Batch& part = batches_[index];
                Batch* last = parts_.empty() ? nullptr : &parts_.back();
                if (last && last->texture == part.texture && last->plain == part.plain &&
                    last->first + last->count == part.first)
                    last->count += part.count;
                else
                    parts_.push_back(part);
            }
        }
        return parts_;
    }

private:
    struct Drawn {
        Rect bounds, cover;
        /// Of the cover.
        Color color;
        size_t batchEnd;
    };

    /// The colour that a drawable's opaque colour takes in the window.
    static Color Shown(const Bitmap::Pixel& color) { return {color[0] / 255.f, color[1] / 255.f, color[2] / 255.f}; }

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Batch> batches_, parts_;
    std::vector<Drawn> drawables_;
    /// Of the region last asked for: how many of the drawables lie under its floor, with it.
    size_t floor_ = 0;
};

}  // namespace

struct Renderer::Backend {
    std::unique_ptr<Window> hiddenWindow = Window::Exists() ? nullptr : Window::Offscreen();
    Gpu gpu;
    Textures textures{&gpu};
    DrawList list{textures};
    Damage damage;
    /// Whether the picture of the window that the GPU keeps is of the frame last drawn.
    bool retainedIsCurrent = false;
    Overlapping overlapping;
    size_t indicesDrawn = 0, indicesDrawnInFull = 0;
    std::vector<Rect> drawn;
    /// Of the last `DrawChanges` that recorded: what `Changes` had counted, and the window's size.
    struct Recorded {
        uint64_t changes, idleChanges;
        glm::ivec2 window;
    };
    std::optional<Recorded> recorded;
    /// Whether the last `DrawChanges` drew: a change of idle motions alone then waits a frame.
    bool drewLast = false;

    /// Into the framebuffer bound.
    void DrawWhole() {
        gpu.Begin(Screen::Viewport(), Background);
        gpu.Draw(list.Vertices(), list.Indices(), list.Batches());
        indicesDrawn = indicesDrawnInFull = 0;
        Count(list.Batches());
    }

    void Count(std::span<const Batch> batches) {
        for (const Batch& batch : batches) {
            indicesDrawn += batch.count;
            if (!batch.plain) indicesDrawnInFull += batch.count;
        }
    }

    /// Each region afresh, with only the drawables that lie over it.
    void DrawRegions(std::span<const Rect> regions) {
        indicesDrawn = indicesDrawnInFull = 0;
        const bool gathered = overlapping.Gather(list, damage, regions);
        if (gathered)
            gpu.SetGeometry(overlapping.Vertices(), overlapping.Indices());
        else
            gpu.SetGeometry(list.Vertices(), list.Indices());
        for (const Rect& region : regions) {
            gpu.Scissor(region);
            const std::optional<Color> floor = gathered ? overlapping.FloorOf(region) : std::nullopt;
            gpu.Begin(Screen::Viewport(), floor.value_or(Background));
            const std::span<const Batch> parts = gathered ? overlapping.Over(region) : list.Batches();
            gpu.DrawAgain(parts);
            Count(parts);
        }
        gpu.EndScissor();
    }
};

// Decoded pictures are large and short-lived. Left to itself, the allocator would learn to keep that memory. What a
// frame takes and gives back is kept instead: handing it to the system and asking again costs every frame a trim of
// the heap and the faults of its fresh pages.
Renderer::Renderer() {
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
}

Renderer::~Renderer() = default;

Renderer::Backend& Renderer::GetBackend() {
    if (!backend_) backend_ = std::make_unique<Backend>();
    return *backend_;
}

void Renderer::Record() {
    GetBackend().list.Record();
}

void Renderer::RecordWithoutWaiting() {
    GetBackend().textures.waitsForFiles = false;
    Record();
    backend_->textures.waitsForFiles = true;
}

// The window then holds a frame that the changes were not measured from.
void Renderer::Submit() {
    Backend& backend = GetBackend();
    backend.gpu.Target(0);
    backend.DrawWhole();
    backend.damage.Forget();
    backend.recorded.reset();
}

void Renderer::ForgetShown() {
    GetBackend().damage.Forget();
    backend_->recorded.reset();
}

// Where the window's buffer holds a frame drawn before, only what has changed since is drawn again, straight into it.
// Elsewhere the GPU keeps a picture of the window, which is brought up to date and copied into it. A frame that has
// changed all over is drawn whole, straight into the window, which spares the copy; the kept picture is then out of
// date, and the next frame that changes less draws all of it there first.
bool Renderer::DrawChanges(WindowBuffer buffer) {
    Backend& backend = GetBackend();
    const glm::ivec2 window(Screen::WindowSize());
    const std::optional<Backend::Recorded> last = backend.recorded;
    // Nothing that could change the picture has run since it was last recorded, or nothing but idle motion.
    const bool quiet =
                   last && last->changes == Changes::Count() && last->window == window && backend.textures.IsSettled(),
               still = quiet && last->idleChanges == Changes::IdleCount();
    const bool mayWait = std::exchange(backend.drewLast, false);
    if (!checksStillFrames && (still || (quiet && mayWait))) return false;
    // What notes a change while it is drawn is drawn again in the next frame.
    backend.recorded = {Changes::Count(), Changes::IdleCount(), window};
    RecordWithoutWaiting();
    if (!backend.gpu.Retains(window)) backend.retainedIsCurrent = false;
    std::span<const Rect> regions = backend.damage.Measure(
        backend.list, Screen::Viewport(), Vec2(window), backend.textures.Freed(), mayWait && !still);
    // What waits is drawn in the next frame, whether or not anything changes by then.
    if (backend.damage.Waited()) backend.recorded.reset();
    if (regions.empty()) return false;
    backend.drewLast = true;
    // Idle motion may come into its clip or leave it, and that waits a frame as well.
    const Drawable* changed = backend.damage.ChangedNotIdly();
    if (still || (quiet && mayWait && changed)) {
        LogError("The picture changed in a frame in which {} ('{}')",
            still ? "no change was noted" : "only idle motion was noted, beyond it",
            changed ? changed->GetNode().Path() : "");
    }
    if (buffer.pictureAge > 0) regions = backend.damage.Since(buffer.pictureAge);

    const Rect all{{}, Vec2(window)};
    backend.gpu.Target(buffer.framebuffer);
    // A buffer of unknown content takes all of the kept picture.
    backend.drawn.assign(regions.begin(), regions.end());
    if (buffer.pictureAge <= 0) backend.drawn.assign(1, all);
    // What opaque colour hides is left out, all over the window as well.
    if (regions.size() == 1 && regions[0] == all) {
        if (backend.damage.Hidden() > 0)
            backend.DrawRegions(regions);
        else
            backend.DrawWhole();
        backend.retainedIsCurrent = false;
        return true;
    }
    if (buffer.pictureAge > 0) {
        backend.DrawRegions(regions);
        backend.retainedIsCurrent = false;
        return true;
    }
    if (!std::exchange(backend.retainedIsCurrent, true)) regions = {&all, 1};
    backend.gpu.BeginRetained(window);
    backend.DrawRegions(regions);
    backend.gpu.EndRetained(buffer.framebuffer);
    return true;
}

void Renderer::ShowChanges() {
    GetBackend();
    Window& window = Window::Get();
    if (window.TakeLostPicture()) ForgetShown();
    if (DrawChanges({window.PictureAge()})) window.Present(Drawn());
}

Bitmap Renderer::Capture(std::span<const SortingLayer> layers) {
    const glm::ivec2 size(Screen::WindowSize());
    GetBackend().list.Record(layers);
    backend_->gpu.BeginCapture(size.x, size.y);
    backend_->DrawWhole();
    return backend_->gpu.EndCapture(size.x, size.y);
}

std::span<const Rect> Renderer::Drawn() const {
    return backend_ ? std::span<const Rect>(backend_->drawn) : std::span<const Rect>();
}

size_t Renderer::IndicesDrawn() const {
    return backend_ ? backend_->indicesDrawn : 0;
}

size_t Renderer::IndicesDrawnInFull() const {
    return backend_ ? backend_->indicesDrawnInFull : 0;
}

int Renderer::DrawCalls() const {
    return backend_ ? static_cast<int>(backend_->list.Batches().size()) : 0;
}

}  // namespace dm
