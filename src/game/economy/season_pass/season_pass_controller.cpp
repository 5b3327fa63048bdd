/*
 * Runs the pass from unlock to the end of its period, and links its screens, the shop and the
 * player's profile. Start works out the period, resets player data if need be and starts a timer
 * that ends the pass. Claims and purchases are first recorded in the player data and then
 * announced through two static events, so listeners read the new state. The period stays set after
 * it has ended, which keeps unclaimed rewards collectable while purchases are refused.
 */
#include "game/economy/season_pass/season_pass_controller.hpp"

#include "engine/text/text.hpp"
#include "game/backend/analytics/global_analytics.hpp"
#include "game/core/audio_names.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/economy/purchase/cart.hpp"
#include "game/economy/purchase/purchases.hpp"
#include "game/economy/season_pass/season_pass_button.hpp"
#include "game/economy/season_pass/season_pass_help.hpp"
#include "game/economy/season_pass/season_pass_layout.hpp"
#include "game/economy/season_pass/season_pass_panel.hpp"
#include "game/economy/shop/shop.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/hooks.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/claimers.hpp"

namespace dm {
namespace {

using Controller = Qor_DazirPassController;

constexpr float SecondsAfterCart = 1;

bool IsSignedInAndOnline() {
    return !Qor_GameUtilities::IsInternetOff() && Qor_GameUtilities::IsLoggedIn() &&
           Qor_CurrentUser::IsCurrentUserLoaded();
}

}  // namespace

void Controller::Awake() {
    if (!instance) instance = this;
    // With no unlocked pass the answer is empty rather than false, so the caller can tell "no pass
    // yet" from "not bought".
    online_hooks::ownsSeasonPass = [] {
        return instance && instance->IsSeasonPassActive() ? std::optional(instance->IsSeasonPassPurchased())
                                                          : std::nullopt;
    };
    Qor_GameDelegates::onUserDataParsed.Add(*this, &Controller::SyncProfile);
    Qor_GameDelegates::onUserDataChaged.Add(*this, &Controller::SyncProfile);
    onSeasonPassStateChanged.Add(*this, &Controller::RefreshShopButton);
    // An order that outlasts its period buys the next.
    Qor_IAP_PurchaseHelper::Sell(
        *this, Qor_DazirPassData::ProductId, [this] { OnSeasonPassPurchased(); },
        [this] { return CanPurchaseSeasonPass(); });
}

void Controller::OnInitializeSeasonPass() {
    // A pass that unlocks at level 10 starts once level 9 has been reached. Below that the period
    // stays empty, and the checks that depend on it answer false.
    Qor_MyDB::IsSeasonPassOnGoing = Qor_MyDB::ReachedLevel() >= seasonPassData.unlockAtLevel - 1;
    if (!Qor_MyDB::IsSeasonPassOnGoing) return;
    period_ = SeasonPassPeriod::At(Qor_GameUtilities::Now());
    // The ID comes from the period, so the period is set first. The reset has to precede the timer
    // and the refreshes below, which would otherwise work with the data of an earlier pass.
    seasonPassPlayerData.CheckForPlayerDataReset(period_->SeasonPassID(seasonPassData));
    Qor_DebugFile::DebugNormalMsg(
        "Total Season Pass Keys = " + ToText(seasonPassPlayerData.StateData().totalKeysCollected));

    StartRoutine(RunTimer());
    seasonPassMainButtonUI->SetActive(true);
    RefreshShopButton();
    SyncProfile();
}

bool Controller::IsSeasonPassPeriodActive() const {
    return period_ && period_->Contains(Qor_GameUtilities::Now());
}

// Asks whether the pass is unlocked, not whether its period runs, so rewards still count after the
// end.
bool Controller::IsAnyRewardClaimable() const {
    return IsSeasonPassActive() && !seasonPassPlayerData.GetPossibleRewardCollectionSummary().empty();
}

// The clock is read at every tick, so time spent in the background counts too.
Routine Controller::RunTimer() {
    while (true) {
        // The texts are written before the end is tested, so they get one last update as time runs
        // out.
        for (const Ref<Text>& text : timerTexts)
            text->SetText(GetRemainingTimeString(period_->end - Qor_GameUtilities::Now()));
        if (!IsSeasonPassPeriodActive()) co_return OnSeasonPassEnded();
        co_await RealSeconds(1);
    }
}

void Controller::OnSeasonPassEnded() {
    Qor_DebugFile::DebugMsgWithColor("Season Pass Ended Called by Timer");
    // Listeners run after the period has ended, so the shop button hides itself here, as the pass
    // can no longer be bought.
    onSeasonPassStateChanged();
    seasonPassPurchasePanelDetector->SetActive(false);
    // With rewards left, the screens stay open for the player to collect them; closing then
    // happens when the collection summary ends.
    if (!IsAnyRewardClaimable()) CloseAllSeasonPassUI();
}

void Controller::CloseAllSeasonPassUI() {
    // The summary's end calls this after each collection, also in the middle of a period, when
    // nothing may be closed.
    if (IsSeasonPassPeriodActive()) return;
    seasonPassMainButtonUI->SetActive(false);
    seasonPassPurchasePanelDetector->SetActive(false);
    seasonPassHelpPanel->Close();
    seasonPassPanel->Close();
}

void Controller::RefreshShopButton() {
    // The shop may not exist yet when the pass starts. Each later state change tries again, and
    // once the button is made only its visibility changes.
    if (!seasonPassShopIAPPurchaseButton && Qor_ShopController::instance) {
        seasonPassShopIAPPurchaseButton =
            Qor_ShopController::instance->AddGameObjectToView(SeasonPassShopButton(*this), 0);
    }
    if (seasonPassShopIAPPurchaseButton) seasonPassShopIAPPurchaseButton->SetActive(CanPurchaseSeasonPass());
}

void Controller::OnSeasonPassButtonClick() {
    seasonPassPanel->Open();
}

void Controller::OnSeasonPassHelpButtonClick() {
    PlaySound(Qor_AudioName::xmassPassHelpButton);
    seasonPassHelpPanel->OnButtonClick_ShowHint();
}

void Controller::OpenPassPurchasePanel(Action closeAction) {
    OnclickClose = std::move(closeAction);
    seasonPassPurchasePanelDetector->SetActive(true);
}

void Controller::ClosePurchasePopupWithClose() {
    // The action is taken out before it runs, so closing twice runs it once. A purchase hides the
    // panel directly and does not run it.
    CallIfSet(std::exchange(OnclickClose, {}));
    seasonPassPurchasePanelDetector->SetActive(false);
}

void Controller::PassView_OnButtonClick_ActivatePass() {
    if (!CanPurchaseSeasonPass()) return;
    seasonPassPanel->Close();
    OpenPassPurchasePanel([this] { OnSeasonPassButtonClick(); });
}

void Controller::Shop_OnButtonClick_ActivatePass() {
    Qor_ShopController::instance->CloseBtnClicked();
    OpenPassPurchasePanel(Call(Qor_ShopController::instance, &Qor_ShopController::OpenShopTab, true));
}

bool Controller::OnClaimSeasonPassReward(int step, SeasonPassState track) {
    if (!seasonPassPlayerData.CanClaimReward(step, track)) return false;
    PlaySound(Qor_AudioName::xmassPassRightTick);
    // Recorded before the event, because the home button checks again for claimable rewards when
    // it hears of the claim.
    seasonPassPlayerData.RecordClaim(step, track);
    onSeasonPassRewardClaimed();
    return true;
}

void Controller::CollectAllRewardsAndShowSummery() {
    if (seasonPassPlayerData.ChestState() != SeasonPassCoinsChestState::READY_TO_CLAIM_REWARDS) return;
    // The collected rewards are kept for the summary, which only shows them. The event follows the
    // collection, so the home button's mark goes by what is left.
    const Rewards collection = seasonPassPlayerData.CollectAllRewardsAndGetCollectionSummary();
    onSeasonPassRewardClaimed();
    OnShowSeasonPassCollectionSummary(collection, {});
}

void Controller::OnShowSeasonPassCollectionSummary(const Rewards& collection, Action onEnd) {
    // The order matters: onEnd may pay rewards, as the leftovers step does, and the coin update
    // after it then covers them.
    seasonPassCollectionSummaryView->OnShowRewardsCollectionSummary(collection, [this, onEnd] {
        CloseAllSeasonPassUI();
        CallIfSet(onEnd);
        Qor_GameDelegates::Raise_OnCoinUpdate();
    });
}

void Controller::OnSeasonPassPurchased() {
    const Qor_DazirPassRewardInfo& table = seasonPassData.passRewardData;
    // Recorded first, as the code below and the listeners ask whether the pass is bought.
    seasonPassPlayerData.RecordPurchase();
    // Step 0's paid rewards go into the cart animation, together with the frame and the life
    // count. The panel's own animation starts one second after the cart is done; the rest of this
    // method does not wait for either.
    Qor_CommonPurchaseCardAnimationGenerator::OnPlayAnimations(table.Step(0).paid,
        Guard(*this,
            [this] {
                Invoke(SecondsAfterCart, Call(seasonPassPanel, &Qor_DazirPassUIPanel::OnPlayPassClaimAnimations));
            }),
        {seasonPassData.frameObjectIcon, table.passPurchaseMaxLifeCount});
    Qor_GlobalAnalyticsDataSetter::OnXmassPassPurchased();
    Qor_ChatHandler::SendCookPassMessage(
        table.passPurchaseTeamMatesGiftData.SelectRewardType, table.passPurchaseTeamMatesGiftData.Amount);
    GivePassProfile();

    seasonPassPurchasePanelDetector->SetActive(false);
    if (seasonPassShopIAPPurchaseButton)
        Qor_ShopController::instance->RemoveGameObjectFromView(*seasonPassShopIAPPurchaseButton);
    onSeasonPassStateChanged();
}

void Controller::GivePassProfile() const {
    const UserRecord user = Qor_CurrentUser::User();
    // The same player can have a second record in the list of all users. Both are changed so that
    // they agree, and a missing one is skipped.
    for (const UserRecord& record : {user, Qor_AllUsers::GetUserDetail(user->ID)}) {
        if (!record) continue;
        record->AvtarFrame = CookPassFrameIndex;
        record->IsPurchasedCookPass = true;
    }
    // Stored and announced even when offline; only the server update needs a connection.
    Qor_MyDB::SETDATA(Qor_DBKeys::FrameKey, CookPassFrameIndex);
    if (IsSignedInAndOnline()) Qor_UserManager::UpdateUserToServer(user);
    Qor_GameDelegates::RaiseOnUserProfileChange();
}

// The data layer asks `ownsSeasonPass`, and takes the golden frame back only when the flag changes.
void Controller::SyncProfile() const {
    if (!IsSeasonPassActive() || !IsSignedInAndOnline()) return;
    // Comparing first keeps this quiet when the profile already agrees, which matters because it
    // runs each time user data is parsed or changed.
    if (Qor_CurrentUser::User()->IsPurchasedCookPass != IsSeasonPassPurchased())
        Qor_UserManager::UpdatedUserIfRequire(true);
}

// The hearts' timer follows the store.
void Controller::IncreaseMinuteTime() {
    // Moves the stored date back: with 10 minutes, 12:30 becomes 12:20. Without a stored date
    // nothing happens.
    if (const auto refill = SPrefs::GetDate(Qor_DBKeys::LifeTimer))
        SPrefs::SetDate(Qor_DBKeys::LifeTimer, *refill - TimeSpan::FromMinutes(minutesToForwardInLifeTimer));
}

void Controller::ResetInfiniteLifeTimer() {
    SPrefs::DeleteKey(Qor_DBKeys::UnlimitedPlayTimeTimer);
}

void Controller::OnTestAnimation() {
    // Shows 100 of each listed type and credits nothing.
    Rewards collection;
    for (const RewardTypes type : Qor_MyDB::sumAndSave) collection.push_back({type, 100});
    OnShowSeasonPassCollectionSummary(collection, [] {});
}

void Controller::AddSeasonPassKeys(int keysToAdd) {
    // Added in 64 bits, so the sum cannot overflow before it is clamped. 3 keys and -5 give 0, and
    // a sum above INT_MAX gives INT_MAX.
    const int64_t keys = int64_t{seasonPassPlayerData.StateData().totalKeysCollected} + keysToAdd;
    Qor_MyDB::SETDATA(Qor_DBKeys::SeasonPassCollectedKeyCount, static_cast<int>(std::clamp<int64_t>(keys, 0, INT_MAX)));
    onSeasonPassStateChanged();
}

void Controller::ClearSeasonPassPlayerData() {
    // The class name is needed, or this method would call itself. The period is left as it is, so
    // the pass stays unlocked with its data cleared.
    SeasonPassPlayerData::ClearSeasonPassPlayerData();
    onSeasonPassStateChanged();
}

}  // namespace dm
