#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "base/ambient.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/drawable.hpp"

namespace dm {

/// The window's drawing buffer, as a frame begins.
struct WindowBuffer {
    /// See `Window::PictureAge`.
    int pictureAge = 0;
    /// The framebuffer that stands for it: 0 is the window's own.
    unsigned framebuffer = 0;
};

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
    /// Records without waiting, and draws into the window what differs from the frame that it shows: nothing when
    /// nothing does. Returns whether it drew. Where no change has been noted since it last recorded (see `Changes`),
    /// and the window and the textures are as they were, it does not even record. Where only idle motions changed
    /// (see `IdleMotion`) and it drew the frame before, it leaves them for the next.
    bool DrawChanges(WindowBuffer buffer = {});
    /// A frame's drawing, as the program does it: draws into the window what differs from the picture that it holds,
    /// and shows that.
    void ShowChanges();
    /// Records and compares even where no change was noted, and logs an error where the picture changed all the same.
    bool checksStillFrames = false;
    /// Of the last `DrawChanges` that drew: where the window's drawing buffer changed, in its pixels from its lower
    /// left.
    std::span<const Rect> Drawn() const;
    /// The window lost its picture, as when it is uncovered: the next `DrawChanges` draws all of it.
    void ForgetShown();
    /// The window's picture of the world as it is now; with `layers`, of what those sorting layers draw, over the
    /// background.
    Bitmap Capture(std::span<const SortingLayer> layers = {});
    /// Of the last frame recorded.
    int DrawCalls() const;
    /// Of the last frame drawn: the indices of the triangles sent, for every region that it drew again; and how many of
    /// them the full shader drew, where the plain one drew the rest (see `Batch::plain`).
    size_t IndicesDrawn() const;
    size_t IndicesDrawnInFull() const;

private:
    struct Backend;
    Backend& GetBackend();

    std::unique_ptr<Backend> backend_;
};

}  // namespace dm
