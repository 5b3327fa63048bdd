#pragma once

#include "engine/scene/component.hpp"

namespace dm {

class Qor_PopOnOffHelper;

/// After a loss to the rival: play again, which counts as no loss, or give the level up.
class Qor_LevelFailedScreen : public Component {
public:
    static inline Ref<Qor_LevelFailedScreen> Instance;

    Ref<Qor_PopOnOffHelper> detector;

    void ShowComputerLoss();
    void OnRetryButtonClicked();
    void OnCloseButtonClicked();

    void Awake() override { Instance = this; }
};

}  // namespace dm
