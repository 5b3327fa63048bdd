#pragma once

#include "engine/view.hpp"
#include "game/ui/rewards/reward_data.hpp"
#include "game/ui/start_sequence/start_sequence.hpp"

namespace dm {

class Qor_PopOnOffHelper;

/// Asks the player to allow notifications, and pays once for that. It learns the answer when the focus changes.
class Qor_NotificationAllowPopup : public Component {
public:
    static inline Ref<Qor_NotificationAllowPopup> inst;

    explicit Qor_NotificationAllowPopup(Qor_RewardDataScriptable reward) : m_packData(std::move(reward)) {}

    Ref<Qor_PopOnOffHelper> detector;
    Ref<Node> textWithReward;

    static bool IsRewardGranted();
    /// Whether the player has dealt with it, so that it is not to be offered again.
    static bool IsPopupOpen();
    static bool CheckNotificationAllowed();

    /// `action` runs once, when the popup closes.
    void NotificationPopupOPen(Action action);
    void TurnOnClick();
    void ClosePopup();

    void Awake() override { inst = this; }
    void Start() override;
    void OnApplicationFocus(bool) override;

private:
    void RewardGranted();

    Qor_RewardDataScriptable m_packData;
    Action action1;
    /// Stays set after a refusal, so that allowing them later in the device's settings still pays.
    bool isClick = false;
};

/// Offers the popup once, after a won level from the fifth on. It has nothing to offer on iOS.
class Qor_NotificattionPopUp : public BaseLevelSceneStartAnimation {
public:
    bool CheckForAnimationPlay() override;
    void OnPlayAnimation(Action onOver) override;
};

}  // namespace dm
