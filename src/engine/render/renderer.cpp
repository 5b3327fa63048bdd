#include "engine/render/renderer.hpp"

#include <malloc.h>

#include "engine/render/damage.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/textures.hpp"
#include "engine/window.hpp"

namespace dm {
namespace {

constexpr Color Background = Color::Hex(0x2b2220);

/// The parts of the list's batches that draw the drawables lying over `region`, in their order: what lies elsewhere
/// puts no pixel there. All of them, where the drawables do not account for every index.
void Overlapping(const DrawList& list, const Damage& damage, const Rect& region, std::vector<Batch>& parts) {
    const std::span<const Batch> batches = list.Batches();
    const std::span<const DrawList::Extent> extents = list.Extents();
    parts.clear();
    if (extents.empty() || extents.back().indexEnd != list.Indices().size()) {
        parts.assign(batches.begin(), batches.end());
        return;
    }
    size_t batch = 0;
    uint32_t first = 0;
    for (size_t extent = 0; extent < extents.size(); first = extents[extent++].indexEnd) {
        if (!damage.Bounds(extent).Overlaps(region)) continue;
        for (size_t from = first, end = extents[extent].indexEnd; from < end;) {
            while (batches[batch].first + batches[batch].count <= from) ++batch;
            const Batch& whole = batches[batch];
            const size_t to = std::min<size_t>(end, whole.first + whole.count);
            Batch* last = parts.empty() ? nullptr : &parts.back();
            if (last && last->texture == whole.texture && last->plain == whole.plain &&
                last->first + last->count == from)
                last->count += to - from;
            else
                parts.push_back({whole.texture, from, to - from, whole.plain});
            from = to;
        }
    }
}

}  // namespace

struct Renderer::Backend {
    std::unique_ptr<Window> hiddenWindow = Window::Exists() ? nullptr : Window::Offscreen();
    Gpu gpu;
    Textures textures{&gpu};
    DrawList list{textures};
    Damage damage;
    /// Whether the picture of the window that the GPU keeps is of the frame last drawn.
    bool retainedIsCurrent = false;
    /// Of the region being drawn.
    std::vector<Batch> parts;
    size_t indicesDrawn = 0;

    /// Into the framebuffer bound.
    void DrawWhole() {
        gpu.Begin(Screen::Viewport(), Background);
        gpu.Draw(list.Vertices(), list.Indices(), list.Batches());
        indicesDrawn = list.Indices().size();
    }

    /// Each region afresh, with only the drawables that lie over it.
    void DrawRegions(std::span<const Rect> regions) {
        indicesDrawn = 0;
        for (size_t region = 0; region < regions.size(); ++region) {
            gpu.Scissor(regions[region]);
            gpu.Begin(Screen::Viewport(), Background);
            Overlapping(list, damage, regions[region], parts);
            if (region == 0)
                gpu.Draw(list.Vertices(), list.Indices(), parts);
            else
                gpu.DrawAgain(parts);
            for (const Batch& part : parts) indicesDrawn += part.count;
        }
        gpu.EndScissor();
    }
};

// Decoded pictures are large and short-lived. Left to itself, the allocator would learn to keep that memory.
Renderer::Renderer() {
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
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
}

void Renderer::ForgetShown() {
    GetBackend().damage.Forget();
}

// Where the window's buffer holds a frame drawn before, only what has changed since is drawn again, straight into it.
// Elsewhere the GPU keeps a picture of the window, which is brought up to date and copied into it. A frame that has
// changed all over is drawn whole, straight into the window, which spares the copy; the kept picture is then out of
// date, and the next frame that changes less draws all of it there first.
bool Renderer::DrawChanges(WindowBuffer buffer) {
    RecordWithoutWaiting();
    Backend& backend = *backend_;
    const glm::ivec2 window(Screen::WindowSize());
    if (!backend.gpu.Retains(window)) backend.retainedIsCurrent = false;
    std::span<const Rect> regions =
        backend.damage.Measure(backend.list, Screen::Viewport(), Vec2(window), backend.gpu.Uploads());
    if (regions.empty()) return false;
    if (buffer.pictureAge > 0) regions = backend.damage.Since(buffer.pictureAge);

    const Rect all{{}, Vec2(window)};
    backend.gpu.Target(buffer.framebuffer);
    if (regions.size() == 1 && regions[0] == all) {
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

Bitmap Renderer::Capture(std::span<const SortingLayer> layers) {
    const glm::ivec2 size(Screen::WindowSize());
    GetBackend().list.Record(layers);
    backend_->gpu.BeginCapture(size.x, size.y);
    backend_->DrawWhole();
    return backend_->gpu.EndCapture(size.x, size.y);
}

size_t Renderer::IndicesDrawn() const {
    return backend_ ? backend_->indicesDrawn : 0;
}

int Renderer::DrawCalls() const {
    return backend_ ? static_cast<int>(backend_->list.Batches().size()) : 0;
}

}  // namespace dm
