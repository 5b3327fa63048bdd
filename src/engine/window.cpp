#include "engine/window.hpp"

#include <stdexcept>
#include <string_view>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"

namespace dm {
namespace {

/// Leaves room for the title bar.
constexpr float LargestShareOfDisplay = 0.94f;
/// A size that has held this many frames is the one that the window has: any later change is reported first.
constexpr int SwapsAfterResizing = 10;

std::string ownClipboard;
bool graphicsDriverLoaded = false;

[[noreturn]] void Refuse(std::string_view what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

void PressKey(const SDL_Keysym& key) {
    Input& input = Input::Get();
    switch (key.sym) {
        case SDLK_ESCAPE: return input.PressKey(Key::Back);
        case SDLK_RETURN: return input.PressKey(Key::Enter);
        case SDLK_TAB: return input.Type("\t");
        case SDLK_BACKSPACE: return input.PressKey(Key::Backspace);
        case SDLK_DELETE: return input.PressKey(Key::Delete);
        case SDLK_LEFT: return input.PressKey(Key::Left);
        case SDLK_RIGHT: return input.PressKey(Key::Right);
        case SDLK_c: return key.mod & KMOD_CTRL ? input.PressKey(Key::Copy) : void();
        case SDLK_v: return key.mod & KMOD_CTRL ? input.Type(Clipboard::Get()) : void();
    }
}

}  // namespace

Window::Window(const std::string& title, Vec2 size) {
    const bool chosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Refuse("There is no display to open a window on");
    if (const std::string_view driver = SDL_GetCurrentVideoDriver();
        !chosen && (driver == "offscreen" || driver == "dummy")) {
        throw std::runtime_error("There is no display to open a window on");
    }
    if (SDL_Rect display; !chosen && SDL_GetDisplayUsableBounds(0, &display) == 0) {
        size *= std::min({1.f, display.w / size.x, display.h * LargestShareOfDisplay / size.y});
    }
    size = glm::floor(size);
    // Under X11 a software driver keeps the window's buffers in memory, and showing a frame copies all of it to the
    // display: GLX can copy only the parts that changed. Elsewhere the context comes from EGL where it can, which keeps
    // the window's picture through showing; GLX can only be asked its age, which a software driver does not know.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        if (TryOpen(title, size, SDL_WINDOW_RESIZABLE) && !LearnToShowParts()) {
            SDL_GL_DeleteContext(std::exchange(context_, nullptr));
            SDL_DestroyWindow(std::exchange(window_, nullptr));
        }
        if (!window_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Refuse("There is no display to open a window on");
        }
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (!window_ && !TryOpen(title, size, SDL_WINDOW_RESIZABLE)) {
        // The video system keeps to EGL once it has tried it, until it starts again.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Refuse("There is no display to open a window on");
        Open(title, size, SDL_WINDOW_RESIZABLE);
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    SDL_GL_SetSwapInterval(1);
    if (!partCopier_) LearnHowPicturesAreKept();
    Screen::SetWindowSize(size);
}

Window::Window() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Refuse("Cannot draw off screen");
    Open("", Screen::WindowSize(), SDL_WINDOW_HIDDEN);
    // Its picture lies in memory, which showing leaves as it is.
    keeping_ = Keeping::LastFrame;
    offscreen_ = true;
}

std::unique_ptr<Window> Window::Offscreen() {
    return std::unique_ptr<Window>(new Window);
}

void Window::Open(const std::string& title, Vec2 size, unsigned flags) {
    if (!TryOpen(title, size, flags)) Refuse("OpenGL ES 3 is not available");
}

bool Window::TryOpen(const std::string& title, Vec2 size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const glm::ivec2 pixels(size);
    window_ = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixels.x, pixels.y, flags | SDL_WINDOW_OPENGL);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    graphicsDriverLoaded = true;
    if (context_) return true;
    if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
    return false;
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Where the driver can say how old the drawing buffer's picture is, it is asked; else it is asked to keep the picture
// through showing, which costs a software driver nothing. A context that is not the platform's own kind is asked
// nothing, and its pictures count as lost.
void Window::LearnHowPicturesAreKept() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return;
    const char* listed = eglQueryString(display, EGL_EXTENSIONS);
    const std::string_view extensions = listed ? listed : "";
    if (extensions.find("EGL_EXT_buffer_age") != std::string_view::npos)
        keeping_ = Keeping::AgeAsked;
    else if (eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED))
        keeping_ = Keeping::LastFrame;
}

bool Window::LearnToShowParts() {
    const auto address = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(address("glGetString"));
    const auto currentDisplay = reinterpret_cast<void* (*)()>(address("glXGetCurrentDisplay"));
    const auto currentDrawable = reinterpret_cast<unsigned long (*)()>(address("glXGetCurrentDrawable"));
    const auto extensionsOf = reinterpret_cast<const char* (*)(void*, int)>(address("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<decltype(PartCopier::copy)>(address("glXCopySubBufferMESA"));
    if (!getString || !currentDisplay || !currentDrawable || !extensionsOf || !copy) return false;
    constexpr unsigned RendererName = 0x1F01;
    const char* renderer = getString(RendererName);
    const std::string_view name = renderer ? renderer : "";
    if (name.find("llvmpipe") == std::string_view::npos && name.find("softpipe") == std::string_view::npos)
        return false;
    void* display = currentDisplay();
    const char* listed = display ? extensionsOf(display, 0) : nullptr;
    if (!listed || std::string_view(listed).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) return false;
    partCopier_ = {copy, display, currentDrawable()};
    // The drawing buffer is never swapped, so it holds the frame drawn last.
    keeping_ = Keeping::LastFrame;
    return true;
}

void Window::Present(std::span<const Rect> changed) {
    if (offscreen_) {
        // Showing a picture that no display takes swaps nothing, and a software driver would gather the drawing of
        // frame after frame, and the memory for it, until the picture is read. Nor may it queue frames: each holds
        // the driver's record of every change of state in it, which is large. A window on a display waits for its
        // frame to be drawn before showing it, and so does this one.
        glFinish();
    } else if (!partCopier_) {
        SDL_GL_SwapWindow(window_);
    } else if (swapsLeft_ > 0) {
        --swapsLeft_;
        SDL_GL_SwapWindow(window_);
        // The buffer swapped in holds no known picture.
        lostPicture_ = true;
    } else if (changed.empty()) {
        const glm::ivec2 size(Screen::WindowSize());
        partCopier_->copy(partCopier_->display, partCopier_->drawable, 0, 0, size.x, size.y);
    } else {
        for (const Rect& part : changed) {
            const glm::ivec2 low(glm::floor(part.min)), high(glm::ceil(part.max));
            partCopier_->copy(
                partCopier_->display, partCopier_->drawable, low.x, low.y, high.x - low.x, high.y - low.y);
        }
    }
    shown_ = true;
}

int Window::PictureAge() const {
    if (!shown_) return 0;
    switch (keeping_) {
        case Keeping::Nothing: return 0;
        case Keeping::LastFrame: return 1;
        case Keeping::AgeAsked:
            EGLint age = 0;
            return eglQuerySurface(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), EGL_BUFFER_AGE_EXT, &age)
                       ? age
                       : 0;
    }
    return 0;
}

// Some drivers wait by asking every millisecond, so a wait is taken in steps that cost next to nothing and still bring
// the window back at once.
void Window::Poll(int waitMilliseconds) {
    constexpr int WaitStepMs = 40;
    SDL_Event event;
    for (int waited = 0; !SDL_PollEvent(&event); waited += WaitStepMs) {
        if (waited >= waitMilliseconds) return;
        SDL_Delay(WaitStepMs);
    }
    do Handle(event);
    while (SDL_PollEvent(&event));
}

void Window::Handle(const SDL_Event& event) {
    Input& input = Input::Get();
    const auto mouse = [](const auto& at) { return Screen::FromWindow(Vec2(at.x, at.y)); };
    const auto finger = [&] {
        return Screen::FromWindow(Vec2(event.tfinger.x, event.tfinger.y) * Screen::WindowSize());
    };
    const auto fingerId = [&] { return 1 + static_cast<int>(event.tfinger.fingerId & 0xffffff); };

    switch (event.type) {
        case SDL_QUIT: return closeRequested();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event);
        case SDL_MOUSEMOTION: return input.Move(0, mouse(event.motion));
        case SDL_MOUSEBUTTONDOWN:
            return event.button.button == SDL_BUTTON_LEFT ? input.Press(0, mouse(event.button)) : void();
        case SDL_MOUSEBUTTONUP:
            return event.button.button == SDL_BUTTON_LEFT ? input.Release(0, mouse(event.button)) : void();
        case SDL_MOUSEWHEEL: return input.TurnWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN: return input.Press(fingerId(), finger());
        case SDL_FINGERMOTION: return input.Move(fingerId(), finger());
        case SDL_FINGERUP: return input.Release(fingerId(), finger());
        case SDL_KEYDOWN:
            return event.key.repeat && event.key.keysym.sym == SDLK_ESCAPE ? void() : PressKey(event.key.keysym);
        case SDL_TEXTINPUT: return input.Type(event.text.text);
    }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Screen::SetWindowSize(Vec2(event.window.data1, event.window.data2));
            // Until the size has held for a while.
            if (partCopier_) swapsLeft_ = SwapsAfterResizing;
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED: lostPicture_ = true;
    }
    const bool minimised = SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED;
    if (std::exchange(minimised_, minimised) != minimised) minimisedChanged(minimised);
}

std::string Clipboard::Get() {
    if (!Window::Exists() || !SDL_HasClipboardText()) return ownClipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text.get();
}

void Clipboard::Set(const std::string& text) {
    ownClipboard = text;
    if (Window::Exists()) SDL_SetClipboardText(text.c_str());
}

bool OpenInBrowser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace dm

/// Asked by LeakSanitizer at exit. The graphics driver leaks as it is unloaded, where no suppression can name it.
extern "C" int __lsan_is_turned_off() {
    return dm::graphicsDriverLoaded;
}
