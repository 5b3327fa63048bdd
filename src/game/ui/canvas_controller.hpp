#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace dm {

class Canvas;
class Drawable;
class Particles;
class Qor_SlideAnimation;

/// The home scene's main canvas: its input blocker, and the places that rewards fly to.
class Qor_UICanvasController : public Component {
public:
    static inline Ref<Qor_UICanvasController> instance;

    Ref<Node> CoinImg, HeartImg, BuildImg;
    Ref<Node> LevelUnlockParticle;
    /// Holds the full-screen panels and popups.
    Ref<Node> PanelHolder;
    Ref<Canvas> TopHeartCanvas, TopCoinCanvas, TopBuildCanvas, GamePanelCanvas, MainCanvas;
    Ref<Node> InputBlocker;
    std::vector<Ref<Qor_SlideAnimation>> slideAnimations;
    /// They catch the pointer only while the home buttons are in.
    std::vector<Ref<Drawable>> toggleImages;
    Ref<Particles> PlayButtonPS;

    /// A switch, not a count: the last call wins. These three are safe in a scene that has no controller.
    static void BlockInput(bool value);
    static void EnableInput() { BlockInput(false); }
    static bool CanInteractWithUi();
    /// Keeps the blocker down for a screen that must take taps. What is asked for meanwhile holds afterwards.
    static void LiftBlocker(bool lifted);

    /// Blocks input while it lives: in a routine, the input comes back however the routine ends.
    struct InputBlock {
        InputBlock() { BlockInput(true); }
        InputBlock(const InputBlock&) = delete;
        InputBlock& operator=(const InputBlock&) = delete;
        ~InputBlock() { BlockInput(false); }
    };

    void SetMainCanvasState(bool state);
    void SetHeartCanvasOrder(int value);
    void SetBuildAreaCanvasOrder(int value);
    /// Slides the home buttons out of the way, or back.
    void MoveCanvasAnimation(bool clear);
    void ShowShopMenu();

    void Awake() override { instance = this; }
    void Start() override;

private:
    void ShowBlocker();

    bool blocked_ = false, lifted_ = false;
};

}  // namespace dm
