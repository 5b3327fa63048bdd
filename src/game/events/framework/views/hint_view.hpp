#pragma once

#include <string>
#include <vector>

#include "engine/view.hpp"
#include "game/ui/kit/theme.hpp"

namespace dm {

class Animator;
class Button;
class Image;
class Qor_ImageFadeInAnimation;

/// An event's "how to play": the screen darkens, the steps pop in, and only then does a tap close it.
class Qor_BaseHintUIView : public Component {
public:
    static constexpr auto hintInAnimationID = "HintIn";

    Ref<Qor_ImageFadeInAnimation> imageFadeInAnimation;
    Ref<Button> continueButton;
    Ref<Image> bgImage;
    Ref<Animator> hintInAnimator;

    void OnPlayInAnimation();
    void OnPlayOutAnimation() { SetActive(false); }
    void OnButtonClick_ShowHint() { OnPlayInAnimation(); }
    void OnButtonClick_ClosePanel();

private:
    Routine OnPlayObjectsPopInAnimations();
};

struct HintStep {
    Sprite picture;
    std::string term;
};

/// Holds a `Qor_BaseHintUIView`, which lies over any popup. There is room for four steps.
View EventHint(const std::string& title, kit::Tone tone, const std::vector<HintStep>& steps);
/// For the top left corner of a dialog.
View HintButton(Action onClick);

}  // namespace dm
