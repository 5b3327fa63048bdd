#pragma once

#include <optional>
#include <string>

#include "services/cloud/cloud_references.hpp"

/// Where the shared data lives in the cloud. A place is none until the cloud services have started, and for an id that
/// is empty or holds a "/": many ids are read from other players' documents.
namespace dm::Qor_FirebaseDocumentPaths {

using Document = std::optional<CloudDocument>;
using Collection = std::optional<CloudCollection>;

constexpr auto TestTime = "TestTime", TimeStore = "TimeStore";
/// The avatar number that stands for the account's own picture.
constexpr int AvtarPicFromFacebook = 0;

Collection GetLBDataPath();
Document GetLBUserData(const std::string& userID);
Document GetLBLifeUserData(const std::string& userID);
Document GetSavaUserDataDetails(const std::string& userId);

Collection GetLBTeamPath();
Document GetLBTeamData(const std::string& teamID);

Collection GetLBTeamChatPath();
Document GetLBTeamChatHistoryRoot(const std::string& teamID);
/// One document for each sender.
Collection GetLBTeamChatHistory(const std::string& teamID);
Document GetChatUserDoc(const std::string& teamID, const std::string& userID);

Collection GetGlobalChatCollection();
Document GetGlobalChatUserDoc(const std::string& chatUserID);
Collection GetInboxCollection();
Document GetInboxDocument(const std::string& messageID);
Document GetSpinJackpotUserRoot();

// Reserved.

Collection GetLeveMoveCollection();
Collection GetLBStartTournamentPath();
Collection GetLBStartTournamentUsers(int collectionNumber);
Collection GetStartTournamentAllUsers();
Document GetStartTournamentUser(const std::string& userId);
Document GetStartTournamentUser(const std::string& userId, int number);
Document GetMapBundleDataPath();
Document GetTesterMapBundleDataPath();
Document GetLevelBundleDataPath();
Document GetTesterLevelBundleDataPath();

}  // namespace dm::Qor_FirebaseDocumentPaths
