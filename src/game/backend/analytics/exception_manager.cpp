/*
 * Turns a logged error or exception into one text with the player's name, device culture and stack
 * trace, keeps it in errorString and hands it to the analytics manager. Other log types and staff
 * users are dropped before anything is built.
 */
#include "game/backend/analytics/exception_manager.hpp"

#include "base/format.hpp"
#include "game/backend/analytics/game_analytics_manager.hpp"
#include "game/core/check_staff.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "services/device/device.hpp"

namespace dm {
namespace {

/// The name is the signed-in player's record's, which is empty before the record loads.
std::string GetUserInfo() {
    return "User : " + Qor_CurrentUser::User()->DisplayName + " ::";
}

}  // namespace

void Qor_ExceptionManager::Awake() {
    if (instance) return DestroyComponent();
    instance = this;
}

void Qor_ExceptionManager::LogCaughtException(const std::string& logText, const std::string& stackTrace, LogType type) {
    if ((type != LogType::Error && type != LogType::Exception) || CheckStaff_STORE::IsUserFromPelloriSoft()) return;
    const char* pattern = type == LogType::Exception ? "Device Culture : {0} :: Exception : {1} \n StackTrace {2}"
                                                     : "Device Culture : {0} :: Error :{1} \n StackTrace {2}";
    // Stored before the manager is looked up, so the text is there even without one. The name is
    // joined outside the pattern, so braces in it are not read as placeholders.
    errorString = GetUserInfo() + Format(pattern, Device::Get().CultureName(), logText, stackTrace);
    if (const auto manager = Qor_GameAnalyticsManager::Instance)
        manager->CrashnlyticException(std::runtime_error(errorString));
}

}  // namespace dm
