#pragma once

#include "engine/tween/tween.hpp"
#include "engine/view.hpp"

namespace dm {

class Button;
class Qor_AutoOffParticleContainer;
class Qor_ParticleParentScript;
class Qor_Photographer;
class Qor_PopOnOffHelper;
class Text;

/// Pays for a won level, three times over with an ad, stores the progress and leaves for the home scene.
class Qor_PopupWin : public Component {
public:
    static constexpr int defaultCoin = 20, _watchAdMultiplier = 3;
    static inline Ref<Qor_PopupWin> Instance;

    Ref<Qor_PopOnOffHelper> Detector;
    Ref<Text> levelText, CoinText, coinRewadText, ButtoncoinText;
    Ref<Button> TapButton;
    /// The holders of the two buttons, which slide apart.
    Ref<Node> Watchaddanim, Completebutton;
    Ref<Node> watchAdCoin, levelCompleteRewardHolder, coinEndPos;
    /// The flying coins are made here, and start from here.
    Ref<Node> coinStartPos;
    /// Goes off when the popup opens, and again when an ad triples the coins; it is switched off once it has fallen.
    Ref<Qor_ParticleParentScript> celebration;
    Ref<Qor_AutoOffParticleContainer> celebrationEnd;
    Template coinTemplate;
    /// Freezes the level behind the popup as it opens: nothing on the boards moves or is read any more.
    Ref<Qor_Photographer> levelPhotographer;

    void ShowWinPopUp(int levelNo);
    void TapTocontinue();
    void WatchAds();
    void GiveAdWatchReward();
    bool IsReplayLevel() const;

    void Awake() override;
    void OnDisable() override;

private:
    int Reward() const { return iswatchadd ? _watchAdMultiplier * defaultCoin : defaultCoin; }
    void OnAdShown(bool shown);
    void CelebrateAgain();
    void WithdrawAdOffer();
    Routine CountUpReward();
    Routine FlyCoins();
    void OnCoinArrived(Ref<Node> coin);
    void PayReward();
    Routine HidePopUp();

    Tween buttonMotion_;
    int _completedLevelNo = 0;
    /// From the moment that the ad starts.
    bool iswatchadd = false;
    bool tapToContinue = false, leaving_ = false;
};

}  // namespace dm
