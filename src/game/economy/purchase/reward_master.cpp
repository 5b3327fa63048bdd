/*
 * Pays out a product's rewards in one of two ways and stocks a shelf with cards. The first way
 * leaves crediting and display to the common cart; the second credits here and uses the shop cart.
 * The shelf builds its cards from templates and sets each card's badge as it is added.
 */
#include "game/economy/purchase/reward_master.hpp"

#include "game/core/audio_names.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/economy/purchase/cart.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/rewards/item_mover.hpp"
#include "game/ui/rewards/shop_cart.hpp"

namespace dm {

void Qor_InappRewardMaster::StickerStatus(bool status) {
    if (inappSticker) inappSticker->SetActive(status);
}

void Qor_InappRewardMaster::UltimateRewardGiver1(const Product& product) {
    Qor_CommonPurchaseCardAnimationGenerator::OnPlayAnimations(product.giveRewards);
}

void Qor_InappRewardMaster::UltimateRewardGiver2(const Product& product) {
    Qor_DebugFile::DebugNormalMsg(" Calliing from :- " + GetNode().name);
    // Amounts are credited as listed, without `PurchaseQuantity`: a reward of 500 stays 500 for an
    // order of 3.
    for (const RewardDataType& reward : product.giveRewards)
        Qor_MyDB::AddReward(reward.SelectRewardType, reward.Amount);
    // The coin counter is refreshed before the cart appears, whereas the common cart does so at
    // its end.
    Qor_GameDelegates::Raise_OnCoinUpdate();

    // Input comes back through `lastItemCollectCallback`, so that callback must stay set.
    Qor_UICanvasController::BlockInput(true);
    Qor_PurchaseAnimationController::instace->SpawnShopCartPrefab({
        .jumpPosition = Qor_ItemMover::instance->GetItemMovePosition(RewardTypes::Hint),
        .purchase = product.giveRewards,
        .itemCollectCallback = [] { PlaySound(Qor_AudioName::PowerGoInButton, MyAudioPlayType::Frame); },
        .lastItemCollectCallback = Qor_UICanvasController::EnableInput,
    });
}

void Qor_SwipeHandler::GetRandomBundle(bool check) {
    // Any child counts as stock, so a repeated call adds no duplicates, and `check` then has no
    // effect.
    if (GetNode().ChildCount() > 0) return;
    for (const Template& card : allInAppCards) {
        GetNode().Add(card()).Get<Qor_InappRewardMaster>()->StickerStatus(check);
        Qor_DebugFile::DebugNormalMsg(Format("Sticket Status {0}", check ? "True" : "False"));
    }
}

}  // namespace dm
