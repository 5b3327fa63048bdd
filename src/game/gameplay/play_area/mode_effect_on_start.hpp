#pragma once

#include <map>
#include <string>

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "game/gameplay/level/playarea_types.hpp"

namespace dm {

class Image;
class Playarea;
class Text;

/// The banner that names a special mode at the start of a level, and the outcome at its end.
class Qor_ModeEffectOnStart : public Component {
public:
    struct Preset {
        std::string text;
        Color panelColor;
        Sprite sprite;
    };

    Ref<Node> panelRoot;
    Ref<Image> panelImage, iconImage;
    Ref<Text> textLabel;
    /// In real time.
    float displayDuration = 0.75f;
    /// What has no preset shows its own name on white.
    std::map<PlayareaMode, Preset> modePresets;
    std::map<Qor_OverlayEffectType, Preset> overlayPresets;

    void PlayModeBanner(PlayareaMode mode, Action onComplete);
    void PlayOverlayEffect(Qor_OverlayEffectType effectType, Action onComplete);
    /// Replaces a banner that shows, whose completion then never runs.
    void PlayModeEffect(const Preset& preset, Action onComplete);

private:
    Routine Show(Action onComplete);

    RoutineHandle _runningRoutine;
};

/// Explains the torch. The level waits behind it, and starts its view anew when it closes.
class Qor_NightModeHint : public Component {
public:
    Ref<Node> popup;
    Ref<Playarea> playarea;

    void ShowPopup();
    void HidePopup();
};

}  // namespace dm
