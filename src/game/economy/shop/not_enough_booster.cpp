/*
 * Runs the popup that offers a booster for coins or for an ad. Opening it sets the type, texts and
 * price; either button ends in `Claim`, which adds to the stock and plays an animation whose end
 * callback closes the popup. `isClaimClicked` blocks both buttons from the claim until the next
 * opening.
 */
#include "game/economy/shop/not_enough_booster.hpp"

#include "engine/text/translation.hpp"
#include "game/ads/ads_master.hpp"
#include "game/core/global_variables.hpp"
#include "game/core/my_db.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/backpack.hpp"

namespace dm {
namespace {

// Multiplied by the type's number: type 1 costs 300 coins, type 3 costs 900.
constexpr int CostStep = 300;

struct Terms {
    const char *name, *description;
};

/// In the order of `RewardTypes`, from `Hint`.
constexpr Terms BoosterTerms[] = {{"Hint", "Points at one difference."},
    {"Time Freeze", "Stops the clock for 30 seconds."}, {"Magic Wand", "Marks three differences at once."}};

}  // namespace

int Qor_NotEnoughBooster::GetBoosterPurchuseCost() const {
    return static_cast<int>(type_) * CostStep;
}

void Qor_NotEnoughBooster::OpenNotEnoughBooster(RewardTypes rewardType) {
    type_ = rewardType;
    isClaimClicked = false;

    // Only types 1 to 3 have an entry here, so `rewardType` must be one of those.
    const Terms& terms = BoosterTerms[static_cast<int>(rewardType) - 1];
    for (const auto& image : boosterImages) image->sprite = kit::RewardSprite(rewardType);
    description->SetTerm(terms.description);
    BoosterName->SetText(Format("{0} {1}", Globalvariables::BuyBoosterAmount, Translate(terms.name)));
    BoosterName2->SetText(Format("{0} {1}", Globalvariables::WatchAdBoosterAmount, Translate(terms.name)));
    buyAmountText->SetNumber(GetBoosterPurchuseCost());
    OpenClosePanel(true);
}

void Qor_NotEnoughBooster::OpenClosePanel(bool value) {
    // Skipping a call that changes nothing keeps the pause notices paired, one for each real
    // opening or closing.
    if (value == mainPanel->IsActiveSelf()) return;
    mainPanel->SetActive(value);
    Qor_TopPanel::NotifyExternalGameplayPopupPauseStateChanged(value);
}

void Qor_NotEnoughBooster::BuyButton() {
    if (isClaimClicked) return;
    // The popup stays open behind the shop, so the player can come back and buy.
    if (Qor_MyDB::GetRewardData(RewardTypes::Coin) < GetBoosterPurchuseCost()) return ui_hooks::shopWanted();
    Qor_MyDB::AddReward(RewardTypes::Coin, -GetBoosterPurchuseCost());
    Claim(Globalvariables::BuyBoosterAmount);
}

void Qor_NotEnoughBooster::WatchAds() {
    if (isClaimClicked) return;
    // The claim waits for the reward callback, so the buttons stay usable if no reward comes.
    Qor_AdsMaster::WatchAdFor(
        *this, Qor_WatchAdTypes::BoosterWatchAd, [this] { Claim(Globalvariables::WatchAdBoosterAmount); });
}

// The stock is raised before the animation starts, so the reward does not depend on it finishing.
void Qor_NotEnoughBooster::Claim(int amount) {
    isClaimClicked = true;
    Qor_MyDB::AddReward(type_, amount);
    StartRoutine(Qor_BoosterBackPack::instance->PlayRewardCollectAnimation(
        {{type_, amount}}, {.start = boosterImages.front()->GetNode().Position(),
                               .startSize = 1.2f,
                               .endSize = 0.75f,
                               .EndCallBack = Call(*this, &Qor_NotEnoughBooster::OpenClosePanel, false)}));
}

}  // namespace dm
