#pragma once

#include <array>

#include "engine/view.hpp"
#include "game/gameplay/level/playarea_types.hpp"

namespace dm {

class Button;
class CanvasGroup;
class Playarea;
class Text;
enum class RewardTypes;

/// The three booster buttons. A booster is spent only when its effect has started.
class BoosterBar : public Component {
public:
    struct Slot {
        Ref<Button> button;
        Ref<CanvasGroup> group;
        Ref<Node> amountRoot, purchaseIcon;
        Ref<Text> countText;
    };

    /// In the order of `PlayareaBoosterType`.
    std::array<Slot, 3> slots;
    Ref<Playarea> playarea;
    Template _boosterTapParticlePrefab;

    static RewardTypes RewardTypeOf(PlayareaBoosterType type);

    /// With none in stock, this offers some.
    bool TryUseBooster(PlayareaBoosterType type);

    void Start() override;

private:
    const Slot& SlotOf(PlayareaBoosterType type) const { return slots[static_cast<int>(type)]; }
    bool IsBlocked(PlayareaBoosterType type) const;
    bool StartEffect(PlayareaBoosterType type);
    void OpenNotEnoughBoosterPopup(PlayareaBoosterType type);
    void RefreshBoosterVisualState();
};

}  // namespace dm
