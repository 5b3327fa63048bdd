#pragma once

#include <memory>

#include "base/ambient.hpp"
#include "engine/render/bitmap.hpp"

namespace dm {

/// Draws the world. Nothing touches the graphics card until it is asked to; without a window it opens a hidden one.
class Renderer : public Ambient<Renderer> {
public:
    Renderer();
    ~Renderer();

    /// Builds the frame's triangles: the main thread's share of drawing.
    void Record();
    /// The same, but a picture that must first be read from its file is left out until a later frame.
    void RecordWithoutWaiting();
    /// Draws what was recorded into the window.
    void Submit();
    /// The window's picture of the world as it is now.
    Bitmap Capture();
    /// Of the last frame recorded.
    int DrawCalls() const;

private:
    struct Backend;
    Backend& GetBackend();

    std::unique_ptr<Backend> backend_;
};

}  // namespace dm
