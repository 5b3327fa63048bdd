#include "game/teams/data/users/user_data_manager.hpp"

#include "base/parse.hpp"
#include "base/strings.hpp"
#include "game/backend/cloud_save/save_sync.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/team_keys.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/teams/data/hooks.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"

namespace dm::Qor_CurrentUserDataManager {
namespace {

using User = Qor_LBUserDetail;
namespace Keys = Qor_DBKeys;
namespace TeamKeys = TeamChatModuleCommonStringKeys;

template <class T>
struct Mirror {
    std::string_view key;
    T User::* field;
};

/// An absent key counts as 0.
constexpr Mirror<int> Numbers[] = {{Keys::Level, &User::reachLevel}, {Keys::HighestWinStreak, &User::winStreak},
    {Keys::DailyLeaderBoardScore, &User::DailyLeaderBoardScore},
    {Keys::WeeklyLeaderBoardScore, &User::WeeklyLeaderBoardScore}, {Keys::ZodiacSigns, &User::UserZodiacSign},
    {Keys::TeamTournamentScore, &User::TeamTournamentScore}, {Keys::TeamTreasureScore, &User::TeamTreasureScore}};

/// Stored as text. An absent key leaves the record alone.
constexpr Mirror<int64_t> Dates[] = {{Keys::DailyLeaderBoardDate, &User::DailyLeaderBoardDate},
    {Keys::WeeklyLeaderBoardDate, &User::WeeklyLeaderBoardDate},
    {Keys::TeamTournamentScore_Date, &User::TeamTournamentScoreUpdatedDate},
    {Keys::TeamTreasureScore_Date, &User::TeamTreasureScoreUpdateDate}};
/// Of the last requests for hearts: stored as text, too.
constexpr Mirror<int64_t> HeartTimes[] = {{TeamKeys::AskHeart_TimerGlobalChat, &User::GlobalLifetime},
    {TeamKeys::AskHeart_Timer, &User::TeamLifeTime}, {TeamKeys::AskHeart_TimerPrivateChat, &User::PlaymateLifetime}};

/// Deletes one that cannot be read.
std::optional<int64_t> StoredTicks(std::string_view key) {
    const auto ticks = ParseLong(SPrefs::GetString(key));
    if (!ticks && SPrefs::HasKey(key)) SPrefs::DeleteKey(key);
    return ticks;
}

void CopyAvatar(User& user) {
    user.AvtarPic = SPrefs::GetInt(Keys::AvtarKey, user.AvtarPic);
    user.AvtarFrame = SPrefs::GetInt(Keys::FrameKey, user.AvtarFrame);
}

void SettleName(User& user) {
    const std::string stored = SPrefs::GetString(Keys::Login_UserName);
    if (!IsBlank(stored) && stored == user.DisplayName) return;
    Qor_DebugFile::DebugMsgWithColor("Name Change " + stored);
    if (!IsBlank(stored))
        user.DisplayName = stored;
    else if (IsBlank(user.DisplayName))
        user.DisplayName = RandomUserName();
    SPrefs::SetString(Keys::Login_UserName, user.DisplayName);
}

void CheckForCommonPass(User& user) {
    const std::optional<bool> owned = online_hooks::ownsSeasonPass ? online_hooks::ownsSeasonPass() : std::nullopt;
    if (!owned || std::exchange(user.IsPurchasedCookPass, *owned) == *owned || *owned) return;

    // The golden frame goes with the pass.
    user.AvtarFrame = 0;
    Qor_MyDB::SETDATA(Keys::FrameKey, 0);
    if (const UserRecord cached = Qor_AllUsers::GetUserDetail(user.ID)) cached->AvtarFrame = 0;
}

bool GetLocalNoAdsPurchase() {
    return Qor_MyDB::GetIntData(Keys::NoAds_PurchasedKey) == 1;
}

void SetGreaterIntKey(int ServerValue, std::string_view LocalKeyName) {
    if (SPrefs::GetInt(LocalKeyName) < ServerValue) SPrefs::SetInt(LocalKeyName, ServerValue);
}

/// A score belongs to its period: a newer period brings its own, and within one the higher holds.
void MergeBoard(int64_t date, int score, std::string_view dateKey, std::string_view scoreKey) {
    const int64_t localDate = StoredTicks(dateKey).value_or(0);
    if (date < localDate) return;
    if (date > localDate && localDate != 0)
        SPrefs::SetInt(scoreKey, score);
    else
        SetGreaterIntKey(score, scoreKey);
    SPrefs::SetString(dateKey, std::to_string(date));
}

}  // namespace

bool IsUpdateRequireWithLocalDB() {
    User& user = *Qor_CurrentUser::User();
    const User before = user;

    for (const auto& [key, field] : Numbers) user.*field = SPrefs::GetInt(key);
    if (CompletedAreas) user.areaCompleted = CompletedAreas();
    // A damaged board or tournament date is deleted, and the record sent again; a damaged treasure date is deleted.
    bool damaged = false;
    for (const auto& [key, field] : Dates) {
        const bool stored = SPrefs::HasKey(key);
        user.*field = StoredTicks(key).value_or(user.*field);
        if (stored && !SPrefs::HasKey(key) && key != Keys::TeamTreasureScore_Date) damaged = true;
    }
    for (const auto& [key, field] : HeartTimes) {
        const std::string stored = SPrefs::GetString(key);
        const int64_t was = std::exchange(user.*field, StoredTicks(key).value_or(user.*field));
        if (user.*field != was) Qor_DebugFile::DebugErrorMsg(Format("GlobalLifetime {0} {1}", user.*field, stored));
    }
    if (user.UserJoinDate.empty()) user.UserJoinDate = Qor_GameUtilities::GetJoinDate();
    CopyAvatar(user);
    SettleName(user);
    CheckForCommonPass(user);
    user.UserBio = SPrefs::GetString(Keys::SloganKey);
    if (SPrefs::HasKey(Keys::Country)) user.Country = Qor_GameUtilities::GetCurrentCountry();
    user.Gender = SPrefs::GetString(Keys::Gender, user.Gender);
    user.IsVIP = IsVipPurchased();
    if (!user.IsNoADPurchase && GetLocalNoAdsPurchase()) ApplyMergedNoAdsToUser(user, false);
    // The cache moves a record to its level only as it is stored, and this one is changed where it stands: were its
    // write to fail, the lists by level would show the player at her old one until her record is stored again.
    if (const UserRecord* cached = Qor_AllUsers::Users.Find(user.ID);
        cached && cached->get() == &user && user.reachLevel != before.reachLevel)
        Qor_AllUsers::AddOrUpdateUserToAllUser(*cached);

    return damaged || user.RecordFields() != before.RecordFields();
}

UserRecord GetLocalUpdatedUser(UserRecord user, int reachlevel, const std::string& UserName) {
    constexpr int ShortestChosenName = 4;
    user->reachLevel = reachlevel;
    if (CompletedAreas) user->areaCompleted = CompletedAreas();
    CopyAvatar(*user);

    if (IsBlank(user->DisplayName))
        user->DisplayName = IsBlank(UserName) ? RandomUserName() : UserName;
    else if (!IsBlank(UserName) && Utf16Length(UserName) >= ShortestChosenName && !UserName.starts_with("User"))
        user->DisplayName = UserName;

    if (const std::string url = SPrefs::GetString(Keys::GoogleProfileUrl); !IsBlank(url)) user->ProfilePicURL = url;
    // The stored team is newer than the device's note of it, which a stop between a switch's commit and the note can
    // leave behind. The note fills in only a record that names none, as a stop between a founding and the record's
    // write leaves it; a team that no longer lists the player then lets the note go.
    if (IsBlank(user->TeamID)) user->TeamID = SPrefs::GetString(TeamKeys::CurrentUser_TeamID);
    user->IsVIP = IsVipPurchased();
    ApplyMergedNoAdsToUser(*user, user->IsNoADPurchase);
    return user;
}

void SetCurrentUserIntegerKeysOnLocal() {
    User& user = *Qor_CurrentUser::User();
    SetGreaterIntKey(user.TeamTournamentScore, Keys::TeamTournamentScore);
    SetGreaterIntKey(user.TeamTreasureScore, Keys::TeamTreasureScore);
    if (!IsBlank(user.DisplayName)) SPrefs::SetString(Keys::Login_UserName, user.DisplayName);
    ApplyMergedNoAdsToUser(user, user.IsNoADPurchase);
    MergeBoard(
        user.DailyLeaderBoardDate, user.DailyLeaderBoardScore, Keys::DailyLeaderBoardDate, Keys::DailyLeaderBoardScore);
    MergeBoard(user.WeeklyLeaderBoardDate, user.WeeklyLeaderBoardScore, Keys::WeeklyLeaderBoardDate,
        Keys::WeeklyLeaderBoardScore);
}

void ApplyMergedNoAdsToUser(User& user, bool serverNoAdsPurchase) {
    user.IsNoADPurchase = serverNoAdsPurchase || GetLocalNoAdsPurchase();
    Qor_MyDB::SETDATA(Keys::NoAds_PurchasedKey, user.IsNoADPurchase ? 1 : 0);
    Qor_GameDelegates::Raise_OnBannerAdViewRefresh();
}

bool IsVipPurchased() {
    if (Qor_SaveUserDataScript::THIS) return Qor_SaveUserDataScript::THIS->IsMergedVipPurchased();
    return !IsBlank(Qor_MyDB::GetStringData(Keys::VipOfferPlayerDataKey));
}

void DeleteCurrentUsersEventData() {
    for (const char* event :
        {Keys::CarRaceEvent, Keys::TeamTournamentEvent, Keys::TeamTreasureEvent, Keys::SpringSeasonEvent})
        EventStore::DeleteEventKeys(event, true, true);
    for (const char* key :
        {Keys::TeamTournamentDataKey, Keys::TeamTreasureDataKey, Keys::TeamTreasureScore, Keys::TeamTournamentScore})
        SPrefs::DeleteKey(key);
}

void DeleteCurrentUsersLoginCredentials() {
    SPrefs::DeleteKey(Keys::UserUniqueIDForDataSave);
    SPrefs::DeleteKey(Keys::Login_UserName);
}

}  // namespace dm::Qor_CurrentUserDataManager
