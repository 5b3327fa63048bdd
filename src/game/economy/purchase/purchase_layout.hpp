#pragma once

#include "engine/view.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Qor_IAP_PurchaseHelper;
class Qor_PurchaseUnsuccessfulPopupUI;
struct CartBadges;

/// What a purchase brings, rolled in on a cart.
View PurchaseCart(const Rewards& rewards, const CartBadges& badges);
/// Why a purchase failed, and the way to support.
View PurchaseFailedOverlay(Qor_PurchaseUnsuccessfulPopupUI& popup);
/// While the store answers.
View PurchaseSpinner(Qor_IAP_PurchaseHelper& helper);

}  // namespace dm
