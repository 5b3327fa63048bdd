#pragma once

#include <array>
#include <span>

#include "base/math.hpp"
#include "engine/render/bitmap.hpp"

namespace dm {

/// Pictures, glyphs and shapes share one vertex and one shader, so that they batch together.
struct Vertex {
    enum Mode : uint8_t { Textured, Recoloured, DistanceField, RoundedRect };

    Vec2 position;
    Vec2 uv;
    Bitmap::Pixel color, secondColor;
    std::array<float, 4> parameters;
    /// Centre and half size, in pixels.
    std::array<float, 4> clip;
    float clipRadius;
    float mode;
};

/// A run of indices that share a texture.
struct Batch {
    unsigned texture = 0;
    size_t first = 0, count = 0;
    /// Every vertex is a picture's, tinted and no more, and lies clear of its clip: a much simpler shader draws them.
    bool plain = true;
};

/// The only code that speaks OpenGL. It needs a current context for as long as it lives.
class Gpu {
public:
    Gpu();
    ~Gpu();

    unsigned CreateTexture(int width, int height);
    void Upload(unsigned texture, int x, int y, const Bitmap& bitmap);
    void DeleteTexture(unsigned texture);

    /// Clears the target, and makes `viewport` (in its pixels) the area that vertices are measured in.
    void Begin(const Rect& viewport, Color background);
    void Draw(std::span<const Vertex> vertices, std::span<const uint32_t> indices, std::span<const Batch> batches);

    /// Those that the next `DrawAgain` draws from.
    void SetGeometry(std::span<const Vertex> vertices, std::span<const uint32_t> indices);
    /// Draws those batches again, of the vertices and indices that `Draw` or `SetGeometry` was last given.
    void DrawAgain(std::span<const Batch> batches);

    /// Drawing goes to that framebuffer: 0 is the window's.
    void Target(unsigned framebuffer);
    /// Until `EndRetained`, drawing goes to a picture of the window that is kept from frame to frame. A new size starts
    /// it afresh, with nothing in it.
    void BeginRetained(glm::ivec2 size);
    /// Whether the picture kept is of a window of that size.
    bool Retains(glm::ivec2 size) const { return retainedTexture_ && size == retainedSize_; }
    /// Copies that picture into the framebuffer, which drawing then goes to.
    void EndRetained(unsigned framebuffer);
    /// Until `EndScissor`, drawing and clearing change the target only within `region`, in its pixels from its lower
    /// left corner.
    void Scissor(const Rect& region);
    void EndScissor();

    /// Until `EndCapture`, drawing goes to memory.
    void BeginCapture(int width, int height);
    Bitmap EndCapture(int width, int height);

private:
    unsigned program_ = 0, plainProgram_ = 0, vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    unsigned captureFramebuffer_ = 0, captureTexture_ = 0;
    size_t vertexCapacity_ = 0, indexCapacity_ = 0;
    unsigned retainedFramebuffer_ = 0, retainedTexture_ = 0;
    glm::ivec2 retainedSize_{};
    bool plainInUse_ = false;
};

}  // namespace dm
