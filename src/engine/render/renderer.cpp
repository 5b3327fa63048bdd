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

bool Renderer::DrawChanges() {
    RecordWithoutWaiting();
    Backend& backend = *backend_;
    const glm::ivec2 window(Screen::WindowSize());
    if (!backend.gpu.Retains(window)) backend.damage.Forget();
    const std::span<const Rect> regions =
        backend.damage.Measure(backend.list, Screen::Viewport(), Vec2(window), backend.gpu.Uploads());
    if (regions.empty()) return false;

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
