/*
 * Merges a cloud save into the preferences on the device. General progress is taken from the cloud
 * as a whole, and only if its level is higher. The VIP record, the season pass and the ad-free
 * purchase are then settled one by one, so that what was bought under the losing save can survive.
 * These choices need the local values from before the copy, which is why they are read first.
 */
#include "game/backend/cloud_save/save_merge.hpp"

#include "base/clock.hpp"
#include "base/strings.hpp"
#include "game/backend/cloud_save/user_data.hpp"
#include "game/core/my_db.hpp"
#include "game/economy/vip/vip.hpp"

namespace dm::SaveMerge {
namespace {

using namespace Qor_DBKeys;

// Copied together from one save, because the purchases and collected rewards have meaning only
// beside their own pass ID.
constexpr std::array SeasonPassTextKeys = {
    SeasonPassActiveID, SeasonPassPurchaseIDs, SeasonPassCollectedRewardsIDs, LastXmasPassPurchaseId};

/// What the merge needs to know of a VIP record.
struct VipTerm {
    std::string OfferType, VIPOfferPurchaseDay;
    DM_RECORD(OfferType, VIPOfferPurchaseDay);
};

int GetVipOfferDurationDays(const std::string& offerType) {
    const std::string type = ToLower(Trim(offerType));
    for (const Qor_VIPPassData& pass : Qor_VIPPassManager::VIPOfferDataList()) {
        // A pass listed with no positive duration is passed over, which leaves the fallback below
        // to decide by name.
        if (ToLower(NameOf(pass.offerType)) == type && pass.offerLastDays > 0) return pass.offerLastDays;
    }
    return type == "daily" ? 1 : type == "weekly" ? 7 : 30;
}

/// None for a record that cannot be read or has run out by the device's clock.
std::optional<DateTime> EndOf(const std::string& record) {
    const auto term = FromJson<VipTerm>(record);
    const auto bought = term ? DateTime::Parse(term->VIPOfferPurchaseDay) : std::nullopt;
    if (!bought) return std::nullopt;
    // Days run from midnight of the purchase date: 7 days bought on the 10th at 18:00 end as the
    // 17th begins.
    const DateTime end = bought->Date().AddDays(GetVipOfferDurationDays(term->OfferType));
    return end > Clock::Get().LocalNow() ? std::optional(end) : std::nullopt;
}

bool IsPurchasedCurrentPass(const CloudMap& save) {
    const std::string activeId = FieldOf(save, SeasonPassActiveID).ToString();
    // Whole entries are compared, so pass "12" is not found in "123$124". A blank ID is ruled out
    // first, as it could match an empty entry.
    return !IsBlank(activeId) &&
           std::ranges::count(Split(FieldOf(save, SeasonPassPurchaseIDs).ToString(), "$"), activeId) > 0;
}

// A purchased active pass decides first, then the higher key count, and then the cloud unless it
// has no active pass. The result refers to one of the arguments, so both must outlive it.
const CloudMap& PreferredSeasonPass(const CloudMap& local, const CloudMap& cloud) {
    if (IsPurchasedCurrentPass(local) != IsPurchasedCurrentPass(cloud))
        return IsPurchasedCurrentPass(local) ? local : cloud;
    const int localKeys = FieldOf(local, SeasonPassCollectedKeyCount).ToInt(),
              cloudKeys = FieldOf(cloud, SeasonPassCollectedKeyCount).ToInt();
    if (localKeys != cloudKeys) return localKeys > cloudKeys ? local : cloud;
    return IsBlank(FieldOf(cloud, SeasonPassActiveID).ToString()) ? local : cloud;
}

void SetServerDataInLocal(const CloudMap& cloud) {
    for (const auto& [key, value] : cloud) {
        // The type of the value picks the setter; a value of any other type is skipped and the
        // local one stays.
        if (value.As<int64_t>())
            SPrefs::SetInt(key, value.ToInt());
        else if (value.As<double>())
            SPrefs::SetFloat(key, static_cast<float>(value.ToDouble()));
        else if (value.As<std::string>())
            SPrefs::SetString(key, value.ToString());
    }
}

}  // namespace

std::string MergedVipRecord(const CloudMap& cloud) {
    const std::string theirs = FieldOf(cloud, VipOfferPlayerDataKey).ToString(),
                      ours = SPrefs::GetString(VipOfferPlayerDataKey);
    const std::optional<DateTime> theirEnd = EndOf(theirs), ourEnd = EndOf(ours);
    if (!theirEnd && !ourEnd) return "";
    // An empty optional compares as less than any date, so a single valid record wins. Equal ends
    // go to the cloud.
    return theirEnd >= ourEnd ? theirs : ours;
}

void MergeIntoLocal(const CloudMap& cloud) {
    const CloudValue& cloudLevel = FieldOf(cloud, Level);
    // Without a whole number as its level, the cloud save changes nothing at all.
    if (!cloudLevel.As<int64_t>()) return;

    // Both this copy and the VIP choice must come before `SetServerDataInLocal`, which may
    // overwrite the stored values they read.
    const CloudMap local = Qor_UserData::GetUserData();
    const std::string vip = MergedVipRecord(cloud);
    // At equal levels the local progress stays.
    if (cloudLevel.ToInt() > Qor_MyDB::ReachedLevel()) SetServerDataInLocal(cloud);

    if (vip.empty())
        SPrefs::DeleteKey(VipOfferPlayerDataKey);
    else
        Qor_MyDB::SETDATA(VipOfferPlayerDataKey, vip);

    const CloudMap& pass = PreferredSeasonPass(local, cloud);
    for (const char* key : SeasonPassTextKeys) SPrefs::SetString(key, FieldOf(pass, key).ToString());
    SPrefs::SetInt(SeasonPassCollectedKeyCount, FieldOf(pass, SeasonPassCollectedKeyCount).ToInt());
    // The larger value wins, so a purchase known to either save is kept.
    SPrefs::SetInt(NoAds_PurchasedKey,
        std::max(FieldOf(local, NoAds_PurchasedKey).ToInt(), FieldOf(cloud, NoAds_PurchasedKey).ToInt()));
}

}  // namespace dm::SaveMerge
