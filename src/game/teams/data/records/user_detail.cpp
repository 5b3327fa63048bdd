#include "game/teams/data/records/user_detail.hpp"

#include "base/random.hpp"
#include "game/teams/data/records/document_field.hpp"

namespace dm {
namespace {

using User = Qor_LBUserDetail;

constexpr DocumentField<User> Fields[] = {
    {User::ID_Path, &User::ID},
    {User::DisplayName_Path, &User::DisplayName, ShownNameLength},
    {User::EmailId_Path, &User::EmailId},
    {User::Country_Path, &User::Country},
    {User::ReachLevel_Path, &User::reachLevel},
    {User::TaskCompleted_Path, &User::taskCompleted},
    {User::WinStreak_Path, &User::winStreak},
    {User::AreaCompleted_Path, &User::areaCompleted},
    {User::DailyLeaderBoardDate_Path, &User::DailyLeaderBoardDate},
    {User::DailyLeaderBoardScore_Path, &User::DailyLeaderBoardScore},
    {User::WeeklyLeaderBoardDate_Path, &User::WeeklyLeaderBoardDate},
    {User::WeeklyLeaderBoardScore_Path, &User::WeeklyLeaderBoardScore},
    {User::TeamID_Path, &User::TeamID},
    {User::AvtarPic_Path, &User::AvtarPic},
    {User::AvtarFrame_Path, &User::AvtarFrame},
    {User::Help_Path, &User::Help},
    {User::Request_Path, &User::Request},
    {User::IsActive_Path, &User::IsActive},
    {User::TeamTournamentScrore_Path, &User::TeamTournamentScore},
    {User::TeamTournamentScoreUpdatedDate_Path, &User::TeamTournamentScoreUpdatedDate},
    {User::TeamTreasureScore_Path, &User::TeamTreasureScore},
    {User::TeamTreasureScoreUpdateDate_Path, &User::TeamTreasureScoreUpdateDate},
    {User::ZivevozorEdoruPrefsDataString_Path, &User::ZivevozorEdoruPrefsDataString},
    {User::IsPurchasedCookPass_Path, &User::IsPurchasedCookPass},
    {User::StarLeagueID_Path, &User::StarLeagueID},
    {User::LoggedInDeviceID_Path, &User::LoggedInDeviceID},
    {User::Gender_Path, &User::Gender},
    {User::ProfilePicURL_Path, &User::ProfilePicURL},
    {User::TeamQuestPrefsDataString_Path, &User::TeamQuestPrefsDataString},
    {User::IsVIP_Path, &User::IsVIP},
    {User::IsNoADPurchase_Path, &User::IsNoADPurchase},
    {User::LastUpdateTime_Path, &User::LastUpdateTime},
    {User::UserJoinDate_Path, &User::UserJoinDate},
    {User::UserZodiacSign_Path, &User::UserZodiacSign},
    {User::UserBio_Path, &User::UserBio, ShownTextLength},
    {User::ViewedUsers_Path, &User::ViewedUsers},
    {User::isPurchasedCoinPass_Path, &User::isPurchasedCoinPass},
    {User::profileBadgeID_Path, &User::seasonPassProfileBadgeID},
    {User::GlobalLifeTime_Path, &User::GlobalLifetime},
    {User::TeamLifeTime_Path, &User::TeamLifeTime},
    {User::PlaymateLifeTime_Path, &User::PlaymateLifetime},
};

}  // namespace

Qor_LBUserDetail::Qor_LBUserDetail(const CloudMap& document, std::string documentId) {
    ReadFields(*this, Fields, document, "User Error::: ");
    ID = std::move(documentId);
}

CloudMap Qor_LBUserDetail::ToDictionary() const {
    return WriteFields(*this, Fields);
}

void Qor_LBUserDetail::DeleteEventData() {
    const User old = std::exchange(*this, {});
    ID = old.ID;
    DisplayName = old.DisplayName;
    EmailId = old.EmailId;
    Country = old.Country;
    taskCompleted = old.taskCompleted;
    LoggedInDeviceID = old.LoggedInDeviceID;
    UserJoinDate = old.UserJoinDate;
}

std::string Qor_LBUserDetail::ToString() const {
    return ToJson(*this);
}

DateTime DateOfTicks(int64_t ticks) {
    return ticks > 0 && ticks < DateTime::From(9999, 1, 1).ticks ? DateTime{ticks} : DateTime();
}

std::string RandomUserName(std::string_view prefix) {
    return fmt::format("{}{}", prefix, Random().Range(100, 999));
}

}  // namespace dm
