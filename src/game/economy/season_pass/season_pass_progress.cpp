/*
 * Works out what the player may claim from the season pass, and records it in the key-value store.
 * Claims and purchases are kept as lists of ids joined by a separator, and claim ids begin with
 * the active pass id, so `CheckForPlayerDataReset` has to run before anything else in a new
 * period. `Claimable` gathers the open rewards, `Collect` marks them as taken and `Pay` hands them
 * out; the last two are separate, so a caller that only records must pay by itself.
 */
#include "game/economy/season_pass/season_pass_progress.hpp"

#include "base/format.hpp"
#include "base/strings.hpp"
#include "game/backend/analytics/global_analytics.hpp"
#include "game/core/my_db.hpp"

namespace dm {
namespace {

using namespace Qor_DBKeys;
using enum SeasonPassState;

constexpr auto LeftoversKey = "seasonPassEndRewards";
// No id may contain this, or `Split` would cut it up and `Lists` would not find it.
constexpr auto Separator = "$";

std::string ActiveId() {
    return SPrefs::GetString(SeasonPassActiveID);
}
// For an active id `P` and step 3 this gives `P3` followed by the track's name.
std::string RewardId(int step, SeasonPassState track) {
    return ActiveId() + ToText(step) + NameOf(track);
}
std::string ChestId() {
    return Format("{0}CoinChest", ActiveId());
}

// Compares whole entries, so step 1 is not mistaken for step 11. An empty id never counts as
// listed.
bool Lists(const char* key, const std::string& id) {
    return !id.empty() && std::ranges::count(Split(SPrefs::GetString(key), Separator), id) > 0;
}

void AddToList(const char* key, const std::string& id) {
    const std::string list = SPrefs::GetString(key);
    Qor_MyDB::SETDATA(key, list.empty() ? id : list + Separator + id);
}

// Merges by kind of reward. The sum is made in 64 bits and capped: 2,000,000,000 + 500,000,000
// becomes 2,147,483,647 instead of overflowing.
void AddRewards(Rewards& collection, const Rewards& rewards) {
    for (const RewardDataType& reward : rewards) {
        const auto same = std::ranges::find(collection, reward.SelectRewardType, &RewardDataType::SelectRewardType);
        if (same == collection.end())
            collection.push_back(reward);
        else
            same->Amount = static_cast<int>(std::min<int64_t>(int64_t{same->Amount} + reward.Amount, INT_MAX));
    }
}

void Pay(const Rewards& rewards) {
    for (const RewardDataType& reward : rewards) Qor_MyDB::AddReward(reward.SelectRewardType, reward.Amount);
}

// Records the claim and counts it for analytics, but pays nothing.
void Collect(const std::string& id, const Rewards& rewards) {
    AddToList(SeasonPassCollectedRewardsIDs, id);
    Qor_GlobalAnalyticsDataSetter::Change([&](GlobalAnalyticsData& data) {
        Qor_GameUtilities::AddRewardsToRewardsCountData(data.XPass_Rewards_Collected, rewards);
    });
}

void ForgetProgress() {
    Qor_MyDB::SETDATA(SeasonPassCollectedKeyCount, 0);
    Qor_MyDB::SETDATA(SeasonPassCollectedRewardsIDs, "");
}

}  // namespace

// The leftovers must be worked out first, while the store still holds the old id, key count and
// claims; the new id goes in last. Rewards already put by are merged in, so skipping a payout does
// not lose them.
void SeasonPassPlayerData::CheckForPlayerDataReset(const std::string& passID) const {
    if (ActiveId() == passID) return;
    if (!ActiveId().empty() && pass_.passType == 0) {
        Rewards leftovers = Leftovers();
        AddRewards(leftovers, GetPossibleRewardCollectionSummary());
        if (!leftovers.empty()) SPrefs::SetString(LeftoversKey, ToJson(leftovers));
    }
    ForgetProgress();
    Qor_MyDB::SETDATA(SeasonPassActiveID, passID);
}

// A missing or unreadable entry gives an empty list.
Rewards SeasonPassPlayerData::Leftovers() {
    Rewards leftovers = FromJson<Rewards>(SPrefs::GetString(LeftoversKey)).value_or(Rewards());
    std::erase_if(leftovers, [](const RewardDataType& reward) { return reward.Amount <= 0; });
    return leftovers;
}

void SeasonPassPlayerData::PayLeftovers() {
    Pay(Leftovers());
    SPrefs::DeleteKey(LeftoversKey);
    if (SPrefs::GetString(LastXmasPassPurchaseId) != ActiveId()) SPrefs::SetString(LastXmasPassPurchaseId, "");
}

SeasonPassStateData SeasonPassPlayerData::StateData() const {
    return {table_, SPrefs::GetInt(SeasonPassCollectedKeyCount)};
}

bool SeasonPassPlayerData::IsSeasonPassPurchased() {
    return IsSeasonPassPurchased(ActiveId());
}

bool SeasonPassPlayerData::IsSeasonPassPurchased(const std::string& passID) {
    return Lists(SeasonPassPurchaseIDs, passID);
}

// Buying takes the paid reward of step 0 at once, which is why `CanClaimReward` refuses that one.
void SeasonPassPlayerData::RecordPurchase() const {
    if (pass_.passType == 0) SPrefs::SetString(LastXmasPassPurchaseId, ActiveId());
    AddToList(SeasonPassPurchaseIDs, ActiveId());
    RecordClaim(0, PURCHASED);
}

bool SeasonPassPlayerData::IsRewardClaimed(int step, SeasonPassState track) {
    return Lists(SeasonPassCollectedRewardsIDs, RewardId(step, track));
}

bool SeasonPassPlayerData::CanClaimReward(int step, SeasonPassState track) const {
    const bool open = track == NORMAL || (step > 0 && IsSeasonPassPurchased());
    return open && step <= StateData().currentSeasonPassRewardIndex && !IsRewardClaimed(step, track);
}

void SeasonPassPlayerData::RecordClaim(int step, SeasonPassState track) const {
    Collect(RewardId(step, track), table_.Step(step).GetRewardData(track));
}

// An unlocked chest without a purchase is `ACTIVE`: reached, but not claimable.
SeasonPassCoinsChestState SeasonPassPlayerData::ChestState() const {
    using enum SeasonPassCoinsChestState;
    if (!StateData().isSeasonPassCoinsChestActive) return NOT_ACTIVE;
    if (!IsSeasonPassPurchased()) return ACTIVE;
    return Lists(SeasonPassCollectedRewardsIDs, ChestId()) ? REWARDS_CLAIMED : READY_TO_CLAIM_REWARDS;
}

std::vector<SeasonPassPlayerData::Claim> SeasonPassPlayerData::Claimable() const {
    const SeasonPassStateData state = StateData();
    std::vector<Claim> claims;
    for (int step = 0; step <= state.currentSeasonPassRewardIndex; ++step) {
        for (const SeasonPassState track : {NORMAL, PURCHASED}) {
            if (CanClaimReward(step, track))
                claims.push_back({RewardId(step, track), table_.Step(step).GetRewardData(track)});
        }
    }
    if (ChestState() == SeasonPassCoinsChestState::READY_TO_CLAIM_REWARDS) {
        // `chest` refers to the claim's own copy, so putting the banked coins in front leaves the
        // shared table unchanged.
        Rewards& chest = claims.emplace_back(ChestId(), table_.seasonPassChestRewardData).rewards;
        if (state.currentCoinsCount > 0) chest.insert(chest.begin(), {RewardTypes::Coin, state.currentCoinsCount});
    }
    return claims;
}

Rewards SeasonPassPlayerData::GetPossibleRewardCollectionSummary() const {
    Rewards collection;
    for (const Claim& claim : Claimable()) AddRewards(collection, claim.rewards);
    return collection;
}

Rewards SeasonPassPlayerData::CollectAllRewardsAndGetCollectionSummary() const {
    // Taken before anything is recorded, because recorded rewards drop out of `Claimable`. The
    // loop evaluates `Claimable` once, so recording inside it is fine.
    const Rewards collection = GetPossibleRewardCollectionSummary();
    for (const Claim& claim : Claimable()) Collect(claim.id, claim.rewards);
    Pay(collection);
    return collection;
}

// The active id stays, so the same period goes on from zero.
void SeasonPassPlayerData::ClearSeasonPassPlayerData() {
    ForgetProgress();
    Qor_MyDB::SETDATA(SeasonPassPurchaseIDs, "");
}

}  // namespace dm
