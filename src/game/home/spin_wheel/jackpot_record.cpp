/*
 * Writes and reads the single cloud document that holds the last jackpot winner. Both directions
 * give up quietly when the service is unavailable, and they share the field names, so a renamed
 * field has to change in both.
 */
#include "game/home/spin_wheel/jackpot_record.hpp"

#include "base/strings.hpp"
#include "game/core/game_utilities.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"

namespace dm::Qor_SpinWheelJackpot {

// The id is taken by value, so the coroutine's own copy lasts across its awaits.
Task<> AddSpinJackPotUser(std::string userId) {
    if (!online::IsAvailable() || !Qor_GameUtilities::IsUserIdExist() || IsBlank(userId)) co_return;
    // The profile supplies the name and pictures; when none with an ID is loaded, it is fetched
    // and kept as the current user.
    UserRecord user = Qor_CurrentUser::User();
    if (!user || user->ID.empty()) {
        user = co_await Qor_UserManager::FetchUser(userId);
        if (!user) co_return;
        Qor_CurrentUser::SetCurrentUser(user);
    }
    const auto document = online::Paths::GetSpinJackpotUserRoot();
    if (!document) co_return;
    co_await online::Outcome(
        document->Set({{"Time", Qor_GameUtilities::Now().ticks}, {"UserId", userId}, {"DisplayName", user->DisplayName},
            {"AvtarPic", user->AvtarPic}, {"AvtarFrame", user->AvtarFrame}}),
        "The jackpot winner was not saved: ");
}

Task<std::optional<Winner>> GetSpinJackPotUser() {
    if (!online::IsAvailable()) co_return std::nullopt;
    const auto record =
        co_await online::Read(online::Paths::GetSpinJackpotUserRoot(), "The jackpot winner was not read: ");
    if (!record || !record->exists) co_return std::nullopt;
    const auto field = [&](const char* name) { return FieldOf(record->fields, name); };
    // Time is rebuilt from the ticks that AddSpinJackPotUser stored.
    co_return Winner{{field("Time").ToLong()}, field("UserId").ToString(), field("DisplayName").ToString(),
        field("AvtarPic").ToInt(), field("AvtarFrame").ToInt()};
}

}  // namespace dm::Qor_SpinWheelJackpot
