#pragma once

#include "engine/render/drawable.hpp"
#include "engine/text/text.hpp"
#include "game/core/rewards.hpp"

namespace dm {

/// One booster's place: a padlock, or the booster with the count that the player holds, which it follows.
class Qor_PrelevelDialogBooster : public Component {
public:
    Ref<Drawable> ButtonBack, Icon, Lock;
    /// What catches a tap on the slot.
    Ref<Drawable> Collider;
    Ref<Text> CountText;

    void Init(RewardTypes type, bool locked);

    RewardTypes Type() const { return _type; }
    /// A tick has taken the place of the count.
    bool IsSelected() const { return !_locked && !CountText->IsEnabled(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCount();

    int _count = 0;
    RewardTypes _type = RewardTypes::Hint;
    bool _locked = false;
};

}  // namespace dm
