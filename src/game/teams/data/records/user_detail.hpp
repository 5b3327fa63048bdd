#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "services/cloud/cloud_value.hpp"

namespace dm {

/// A player's record in the cloud.
struct Qor_LBUserDetail {
    /// The most levels that the cloud keeps in a player's record: the game's last level.
    static constexpr int MostLevelsKept = 200;

    std::string ID;
    std::string DisplayName;
    std::string EmailId;
    std::string Country = "India";
    int reachLevel = 0;
    int taskCompleted = 0;
    int winStreak = 0;
    int areaCompleted = 0;
    /// Ticks of the midnight that began the day, and of the one that began the week on Monday.
    int64_t DailyLeaderBoardDate = 0;
    int DailyLeaderBoardScore = 0;
    int64_t WeeklyLeaderBoardDate = 0;
    int WeeklyLeaderBoardScore = 0;
    /// Empty without a team.
    std::string TeamID;
    int AvtarPic = 0;
    int AvtarFrame = 0;
    /// Hearts given, and hearts received.
    int Help = 0;
    int Request = 0;
    bool IsActive = true;
    /// Each team event's score goes with the ticks of the start of the event that it was made in.
    int TeamTournamentScore = 0;
    int64_t TeamTournamentScoreUpdatedDate = 0;
    int TeamTreasureScore = 0;
    int64_t TeamTreasureScoreUpdateDate = 0;
    std::string ZivevozorEdoruPrefsDataString;
    bool IsPurchasedCookPass = false;
    std::string StarLeagueID;
    std::string LoggedInDeviceID;
    std::string Gender;
    std::string ProfilePicURL;
    std::string TeamQuestPrefsDataString;
    /// The team treasure's boxes that the player took in its latest rounds, as JSON; empty for none. Only the
    /// treasure's own claims write it; the whole record goes up without it.
    std::string TeamTreasureClaims;
    /// The team quest's rewards that the player claimed in its latest rounds, as JSON, each with the token of the
    /// device that claimed it; written only by a claim, and left out of the whole record's update.
    std::string TeamQuestClaims;
    /// The Squad League's shares that the player claimed, as JSON, each by its league's start and the token of the
    /// device that claimed it; written only by a claim, and left out of the whole record's update.
    std::string SquadLeagueClaims;
    bool IsVIP = false;
    bool IsNoADPurchase = false;
    /// Of the last upload, in Unix seconds.
    int64_t LastUpdateTime = 0;
    std::string UserJoinDate;
    int UserZodiacSign = 0;
    std::string UserBio;
    /// Ids, joined by ",".
    std::string ViewedUsers;
    bool isPurchasedCoinPass = false;
    int seasonPassProfileBadgeID = 0;
    /// Ticks of the last request for hearts in each kind of chat.
    int64_t GlobalLifetime = 0;
    int64_t TeamLifeTime = 0;
    int64_t PlaymateLifetime = 0;
    /// The texts that its document lacked, one bit each: they go back to it absent until they are given a value.
    uint64_t absentTexts = 0;

    DM_RECORD(ID, DisplayName, EmailId, Country, reachLevel, taskCompleted, winStreak, areaCompleted,
        DailyLeaderBoardDate, DailyLeaderBoardScore, WeeklyLeaderBoardDate, WeeklyLeaderBoardScore, TeamID, AvtarPic,
        AvtarFrame, Help, Request, IsActive, TeamTournamentScore, TeamTournamentScoreUpdatedDate, TeamTreasureScore,
        TeamTreasureScoreUpdateDate, ZivevozorEdoruPrefsDataString, IsPurchasedCookPass, StarLeagueID, LoggedInDeviceID,
        Gender, ProfilePicURL, TeamQuestPrefsDataString, IsVIP, IsNoADPurchase, LastUpdateTime, UserJoinDate,
        UserZodiacSign, UserBio, ViewedUsers, isPurchasedCoinPass, seasonPassProfileBadgeID, GlobalLifetime,
        TeamLifeTime, PlaymateLifetime, TeamTreasureClaims, TeamQuestClaims, SquadLeagueClaims);

    Qor_LBUserDetail() = default;
    /// A field that is absent or unreadable is empty, 0 or false, whatever its default.
    Qor_LBUserDetail(const CloudMap& document, std::string documentId);

    CloudMap ToDictionary() const;
    /// Forgets progress, team, events, purchases and profile; keeps who the player is.
    void DeleteEventData();
    std::string ToString() const;

    // The document's keys. Other devices depend on these spellings.

    static constexpr auto ID_Path = "ID";
    static constexpr auto DisplayName_Path = "DisplayName";
    static constexpr auto EmailId_Path = "EmailId";
    static constexpr auto Country_Path = "Country";
    static constexpr auto ReachLevel_Path = "ReachLevel";
    static constexpr auto TaskCompleted_Path = "TaskCompleted";
    static constexpr auto WinStreak_Path = "WinStreak";
    static constexpr auto AreaCompleted_Path = "AreaCompleted";
    static constexpr auto DailyLeaderBoardDate_Path = "DailyLeaderBoardDate";
    static constexpr auto DailyLeaderBoardScore_Path = "DailyLeaderBoardScore";
    static constexpr auto WeeklyLeaderBoardDate_Path = "WeeklyLeaderBoardDate";
    static constexpr auto WeeklyLeaderBoardScore_Path = "WeeklyLeaderBoardScore";
    static constexpr auto TeamID_Path = "TeamID";
    static constexpr auto AvtarPic_Path = "AvtarPic";
    static constexpr auto AvtarFrame_Path = "AvtarFrame";
    static constexpr auto Help_Path = "Help";
    static constexpr auto Request_Path = "Request";
    static constexpr auto IsActive_Path = "IsActive";
    static constexpr auto TeamTournamentScrore_Path = "TrmScore";
    static constexpr auto TeamTournamentScoreUpdatedDate_Path = "LastTrmScoreUpdatedDate";
    static constexpr auto TeamTreasureScore_Path = "TeamTrmScore";
    static constexpr auto TeamTreasureScoreUpdateDate_Path = "LastTeamTrmScoreUpdateDate";
    static constexpr auto ZivevozorEdoruPrefsDataString_Path = "ZivevozorEdoruPrefsDataString";
    static constexpr auto IsPurchasedCookPass_Path = "IsPurchasedCookPass";
    static constexpr auto StarLeagueID_Path = "StarLeagueID";
    static constexpr auto LoggedInDeviceID_Path = "LoggedInDeviceID";
    static constexpr auto Gender_Path = "Gender";
    static constexpr auto ProfilePicURL_Path = "ProfilePicURL";
    static constexpr auto TeamQuestPrefsDataString_Path = "TeamQuestPrefsDataString";
    static constexpr auto IsVIP_Path = "IsVIP";
    static constexpr auto IsNoADPurchase_Path = "IsNoADPurchase";
    static constexpr auto LastUpdateTime_Path = "LastUpdateTime";
    static constexpr auto UserJoinDate_Path = "UserJoinDate";
    static constexpr auto UserZodiacSign_Path = "UserZodiacSign";
    static constexpr auto UserBio_Path = "UserBio";
    static constexpr auto ViewedUsers_Path = "ViewedUsers";
    /// The most bytes of the visitors' text, which the cloud takes from a visitor.
    static constexpr size_t MostViewedUsersBytes = 4096;
    static constexpr auto isPurchasedCoinPass_Path = "isPurchasedCoinPass";
    static constexpr auto profileBadgeID_Path = "profileBadgeID";
    static constexpr auto GlobalLifeTime_Path = "GlobalLifeTime";
    static constexpr auto TeamLifeTime_Path = "TeamLifeTime";
    static constexpr auto PlaymateLifeTime_Path = "PlaymateLifeTime";
    static constexpr auto TeamTreasureClaims_Path = "TeamTreasureClaims";
    static constexpr auto TeamQuestClaims_Path = "TeamQuestClaims";
    static constexpr auto SquadLeagueClaims_Path = "SquadLeagueClaims";
};

/// The cache, the current user and the screens share one object, so a change that one makes is seen by all.
using UserRecord = std::shared_ptr<Qor_LBUserDetail>;
using UserList = std::vector<UserRecord>;

/// A record's ticks as a date. Those that cannot be one give `DateTime()`, as 0 does.
DateTime DateOfTicks(int64_t ticks);

/// For a player without a name: the prefix and three digits.
std::string RandomUserName(std::string_view prefix = "User");

}  // namespace dm
