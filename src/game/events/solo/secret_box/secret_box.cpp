/*
 * Holds the rules of the event and keeps its state in SPrefs: what a step hides, what an entry or
 * a continue costs, and whether today's free play is left. A new day passes through OpenFreeDay,
 * which clears the used flag and the count of paid entries together. Checking coins and taking
 * them are separate calls, so that a caller can do something that may fail in between.
 */
#include "game/events/solo/secret_box/secret_box.hpp"

#include <algorithm>
#include <span>

#include "base/random.hpp"
#include "engine/assets/data.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/my_db.hpp"
#include "game/home/map/level_scene_controller.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {

Rewards Qor_MeowMysteryScriptable::FillRandomRewardInGift() const {
    Rewards rewards;
    // The bound is one past the largest amount, so 5 to 10 is asked for as Range(5, 11). A group
    // may have more entries than there are gifts.
    for (const auto& [type, least, most] : rewardGroup) rewards.push_back({type, Random().Range(least, most + 1)});
    Random().Shuffle(rewards);
    return rewards;
}

namespace SecretBox {
namespace {

constexpr int EntryPrices[] = {25, 50, 75, 100, 125, 150, 200, 250, 300, 400, 500};
constexpr int ContinuePrices[] = {15, 20, 30, 40, 50, 70, 90, 100, 120, 140, 150};
constexpr auto UsedFreeKey = "SecretBox_UsedFreeToday", PaidEntriesKey = "totalTimeRetryUsed",
               FreeChanceKey = "isFreeChanceUsed";

struct StoredDay {
    const char *dayKey, *yearKey;

    bool IsToday() const {
        // The day of the year comes round again, so the year has to match too. The default of -1
        // matches no date, so a day never stored is not today.
        const DateTime now = Qor_GameUtilities::Now();
        return SPrefs::GetInt(dayKey, -1) == now.DayOfYear() && SPrefs::GetInt(yearKey, -1) == now.Year();
    }
    void SetToday() const {
        const DateTime now = Qor_GameUtilities::Now();
        SPrefs::SetInt(dayKey, now.DayOfYear());
        SPrefs::SetInt(yearKey, now.Year());
    }
};

// FreeDay is when a free play was last opened, PanelDay when the entry panel last offered one.
// They can differ, as CheckFreePlay moves only the first.
constexpr StoredDay FreeDay{"SecretBox_LastFreeDay", "SecretBox_LastFreeYear"},
    PanelDay{"SecretBox_LastFreeDay1", "SecretBox_LastFreeYear1"};

/// The last price repeats.
int RungOf(std::span<const int> prices, int paid) {
    // With the entry prices, 0 paid entries cost 25, and 10 or more cost 500.
    return std::clamp(paid, 0, static_cast<int>(prices.size()) - 1);
}

int EntryRung() {
    return RungOf(EntryPrices, SPrefs::GetInt(PaidEntriesKey));
}

void OpenFreeDay() {
    FreeDay.SetToday();
    SPrefs::SetBool(UsedFreeKey, false);
    SPrefs::DeleteKey(PaidEntriesKey);
}

}  // namespace

std::vector<Qor_MeowMysteryScriptable> LoadSteps() {
    auto steps = LoadData<std::vector<Qor_MeowMysteryScriptable>>("events/secret_box");
    const auto isPlayable = [](const Qor_MeowMysteryScriptable& step) {
        return std::ssize(step.rewardGroup) >= GiftCount &&
               std::ranges::count(step.rewardGroup, RewardTypes::Coal, &SecreatHatReward::SelectRewardType) <= 1;
    };
    // An empty list passes all_of, so it is tested for itself.
    if (steps.empty() || !std::ranges::all_of(steps, isPlayable))
        throw std::runtime_error("events/secret_box: a step needs a reward for each gift, and one bomb at most");
    return steps;
}

bool CheckFreePlay() {
    if (!FreeDay.IsToday()) OpenFreeDay();
    return !SPrefs::GetBool(UsedFreeKey);
}

bool IsNewDayForPanel() {
    return !PanelDay.IsToday();
}

// The start check's day is stored too, or the next start would grant the same free play again.
void OfferFreePlay() {
    PanelDay.SetToday();
    OpenFreeDay();
}

void UseFreePlay() {
    SPrefs::SetBool(UsedFreeKey, true);
}

int EntryPrice() {
    return EntryPrices[EntryRung()];
}

void CountPaidEntry() {
    // The rung stops at 10, so the stored count stops at 11 however many entries are paid for.
    SPrefs::SetInt(PaidEntriesKey, EntryRung() + 1);
}

bool IsFreeChanceUsed() {
    return SPrefs::GetBool(FreeChanceKey);
}

void UseFreeChance() {
    SPrefs::SetBool(FreeChanceKey, true);
}

int ContinuePrice(int paidContinues) {
    return ContinuePrices[RungOf(ContinuePrices, paidContinues)];
}

bool CanAfford(int coins) {
    if (Qor_MyDB::GetRewardData(RewardTypes::Coin) >= coins) return true;
    Qor_ToastMessageController::ShowToastMessage("No Enough Coin!");
    return false;
}

void Spend(int coins) {
    // The balance is not looked at here, so CanAfford has to come first.
    Qor_MyDB::AddReward(RewardTypes::Coin, -coins);
    Qor_LevelSceneController::UpdateTopUICoinInfo();
}

}  // namespace SecretBox
}  // namespace dm
