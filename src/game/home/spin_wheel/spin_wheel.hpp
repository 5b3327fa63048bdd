#pragma once

#include "base/date_time.hpp"
#include "base/event.hpp"
#include "engine/scene/component.hpp"
#include "game/home/spin_wheel/spin_wheel_data.hpp"

namespace dm {

/// Which spin the player has: the free one, then one for an ad, and then only paid ones until the free one returns.
class Qor_SpinWheelManager : public Component {
public:
    static inline Ref<Qor_SpinWheelManager> Instance;
    static inline Event<> onSpinWheelUsed;

    explicit Qor_SpinWheelManager(Qor_SpinWheelDataSO data) : spinWheelDataSO(std::move(data)) {}

    const Qor_SpinWheelDataSO spinWheelDataSO;
    /// The wheel, or what can be done on it, has changed.
    Event<> onChanged;
    /// Each second of the wait for the free spin, with the text of its countdown.
    Event<std::string> onTimerChange;

    bool IsFreeSpinAvailable() const { return isFreeSpinAvailable; }
    /// The wheel of the cycle: free, then for an ad, then premium.
    SpinWheelType DueSpinType() const;
    const Qor_SpinWheelSO& CurrentWheel() const { return spinWheelDataSO.GetSpinWheelSO(currentSelectedSpinType); }
    /// Any wheel of the cycle shows the one that is due; a wheel outside it stays until another is asked for. A type
    /// with no wheel changes nothing.
    void SetAndInitSpin(SpinWheelType type);
    /// The free wheel costs nothing; the others that are paid in coins need their price.
    bool CanAffordSpin() const;
    /// Reads the stored state and the clock anew.
    void Init();
    /// Uses up the spin, or takes its price, and pays that item of `wheel` through the chest.
    void OnSpinEnd(const Qor_SpinWheelSO& wheel, int index);

    bool CanEnableCongratulateButton() const;
    /// Every few congratulations win a free spin.
    void Congratulate();

    /// For testers.
    void _removeTimerKey();

    void Awake() override { Instance = this; }
    void Start() override;

private:
    static DateTime NextFreeSpinTime();
    void ApplyWheelChoice();
    Routine StartTimerRoutine(DateTime due);
    void SetFreeSpinAvailable(bool available);

    bool isFreeSpinAvailable = false;
    SpinWheelType currentSelectedSpinType = SpinWheelType::FREE;
    RoutineHandle _timerRoutine;
};

}  // namespace dm
