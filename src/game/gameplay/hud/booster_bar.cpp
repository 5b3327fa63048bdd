/*
 * Runs the booster buttons: what each shows, and what a tap does. `TryUseBooster` asks in turn
 * whether the mode allows the booster, whether any is in stock and whether `StartEffect` got an
 * effect going; the first no ends the tap with nothing spent. After three yeses it reports to the
 * in-game events, plays the burst and the sound, and takes one from the stock in `Qor_MyDB`. It
 * does not redraw the buttons itself: that is left to the stock and freeze events that `Start`
 * listens to.
 */
#include "game/gameplay/hud/booster_bar.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/audio_names.hpp"
#include "game/core/my_db.hpp"
#include "game/economy/shop/not_enough_booster.hpp"
#include "game/gameplay/hud/freeze_timer.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/gameplay/play_area/board_boosters.hpp"
#include "game/gameplay/play_area/find_effects.hpp"
#include "game/gameplay/play_area/play_area.hpp"
#include "game/gameplay/results/in_game_events_handler.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

using enum PlayareaBoosterType;

constexpr int FreezeSeconds = 30, WandReveals = 3;
constexpr float BlockedAlpha = 0.45f, TapBurstSeconds = 1;

struct Booster {
    RewardTypes stock;
    Qor_PlayAreaAudioName sound;
    Qor_InGameEventGoal goal;
};

// The type's number is the row's index, so the rows must keep the order of the enum; a misplaced
// row would spend another booster's stock.
const Booster& BoosterOf(PlayareaBoosterType type) {
    static constexpr Booster Boosters[] = {
        {RewardTypes::Hint, Qor_PlayAreaAudioName::HintBoosterUse, Qor_InGameEventGoal::Hint},
        {RewardTypes::TimeFreeze, Qor_PlayAreaAudioName::TimeFreezeBoosterUse, Qor_InGameEventGoal::TimeFreeze},
        {RewardTypes::MagicWand, Qor_PlayAreaAudioName::MagicWandBoosterUse, Qor_InGameEventGoal::MagicWand},
    };
    return Boosters[static_cast<int>(type)];
}

int GetBoosterCount(PlayareaBoosterType type) {
    return Qor_MyDB::GetRewardData(BoosterOf(type).stock);
}

}  // namespace

RewardTypes BoosterBar::RewardTypeOf(PlayareaBoosterType type) {
    return BoosterOf(type).stock;
}

void BoosterBar::Start() {
    Qor_MyDB::RewardTypeAmountChange.Add(*this, &BoosterBar::RefreshBoosterVisualState);
    playarea->PanelObj->freeze->onChanged.Add(*this, &BoosterBar::RefreshBoosterVisualState);
    // The events tell only of changes, so the first look is drawn here.
    RefreshBoosterVisualState();
}

bool BoosterBar::IsBlocked(PlayareaBoosterType type) const {
    return type == MagicWand && playarea->PanelObj->IsTimerMode();
}

void BoosterBar::RefreshBoosterVisualState() {
    for (const PlayareaBoosterType type : {Hint, TimeFreeze, MagicWand}) {
        const Slot& slot = SlotOf(type);
        const bool running = type == TimeFreeze && playarea->PanelObj->freeze->IsFrozen();
        const bool offered = !running && !IsBlocked(type);
        const int stock = GetBoosterCount(type);
        slot.countText->SetNumber(stock);
        // Stock 2 shows the count and stock 0 the purchase icon; a running or blocked booster
        // shows neither.
        slot.amountRoot->SetActive(offered && stock > 0);
        slot.purchaseIcon->SetActive(offered && stock <= 0);
        // A blocked booster is dimmed but still takes taps, so that `TryUseBooster` can say why it
        // is refused.
        slot.button->SetInteractable(!running);
        slot.group->alpha = IsBlocked(type) ? BlockedAlpha : 1;
    }
}

bool BoosterBar::TryUseBooster(PlayareaBoosterType type) {
    if (IsBlocked(type)) {
        Qor_ToastMessageController::ShowToastMessage("This booster is not allowed in this mode");
        return false;
    }
    if (GetBoosterCount(type) <= 0) {
        OpenNotEnoughBoosterPopup(type);
        return false;
    }
    // A wand that reveals nothing, or a hint or freeze that is turned down, ends here and costs
    // nothing.
    if (!StartEffect(type)) return false;

    const Booster& booster = BoosterOf(type);
    Qor_InGameEventsHandler::NotifyPlayareaEvent(Qor_InGameEventGoal::MixBooster);
    Qor_InGameEventsHandler::NotifyPlayareaEvent(booster.goal);
    SpawnEffect(playarea->GetNode(), _boosterTapParticlePrefab, SlotOf(type).button->GetNode().Position())
        .Destroy(TapBurstSeconds);
    PlaySound(booster.sound);
    Qor_MyDB::AddReward(booster.stock, -1);
    return true;
}

bool BoosterBar::StartEffect(PlayareaBoosterType type) {
    switch (type) {
        case Hint: return playarea->boosters->TryUseHintBooster(SlotOf(type).button->GetNode().Position());
        case TimeFreeze: return playarea->PanelObj->TryUseTimeFreezeBooster(FreezeSeconds);
        case MagicWand: return playarea->boosters->TryUseMagicWandBooster(WandReveals) > 0;
    }
}

void BoosterBar::OpenNotEnoughBoosterPopup(PlayareaBoosterType type) {
    const auto popup = Qor_NotEnoughBooster::instance;
    if (!popup) return Qor_ToastMessageController::ShowToastMessage("Need To Unlock Booster First!");
    popup->OpenNotEnoughBooster(RewardTypeOf(type));
}

}  // namespace dm
