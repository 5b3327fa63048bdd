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

}  // namespace

struct Renderer::Backend {
    std::unique_ptr<Window> hiddenWindow = Window::Exists() ? nullptr : Window::Offscreen();
    Gpu gpu;
    Textures textures{&gpu};
    DrawList list{textures};
    Damage damage;
    /// Whether the picture of the window that the GPU keeps is of the frame last drawn.
    bool retainedIsCurrent = false;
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

void Renderer::Submit() {
    Backend& backend = GetBackend();
    backend.gpu.Begin(Screen::Viewport(), Background);
    backend.gpu.Draw(backend.list.Vertices(), backend.list.Indices(), backend.list.Batches());
}

void Renderer::ForgetShown() {
    GetBackend().damage.Forget();
}

// A frame that has changed all over is drawn whole, straight into the window, which spares copying the kept picture;
// that picture is then out of date, and the next frame that changes less draws all of it there first.
bool Renderer::DrawChanges() {
    RecordWithoutWaiting();
    Backend& backend = *backend_;
    const glm::ivec2 window(Screen::WindowSize());
    if (!backend.gpu.Retains(window)) backend.retainedIsCurrent = false;
    std::span<const Rect> regions =
        backend.damage.Measure(backend.list, Screen::Viewport(), Vec2(window), backend.gpu.Uploads());
    if (regions.empty()) return false;

    const Rect all{{}, Vec2(window)};
    if (regions.size() == 1 && regions[0] == all) {
        Submit();
        backend.retainedIsCurrent = false;
        return true;
    }
    if (!std::exchange(backend.retainedIsCurrent, true)) regions = {&all, 1};
    backend.gpu.BeginRetained(window);
    for (size_t region = 0; region < regions.size(); ++region) {
        backend.gpu.Scissor(regions[region]);
        if (region == 0) {
            Submit();
        } else {
            backend.gpu.Begin(Screen::Viewport(), Background);
            backend.gpu.DrawAgain(backend.list.Batches());
        }
    }
    backend.gpu.EndRetained();
    return true;
}

Bitmap Renderer::Capture(std::span<const SortingLayer> layers) {
    const glm::ivec2 size(Screen::WindowSize());
    GetBackend().list.Record(layers);
    backend_->gpu.BeginCapture(size.x, size.y);
    Submit();
    return backend_->gpu.EndCapture(size.x, size.y);
}

int Renderer::DrawCalls() const {
    return backend_ ? static_cast<int>(backend_->list.Batches().size()) : 0;
}

}  // namespace dm
