/*
 * Builds the cloud path of each shared document and collection. A path starts at `Root` and grows
 * with `/`, which turns a collection into a document and a document into a collection, so the
 * steps must alternate. None passes through every further step, which is why the functions below
 * need no checks of their own: a caller tests the finished path once.
 */
#include "game/teams/data/document_paths.hpp"

#include "base/strings.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/debug_file.hpp"

namespace dm::Qor_FirebaseDocumentPaths {
namespace {

constexpr auto FBLeaderBoard = "FBLeaderBoard", LeaderBoard = "LeaderBoard";
constexpr auto AllLBStartTournamentUsers = "AllLBStartTournamentUsers", Users = "Users", BundleRoot = "AssetBundle";

Collection Root(const char* name) {
    if (!Qor_FirebaseInit::IsFirebaseInitDone()) return std::nullopt;
    return CloudCollection(CloudPath{name});
}

// The one place where ids are checked. A "/" separates the steps of a path, so an id holding one
// could lead to a different place than a document of `parent`.
Document operator/(const Collection& parent, const std::string& id) {
    if (!parent || id.empty() || Contains(id, "/")) return std::nullopt;
    return parent->Document(id);
}

Collection operator/(const Document& parent, const std::string& name) {
    if (!parent) return std::nullopt;
    return parent->Collection(name);
}

Document GetLBLeaderBoardDocument() {
    return Root(FBLeaderBoard) / LeaderBoard;
}

// The spelling is part of the stored path: `League(3)` gives "StartLeaqueID_3", and a corrected
// name would point to other data.
std::string League(int number) {
    return "StartLeaqueID_" + std::to_string(number);
}

}  // namespace

Collection GetLBDataPath() {
    return GetLBLeaderBoardDocument() / "LBData";
}
Document GetLBUserData(const std::string& userID) {
    // Adds a log line for an empty id; the result is none either way. An id with a "/" gives none
    // without this message.
    if (userID.empty())
        Qor_DebugFile::DebugErrorMsg("[FirebaseDocumentPaths] Cannot build path for chat/user: userID=''");
    return GetLBDataPath() / userID;
}
Document GetLBLifeUserData(const std::string& userID) {
    return GetLBLeaderBoardDocument() / "LBLivesData" / userID;
}
Document GetSavaUserDataDetails(const std::string& userId) {
    return Root("SaveUserDataRoot") / "SaveData" / "AllUsers" / userId;
}

Collection GetLBTeamPath() {
    return GetLBLeaderBoardDocument() / "LBTeam";
}
Document GetLBTeamData(const std::string& teamID) {
    return GetLBTeamPath() / teamID;
}

Collection GetLBTeamChatPath() {
    return GetLBLeaderBoardDocument() / "LBChat";
}
Document GetLBTeamChatHistoryRoot(const std::string& teamID) {
    return GetLBTeamChatPath() / teamID;
}
Collection GetLBTeamChatHistory(const std::string& teamID) {
    return GetLBTeamChatHistoryRoot(teamID) / "Messages";
}
// For team "7" and user "42" the path is FBLeaderBoard/LeaderBoard/LBChat/7/Messages/42.
Document GetChatUserDoc(const std::string& teamID, const std::string& userID) {
    return GetLBTeamChatHistory(teamID) / userID;
}

Collection GetGlobalChatCollection() {
    return Root("GlobalChatDataBase") / "GlobalChatDocumentData" / "GlobalChatMessagesData";
}
Document GetGlobalChatUserDoc(const std::string& chatUserID) {
    return GetGlobalChatCollection() / chatUserID;
}
Collection GetInboxCollection() {
    return GetLBLeaderBoardDocument() / "Inbox";
}
Document GetInboxDocument(const std::string& messageID) {
    return GetInboxCollection() / messageID;
}
Document GetSpinJackpotUserRoot() {
    return Root(FBLeaderBoard) / "SpinRootData";
}

Collection GetLeveMoveCollection() {
    return GetLBLeaderBoardDocument() / "MoveList";
}
Collection GetLBStartTournamentPath() {
    return GetLBLeaderBoardDocument() / "LBStartTournament";
}
Collection GetLBStartTournamentUsers(int collectionNumber) {
    return GetLBStartTournamentPath() / League(collectionNumber) / Users;
}
Collection GetStartTournamentAllUsers() {
    return GetLBStartTournamentPath() / AllLBStartTournamentUsers / Users;
}
Document GetStartTournamentUser(const std::string& userId) {
    return GetStartTournamentAllUsers() / userId;
}
// Here the league's name is a collection below `AllLBStartTournamentUsers`, whereas in
// `GetLBStartTournamentUsers` it is a document that holds a `Users` collection.
Document GetStartTournamentUser(const std::string& userId, int number) {
    return GetLBStartTournamentPath() / AllLBStartTournamentUsers / League(number) / userId;
}
Document GetMapBundleDataPath() {
    return Root(BundleRoot) / "MapBundle";
}
Document GetTesterMapBundleDataPath() {
    return Root(BundleRoot) / "TesterMapBundle";
}
Document GetLevelBundleDataPath() {
    return Root(BundleRoot) / "LevelBundle";
}
Document GetTesterLevelBundleDataPath() {
    return Root(BundleRoot) / "TesterLevelBundle";
}

}  // namespace dm::Qor_FirebaseDocumentPaths
