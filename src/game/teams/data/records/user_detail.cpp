/*
 * Moves a player's record between its cloud document and the struct by one table, which pairs each
 * document key with a member, so reading and writing cannot disagree on a spelling. A record is
 * built from a document, changed in memory and turned back into a document; which texts the
 * document lacked travels along in `absentTexts`. The reset and the text form for logs have to
 * keep that mask in step with the texts. Two helpers turn stored ticks into a date and make up a
 * name.
 */
#include "game/teams/data/records/user_detail.hpp"

#include <nlohmann/json.hpp>

#include "base/random.hpp"
#include "base/strings.hpp"
#include "game/teams/data/records/document_field.hpp"

namespace dm {
namespace {

using User = Qor_LBUserDetail;

// A member reaches the cloud through its row here, while its JSON goes by `DM_RECORD`, so a new
// field needs both. Key and member may differ: `TeamTournamentScore` is stored as "TrmScore".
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
    // Read as "no team" by every peer, so it is never left out.
    {User::TeamID_Path, &User::TeamID, 0, true},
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
    {User::ViewedUsers_Path, &User::ViewedUsers, 0, false, User::MostViewedUsersBytes},
    {User::isPurchasedCoinPass_Path, &User::isPurchasedCoinPass},
    {User::profileBadgeID_Path, &User::seasonPassProfileBadgeID},
    {User::GlobalLifeTime_Path, &User::GlobalLifetime},
    {User::TeamLifeTime_Path, &User::TeamLifeTime},
    {User::PlaymateLifeTime_Path, &User::PlaymateLifetime},
    {User::TeamTreasureClaims_Path, &User::TeamTreasureClaims},
    {User::TeamQuestClaims_Path, &User::TeamQuestClaims},
    {User::SquadLeagueClaims_Path, &User::SquadLeagueClaims},
};

}  // namespace

Qor_LBUserDetail::Qor_LBUserDetail(const CloudMap& document, std::string documentId) {
    ReadFields(*this, Fields, document, "User Error::: ");
    // Its team is read with the blanks around it trimmed, as the cloud reads it: every test of a player's team goes by
    // the same id as the cloud's.
    TeamID = std::string(Trim(TeamID));
    // Set after the read, which fills `ID` from the document's own field: the id that the document
    // is filed under wins, even an empty one.
    ID = std::move(documentId);
}

CloudMap Qor_LBUserDetail::ToDictionary() const {
    return WriteFields(*this, Fields);
}

void Qor_LBUserDetail::DeleteEventData() {
    // Gathers the absence bits of the texts that survive the reset. `taskCompleted` survives too,
    // but is a number and has no such bit.
    AbsentTexts kept = 0;
    for (const auto member :
        {&User::ID, &User::DisplayName, &User::EmailId, &User::Country, &User::LoggedInDeviceID, &User::UserJoinDate})
        kept |= AbsenceOf(Fields, member);
    // Everything goes back to its default here, so a new field is forgotten unless it is copied
    // back below.
    const User old = std::exchange(*this, {});
    // The bits of the cleared texts are dropped, so they no longer count as absent; a kept text
    // that the document lacked still does.
    absentTexts = old.absentTexts & kept;
    ID = old.ID;
    DisplayName = old.DisplayName;
    EmailId = old.EmailId;
    Country = old.Country;
    taskCompleted = old.taskCompleted;
    LoggedInDeviceID = old.LoggedInDeviceID;
    UserJoinDate = old.UserJoinDate;
}

std::string Qor_LBUserDetail::ToString() const {
    if (!absentTexts) return ToJson(*this);
    // The texts keep their names in the document.
    Json text = Json::parse(ToJson(*this));
    // An absent text is shown as null, to tell it from one stored empty: without a bio in the
    // document, "UserBio" reads null and not "".
    for (size_t at = 0; at < std::size(Fields); ++at) {
        if (IsAbsentText(*this, Fields, at)) text[Fields[at].key] = nullptr;
    }
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw on a name
    // that holds them.
    return text.dump(-1, ' ', false, Json::error_handler_t::replace);
}

DateTime DateOfTicks(int64_t ticks) {
    // Both ends are excluded: 0, a negative number and anything from the first day of 9999 on give
    // the empty date.
    return ticks > 0 && ticks < DateTime::From(9999, 1, 1).ticks ? DateTime{ticks} : DateTime();
}

std::string RandomUserName(std::string_view prefix) {
    return fmt::format("{}{}", prefix, Random().Range(100, 999));
}

}  // namespace dm
