/*
 * Keeps the player's pass as one JSON record in `SPrefs` and works out the rest from that record
 * and the clock. Functions load a fresh copy, and a change lasts only once `Save` is called. No
 * "running" flag is stored: `RunningPass` compares the time now with `End`. A purchase, an expiry
 * and a wipe are saved first and then go through `Announce`, so that listeners read the new state.
 */
#include "game/economy/vip/vip.hpp"

#include "engine/assets/data.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"

namespace dm::Qor_VIPPassManager {
namespace {

using Qor_GameUtilities::Now;

struct Qor_VIPPassPlayerData {
    std::string OfferType;
    /// Empty while no pass runs.
    std::string VIPOfferPurchaseDay;
    std::vector<std::string> OfferPurchasedIDs;
    std::string lastDailyRewardCollectedDayTime;
    DM_RECORD(OfferType, VIPOfferPurchaseDay, OfferPurchasedIDs, lastDailyRewardCollectedDayTime);

    /// A stored size that names none is repaired to the longest, and kept so.
    static Qor_VIPPassPlayerData Load() {
        auto record = FromJson<Qor_VIPPassPlayerData>(SPrefs::GetString(Qor_DBKeys::VipOfferPlayerDataKey));
        if (!record) return {};
        if (ParseEnum<VipOfferType>(record->OfferType).value_or(VipOfferType::None) == VipOfferType::None) {
            record->OfferType = NameOf(VipOfferType::Monthly);
            record->Save();
        }
        return *record;
    }
    void Save() const { SPrefs::SetString(Qor_DBKeys::VipOfferPlayerDataKey, ToJson(*this)); }

    /// A size that has no pass counts as the longest.
    const Qor_VIPPassData& Pass() const {
        // `None` stands in for a name that doesn't parse.
        const auto pass = std::ranges::find(VIPOfferDataList(),
            ParseEnum<VipOfferType>(OfferType).value_or(VipOfferType::None), &Qor_VIPPassData::offerType);
        return pass == VIPOfferDataList().end() ? VIPOfferDataList().back() : *pass;
    }
    // Counts from midnight of the purchase day: with `offerLastDays` at 7, a pass bought on the
    // 1st at 18:00 ends on the 8th at 00:00.
    DateTime End() const {
        const auto bought = DateTime::Parse(VIPOfferPurchaseDay);
        return bought ? bought->Date().AddDays(Pass().offerLastDays) : DateTime();
    }
};

using Record = Qor_VIPPassPlayerData;

void Announce() {
    CheckForVIPOfferPurchaseStateUpdate();
    onVIPOfferStateChanged();
}

}  // namespace

const std::vector<Qor_VIPPassData>& VIPOfferDataList() {
    static const auto passes = LoadData<std::vector<Qor_VIPPassData>>("economy/vip");
    return passes;
}

const Qor_VIPPassData* RunningPass() {
    const Record record = Record::Load();
    // The pointer leads into the static list, not into the local `record`, so it stays valid after
    // the return.
    return Now() < record.End() ? &record.Pass() : nullptr;
}

TimeSpan TimeLeft() {
    return Record::Load().End() - Now();
}

bool CanCollectTodayReward() {
    const auto last = DateTime::Parse(Record::Load().lastDailyRewardCollectedDayTime);
    // Compares dates, not hours: a reward taken at 23:50 is due again ten minutes later.
    return IsVIPOfferPurchased() && (!last || last->Date() < Now().Date());
}

void OnTodayRewardCollect() {
    Record record = Record::Load();
    record.lastDailyRewardCollectedDayTime = Now().ToString();
    record.Save();
}

void OnVIPOfferPurcahsed(const Qor_VIPPassData& pass) {
    if (IsVIPOfferPurchased()) return;
    Record record = Record::Load();
    record.OfferType = NameOf(pass.offerType);
    // The purchase time goes into the history, and the same string becomes the start of the pass.
    record.VIPOfferPurchaseDay = record.OfferPurchasedIDs.emplace_back(Now().ToString());
    // An empty time counts as never collected, so the first daily reward is due at once.
    record.lastDailyRewardCollectedDayTime.clear();
    record.Save();
    Announce();
}

void CheckForVIPOfferTimeOver() {
    Record record = Record::Load();
    // The panel calls this every second; without the check for an empty day, it would save and
    // announce each time while no pass runs.
    if (record.VIPOfferPurchaseDay.empty() || Now() < record.End()) return;
    record.VIPOfferPurchaseDay = record.lastDailyRewardCollectedDayTime = "";
    record.Save();
    Announce();
}

void CheckForVIPOfferPurchaseStateUpdate() {
    if (Qor_GameUtilities::IsInternetOff() || !Qor_GameUtilities::IsLoggedIn() ||
        !Qor_CurrentUser::IsCurrentUserLoaded())
        return;
    const UserRecord user = Qor_CurrentUser::User();
    // Stores the new mark and compares the old one with it, so the server is written to only when
    // the mark changes.
    if (std::exchange(user->IsVIP, IsVIPOfferPurchased()) != IsVIPOfferPurchased())
        Qor_UserManager::UpdateUserToServer(user);
}

void Tst_AddVipOfferTime(int addVipOfferMinutes) {
    Record record = Record::Load();
    const auto bought = DateTime::Parse(record.VIPOfferPurchaseDay);
    if (!bought) return;
    // `End` looks only at the date, so 60 minutes off 18:00 leave the end as it was, while 60
    // minutes off 00:30 bring it a day closer.
    record.VIPOfferPurchaseDay = bought->AddMinutes(-addVipOfferMinutes).ToString();
    record.Save();
    CheckForVIPOfferTimeOver();
}

void ClearPlayerData() {
    Record().Save();
    Announce();
}

}  // namespace dm::Qor_VIPPassManager
