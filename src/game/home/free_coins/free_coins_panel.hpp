#pragma once

#include "engine/scene/component.hpp"
#include "game/home/free_coins/free_coins.hpp"

namespace dm {

class Button;
class Qor_PopOnOffHelper;
class Text;

/// A claim button while the free coins can be collected, and a countdown while they cannot.
class Qor_FreeCoinsPanel : public Component {
public:
    explicit Qor_FreeCoinsPanel(FreeCoinsData data) : _data(std::move(data)) {}

    Ref<Qor_PopOnOffHelper> detectorObject;
    Ref<Text> _timerText, _claimButonText;
    Ref<Button> _claimButon;
    /// On the home page's button.
    Ref<Node> badge;

    void OpenPenel();
    void closeButton();
    void OnClaimButtonClick();

    void OnEnable() override { StartTimer(); }

private:
    void StartTimer();
    Routine Countdown();
    void ShowClaimable(bool claimable);

    FreeCoinsData _data;
    RoutineHandle _timerRoutine;
};

}  // namespace dm
