#pragma once

#include <map>
#include <vector>

#include "engine/view.hpp"
#include "game/ads/ads_master.hpp"
#include "game/home/spin_wheel/spin_wheel.hpp"

namespace dm {

class Button;
class Image;
class Qor_AnimateObjectsOnInit;
class Qor_PopOnOffHelper;
class Text;
namespace kit {
class RewardSlot;
}

/// Turns its node, whose slots run clockwise from the top, until one of them stops under the pointer.
class Qor_SpinWheelRotator : public Component {
public:
    Ref<Node> pointer;

    /// Holds the input blocker while it turns.
    void StartSpinner(int slot, int slotCount, Action onEnd);
    bool IsSpinnerRunning() const { return spin_.IsRunning(); }

private:
    Routine Turn(int slot, int slotCount, Action onEnd);

    RoutineHandle spin_;
};

/// A recent jackpot winner, to be congratulated.
class Qor_JackpotCongratulationView : public Component {
public:
    Ref<Image> _profileAvatarImage, _profileFrameImage;
    Ref<Text> _profileNameText, _lastWinTimeText;
    Ref<Button> likeButton;

    /// Keeps its winner until that one has been congratulated.
    void Init(bool canCongratulate);
    void OnLikeButtonClick();

private:
    bool _isInitialized = false;
};

/// The wheel's screen and its home button.
class Qor_SpinWheelView : public Component, public Qor_IAdRewardProvider {
public:
    static inline Ref<Qor_SpinWheelView> instance;

    explicit Qor_SpinWheelView(Qor_SpinWheelManager& manager) : manager(manager) {}

    Qor_SpinWheelManager& manager;
    Ref<Qor_PopOnOffHelper> detector, _spinWheelProbabilityInfoHelper;
    Ref<Qor_SpinWheelRotator> _spinWheelRotator;
    std::vector<Ref<kit::RewardSlot>> _spinWheelItems;
    std::map<SpinWheelType, Ref<Node>> _buttonTypeBinders;
    std::vector<Ref<Qor_JackpotCongratulationView>> congratulationViews;
    Ref<Image> _spinWheelBgImage;
    Ref<Qor_AnimateObjectsOnInit> _objectsInitAnimation;
    Ref<Text> _variationButtonFreeSpinText;
    Ref<Text> _headerText, _spinDescriptionText, _jackpotAmountText, _freeSpinTimerText;
    Ref<Node> _freeSpinTimerGO, _notificationDot, _probabilityInfoGroups, _boosterWheelButton;
    std::function<View(int index, const Qor_SpinWheelItem&)> probabilityRow;

    /// Opens on the wheel that is due; the variation button does the same.
    void ShowMenu();
    void SetSpinTypeAndInit(SpinWheelType type) { manager.SetAndInitSpin(type); }
    void CloseMenuWithoutActionButton();
    void OnInfoButtonClick(bool show);
    /// For the free wheel and those paid in coins.
    void OnSpinButtonClick();

    void WatchAds() override;
    void GiveAdWatchReward() override;

    void Awake() override;

private:
    void OnChanged();
    void Init();
    void Spin(const Qor_SpinWheelSO& wheel);
};

}  // namespace dm
