#pragma once

#include "engine/scene/component.hpp"

namespace dm {

class Image;
class Particles;
class Qor_PopOnOffHelper;
class Text;

/// The top bar's heart. Playing never spends these lives, so it shows "Full", or the clock of unlimited lives.
class Qor_HeartRefillTimer : public Component {
public:
    static inline Ref<Qor_HeartRefillTimer> instance;

    int maxLifeCanHold = 5;
    Ref<Text> TextOnHeart, TimerTextInTab;
    Ref<Node> infinityMark;
    Ref<Particles> HeartParticles;

    /// Whether a life that somebody sent may be added; when not, a toast says why.
    static bool CanAddLife();
    static bool IsUnlimited();
    void TopupLife();

    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }

private:
    void TextSet();

    bool shownUnlimited_ = false;
};

/// What a tap on the heart opens.
class Qor_LivesFullPopupUI : public Component {
public:
    static inline Ref<Qor_LivesFullPopupUI> Instance;

    Ref<Qor_PopOnOffHelper> detector;
    Ref<Node> infiniteLifeParent, fullLifeParent;
    Ref<Text> infTimerText;

    void OnOpenPopup();
    void OnClosePopup();

    void Awake() override;
    void Update() override;
};

/// Presents a gift of unlimited lives, full screen.
class Qor_InfLifeRewardAnimationView : public Component {
public:
    Ref<Node> welcomePanelParent;
    Ref<Image> blackBG;
    Ref<Text> amountText;

    void PlayWelcomeRewardAnimation(int minutes, Action onOver);
    void WelcomeRewardCollcet();

private:
    Action actionToCallOnAnimationOver;
};

}  // namespace dm
