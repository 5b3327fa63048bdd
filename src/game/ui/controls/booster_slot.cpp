/*
 * Shows a booster as locked or with its current count, read from the reward store on set-up, on
 * enabling and at each change of its type while enabled.
 */
#include "game/ui/controls/booster_slot.hpp"

#include "game/core/my_db.hpp"

namespace dm {

void Qor_PrelevelDialogBooster::Init(RewardTypes type, bool locked) {
    // Both are set before ShowCount, which reads them.
    _type = type;
    _locked = locked;
    Lock->SetEnabled(locked);
    for (const auto& part : {Collider, ButtonBack, Icon}) part->SetEnabled(!locked);
    CountText->SetEnabled(!locked);
    ShowCount();
}

void Qor_PrelevelDialogBooster::OnEnable() {
    Qor_MyDB::RewardTypeAmountChange.Add(*this, [this](const auto& change) {
        if (change.ItemType == _type) ShowCount();
    });
    // Changes made while disabled went unheard, so the count is read again.
    ShowCount();
}

void Qor_PrelevelDialogBooster::OnDisable() {
    Qor_MyDB::RewardTypeAmountChange.RemoveAll(*this);
}

void Qor_PrelevelDialogBooster::ShowCount() {
    _count = Qor_MyDB::GetRewardData(_type);
    if (!_locked) CountText->SetNumber(_count);
}

}  // namespace dm
