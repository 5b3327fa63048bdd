#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "base/ambient.hpp"
#include "base/event.hpp"
#include "base/math.hpp"

struct SDL_Window;
union SDL_Event;

namespace dm {

/// The program's window and its graphics context. It must outlive the `Engine`.
class Window : public Ambient<Window> {
public:
    /// Smaller than `size` if the display is. Throws, with one clear line, when there is no display or no OpenGL ES 3.
    Window(const std::string& title, Vec2 size);
    /// Only a context, which needs no display.
    static std::unique_ptr<Window> Offscreen();
    ~Window();

    /// Passes what has happened on to `Input`, `Screen` and the events below, waiting that long for a first event.
    void Poll(int waitMilliseconds = 0);
    /// Shows the frame drawn. `changed` is where it differs from the frame shown before, in the window's pixels from
    /// its lower left: a window that can show part of a frame shows only that. None stands for all of it.
    void Present(std::span<const Rect> changed = {});
    /// How many frames ago the picture that the window's drawing buffer holds was shown: 1 where showing leaves the
    /// last frame in it, 2 where showing swaps two buffers, and so on; 0 where that is unknown, or it has been lost.
    int PictureAge() const;
    /// Whether the window has lost its picture since this was last asked: it was uncovered, resized or restored.
    bool TakeLostPicture() { return std::exchange(lostPicture_, false); }

    Event<> closeRequested;
    Event<bool> minimisedChanged;

private:
    Window();
    void Open(const std::string& title, Vec2 size, unsigned flags);
    /// Leaves no window where it gets no context.
    bool TryOpen(const std::string& title, Vec2 size, unsigned flags);
    void LearnHowPicturesAreKept();
    /// With a context that can show part of its drawing buffer, and a driver to which that is worth it.
    bool LearnToShowParts();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool minimised_ = false;
    bool lostPicture_ = true;
    /// How the drawing buffer is told apart from one of unknown content: by asking the driver its age, or because
    /// showing it leaves it as it was.
    enum class Keeping : uint8_t { Nothing, AgeAsked, LastFrame } keeping_ = Keeping::Nothing;
    bool shown_ = false;
    /// Only a context: showing draws what is pending and shows nothing.
    bool offscreen_ = false;
    /// Where the window shows part of a frame by copying it from the drawing buffer, which it then never swaps.
    struct PartCopier {
        void (*copy)(void* display, unsigned long drawable, int x, int y, int width, int height);
        void* display;
        unsigned long drawable;
    };
    std::optional<PartCopier> partCopier_;
    /// Frames still to be shown by swapping after the window's size changed: only a swap has the driver size the
    /// drawing buffer anew, and a part copied from beyond the buffer's size is refused.
    int swapsLeft_ = 0;
};

/// The system's clipboard; without a window, one of the program's own.
namespace Clipboard {
std::string Get();
void Set(const std::string& text);
}  // namespace Clipboard

/// Hands an address to the system's browser, as an argument and through no shell. False when there is none.
bool OpenInBrowser(const std::string& url);

}  // namespace dm
