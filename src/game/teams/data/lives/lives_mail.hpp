#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/task.hpp"
#include "game/teams/data/cloud_access.hpp"

/// Whoever answers a request for hearts leaves a mail in the asker's lives document: "<Unix second>" = "<id>:<name>".
/// No task fails: the result says whether the thing was done.
namespace dm::Qor_LifeReqSendGetFunctionality {

/// Both players must be cached. A `time` of 0 is now; if that second is taken, the mail gets the next free one.
Task<bool> AddLifeRequest(const std::string& userId, const std::string& helpUserId, int64_t time = 0);
/// The mail that AddLifeRequest sends, for a commit that holds more; none where it would send nothing.
std::optional<online::TimedEntry> LifeMail(const std::string& userId, const std::string& helpUserId, int64_t time);

Task<bool> RemoveLifeRequest(const std::string& userId, int64_t time);
/// The oldest first.
Task<bool> RemoveLifeRequests(const std::string& userId, int maxRemoveLives);
Task<bool> RemoveGivenLifeRequest(const std::string& userId, std::vector<int64_t> times);
Task<bool> DeleteLifeRequestOf(std::string userId);
/// The mails in the player's lives document when it was last heard.
int GetLivesDocDataCount();

}  // namespace dm::Qor_LifeReqSendGetFunctionality

namespace dm::Qor_LifeDocListener {

/// Pays the player once for each mail, and then takes it out of the document. Safe to call again.
void ListenLivesMails(const std::string& userId);
/// Hears the document no more, as its player has gone.
void StopListening();
inline bool IsMailsLoaded = false;

/// A teammate's help reaches the player both as a lives mail and as an answer in the team's chat, at about the same
/// second: whichever comes first pays, and the other finds it paid. Each payment stands for one help: a second mail of
/// the same helper and second is paid again. Kept on the device, for the signed-in player.
enum class HelpRoad { Mail, Answer };
/// Whether the help that came by `road` was paid by the other road.
bool IsHelpPaid(const std::string& helperId, int64_t time, HelpRoad road);
/// Claims the help's arrival in the player's record, where the player's other games claim theirs, and pays the
/// community reward in the frame that hears this device's claim paid the help: not where the other road did, on any of
/// the player's games, nor where another game claimed this arrival first. Keeps in that frame which it was.
void PayHelp(const std::string& helperId, int64_t time, HelpRoad road, bool showToast);

}  // namespace dm::Qor_LifeDocListener
