#pragma once

#include <map>

#include "base/event.hpp"
#include "engine/scene/component.hpp"
#include "game/gameplay/level/playarea_types.hpp"

namespace dm {

class Qor_PopOnOffHelper;
class Text;
namespace kit {
class Progress;
}

/// Offers to go on with a lost level, for coins or an ad. Closing it shows how near the player came; closing it
/// again gives the level up.
class Qor_OutOfMovePopUp : public Component {
public:
    static constexpr int CoinAmount = 250;
    static inline Ref<Qor_OutOfMovePopUp> Instance;
    static inline Event<PlayareaContinueSource> OnPlayOnRewardGranted;
    static inline PlayareaFailPopupType CurrentPopupType = PlayareaFailPopupType::Time;

    Ref<Qor_PopOnOffHelper> Detector;
    std::map<PlayareaFailPopupType, Ref<Node>> screens;
    Ref<Node> m_leaveConfirmationScreen;
    Ref<kit::Progress> targetProgress;
    Ref<Text> _coinNumber;

    static bool IsShowPopup();

    void ShowForFailure(PlayareaFailPopupType popupType);
    /// With too few coins, this opens the shop.
    void PlayOnButtonClicked();
    void WatchAds();
    void GiveAdWatchReward();
    void TryToCloseClicked();
    void RefreshUi();

    void Awake() override;

private:
    void ShowOnly(Ref<Node> screen);
    void Grant(PlayareaContinueSource source);
    void OnCloseClicked();
};

}  // namespace dm
