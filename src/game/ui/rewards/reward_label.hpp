#pragma once

#include "engine/scene/component.hpp"
#include "game/core/rewards.hpp"

namespace dm {

/// Keeps the first text on or below its node showing the stored amount of one kind.
class Qor_RewardTypeUIChangeHandler : public Component {
public:
    explicit Qor_RewardTypeUIChangeHandler(RewardTypes type) : myRewardType(type) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateValue();

    RewardTypes myRewardType;
};

}  // namespace dm
