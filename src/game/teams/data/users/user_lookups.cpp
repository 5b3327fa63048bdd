/*
 * Answers questions about levels, friends and pictures from records already loaded. The search for
 * nearby players walks the loaded users in ever wider level windows, and the picture lookup tries
 * the current user, then the loaded users, then the link stored on the device.
 */
#include "game/teams/data/users/user_lookups.hpp"

#include "base/random.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/hooks.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"

namespace dm::Qor_HelperFunctions {

bool IsFriendWithUser(const std::string& userID) {
    return online_hooks::isFriend && online_hooks::isFriend(userID);
}

bool IsNearer(int CurrentLevel, int OpponentLevel, int Range) {
    // Widening to 64 bits before the subtraction keeps two far-apart ints from overflowing. The
    // range is exclusive: with 100, levels 150 and 249 are near, 150 and 250 are not.
    return CurrentLevel == OpponentLevel || std::abs(int64_t{CurrentLevel} - OpponentLevel) < Range;
}

std::vector<std::string> GetNearerUsers(int reachLevel, int MaxUsers, const std::vector<std::string>& joinedUsers) {
    constexpr int WindowStep = 100, WidestWindow = 6900;
    std::vector<std::string> found;
    if (!Qor_APIHandler::IsLoadedUsersAndTeams()) return found;

    std::unordered_set<std::string> taken(joinedUsers.begin(), joinedUsers.end());
    // The empty id and the player's own are then rejected by the same test as duplicates.
    taken.insert({"", Qor_CurrentUser::User()->ID});
    for (int window = WindowStep; window <= WidestWindow; window += WindowStep) {
        for (const auto& [id, user] : Qor_AllUsers::Users) {
            if (std::ssize(found) >= MaxUsers) break;
            // The level test comes first, so an id outside this window stays untaken and can still
            // match in a wider one. A friend inside it is marked as taken, and so is asked about
            // only once.
            if (IsNearer(reachLevel, user->reachLevel, window) && taken.insert(id).second && !IsFriendWithUser(id))
                found.push_back(id);
        }
    }
    Random().Shuffle(found);
    return found;
}

TeamList SortingAccordingToReachLevel(TeamList unSortedlist) {
    std::ranges::stable_sort(unSortedlist, std::greater(), &Qor_TeamDetail::TeamScore);
    return unSortedlist;
}

// A sprite of pixels is as many canvas units as it has pixels, and a world unit is 100 of those.
Sprite GetSpriteFromTexcture(Bitmap texture) {
    if (texture.width <= 0 || texture.height <= 0) return {};
    return Sprite(std::move(texture));
}

}  // namespace dm::Qor_HelperFunctions

namespace dm::Qor_ProfilePictureLinkProvider {

std::string GetProfilePictureLink(const std::string& userID) {
    if (userID.empty()) return {};
    UserRecord user = Qor_CurrentUser::User();
    // Until the users are loaded, another player's record counts as unknown.
    if (user->ID != userID) user = Qor_AllUsers::isUsersLoaded ? Qor_AllUsers::GetUserDetail(userID) : nullptr;
    if (user) return user->AvtarPic == Qor_FirebaseDocumentPaths::AvtarPicFromFacebook ? user->ProfilePicURL : "";
    if (userID != Qor_CurrentUser::StoredId() || !Qor_GameUtilities::IsLoggedIn()) return {};
    return SPrefs::GetString(Qor_DBKeys::GoogleProfileUrl);
}

}  // namespace dm::Qor_ProfilePictureLinkProvider
