#pragma once

#include "base/date_time.hpp"
#include "engine/scene/component.hpp"
#include "game/ads/ads_master.hpp"

namespace dm {

class Image;
class Particles;
class Qor_EventButtonTimer;
class Qor_PopOnOffHelper;
class Qor_SlideAnimation;
class Text;

/// The top bar's heart. Playing never spends these lives, so it shows "Full", or the clock of unlimited lives.
class Qor_HeartRefillTimer : public Component, public Qor_IAdRewardProvider {
public:
    static inline Ref<Qor_HeartRefillTimer> instance;

    /// A heart on `node`, with its refill clock.
    static Qor_HeartRefillTimer& AddTo(Node& node);

    int maxLifeCanHold = 5;
    Ref<Text> TextOnHeart, TimerTextInTab;
    Ref<Node> infinityMark;
    /// The sign that more can be had, beside the heart; none in a level.
    Ref<Node> plusIcon;
    Ref<Particles> HeartParticles;

    /// The refill clock, which runs while an end is stored for it, and the seconds that a whole refill takes.
    Ref<Qor_EventButtonTimer> heartTimer;
    int maintime = 30 * 60;
    /// In the lives popup, which a level does not have: the clock again, and a fill that rises as it runs.
    Ref<Text> TimerTextInPanel;
    Ref<Node> HeartMoveFramesOBJ;

    /// Whether a life that somebody sent may be added; when not, a toast says why.
    static bool CanAddLife();
    static bool IsUnlimited();
    bool IsRefilling() const;
    void TopupLife();

    void WatchAdsForEnergy() { WatchAds(); }
    void WatchAds() override;
    /// There is never a life missing for the ad to add.
    void GiveAdWatchReward() override {}

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }

private:
    static bool IsPlayArea();
    void TextSet();
    void UpdatePanelHeartFill(DateTime now, DateTime target);

    bool shownUnlimited_ = false;
};

/// What a tap on the heart opens.
class Qor_LivesFullPopupUI : public Component {
public:
    static inline Ref<Qor_LivesFullPopupUI> Instance;

    Ref<Qor_PopOnOffHelper> detector;
    Ref<Node> infiniteLifeParent, fullLifeParent, refillParent;
    Ref<Text> infTimerText;

    void OnOpenPopup();
    void OnClosePopup();

    void Awake() override;
    void Update() override;
};

/// Shows the heart above a level's popup, and nowhere but in a level.
class Qor_HeartTimerTopPanel : public Component {
public:
    Ref<Qor_SlideAnimation> slideAnimation;

    void OnEnable() override;
    void OnDisable() override;
};

/// The heart of a lost level: broken, unless the level was started with unlimited lives.
class Qor_TryAgainViewController : public Component {
public:
    Ref<Node> heartBreakPart, infinityHeartPart;

    void OnEnable() override;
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
