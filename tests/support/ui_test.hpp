#pragma once

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_view.hpp"
#include "support/engine_test.hpp"

namespace dm {

/// A canvas and a player's fingers. Points are in canvas units from the centre of the screen.
class UiTest : public EngineTest {
protected:
    Node& Show(View&& view) {
        Node& node = canvas.Add(std::move(view));
        RunFrames();
        return node;
    }

    static View Box(float width, float height) { return View("Box").Size(width, height).With<HitArea>(); }

    /// A button that counts its clicks.
    View Counter(int& clicks, float side = 200) {
        View view = Box(side, side);
        view.Add<Button>().onClick.Add(canvas, [&clicks] { ++clicks; });
        return view;
    }

    /// A window of 600 by 600 on `content`.
    template <class Scroll = ScrollView, class... Args>
    static View Scrolling(View content, Args... args) {
        View view = Box(600, 600);
        Scroll& scroll = view.Add<Scroll>(args...);
        return view.Children(content.Into(scroll.content));
    }

    Vec2 OnScreen(Vec2 point) const { return Camera::WorldToScreen(canvas.ToWorld(point)); }

    void Press(Vec2 at, int finger = 0) {
        Input::Get().Press(finger, OnScreen(at));
        RunFrames();
    }
    void Slide(Vec2 from, Vec2 to, int frames = 6, int finger = 0) {
        for (int frame = 1; frame <= frames; ++frame) {
            Input::Get().Move(finger, OnScreen(Lerp(from, to, static_cast<float>(frame) / frames)));
            RunFrames();
        }
    }
    void Release(Vec2 at, int finger = 0) {
        Input::Get().Release(finger, OnScreen(at));
        RunFrames();
    }
    void Tap(Vec2 at) {
        Press(at);
        Release(at);
    }
    /// Lets go while still moving.
    void Flick(Vec2 from, Vec2 to) {
        Press(from);
        Slide(from, to);
        Release(to);
    }
    /// Comes to rest before letting go.
    void Drag(Vec2 from, Vec2 to) {
        Press(from);
        Slide(from, to);
        RunSeconds(0.5f);
        Release(to);
    }

    Node& canvas = Spawn(View("Canvas").With<Canvas>());
};

}  // namespace dm
