/*
 * Shows profiles, visitor lists, the user card and the edit popups over one small made-up cloud.
 * Each screen calls Visited first, which stores a team and five players and signs Anna in, and
 * then opens its popup. Another player's profile is opened through the popup manager, while Anna's
 * own goes through the hook that the game uses. The waits at the end let the popups finish
 * opening.
 */
#include "driver/screens.hpp"
#include "game/social/profile/about_user_card.hpp"
#include "game/social/profile/edit_profile.hpp"
#include "game/social/profile/profile_panel.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "screens/online.hpp"

namespace dm::driver {
namespace {

using User = Qor_LBUserDetail;

// The team's document and Bea's record both use this id; they are linked by nothing else.
constexpr auto TeamId = "7788990";

/// Anna among four players, in a team with Bea, whom three of them have visited.
void Visited() {
    // Stored before the sign-in, so the team is there when the users load. The count of 1 matches
    // the single id in the member list, p1.
    Qor_FirebaseDocumentPaths::GetLBTeamData(TeamId)->Set(
        {{Qor_TeamDetail::TeamID_Path, TeamId}, {Qor_TeamDetail::TeamName_Path, "Spice Route"},
            {Qor_TeamDetail::TeamDESC_Path, "Hot pans, cool heads"}, {Qor_TeamDetail::Leader_Path, "p1"},
            {Qor_TeamDetail::Member_Path, 1}, {Qor_TeamDetail::TeamIcon_Path, 4}, {Qor_TeamDetail::TeamScore_Path, 48},
            {Qor_TeamDetail::TeamType_Path, "Public"}, {Qor_TeamDetail::TeamUserIDs_Path, "p1"}});
    std::vector<online::Player> players = online::MadeUp(4);
    players[0].name = "Bea";
    // Replaces the whole map, including the picture and frame that MadeUp chose. The country stays
    // Spain, because SignInAmong fills one in only where it is missing.
    players[0].fields = {{User::TeamID_Path, TeamId}, {User::Gender_Path, "Female"}, {User::UserZodiacSign_Path, 5},
        {User::WinStreak_Path, 7}, {User::Help_Path, 31}, {User::Request_Path, 12}, {User::AreaCompleted_Path, 3},
        {User::UserJoinDate_Path, "04/2025"}, {User::Country_Path, "Spain"}, {User::ViewedUsers_Path, "p2,p3"}};
    // Anna's own record is in the cloud already, as after an earlier visit.
    players.push_back({.id = "me",
        .name = "Anna",
        .level = 23,
        .fields = {{User::ViewedUsers_Path, "p1,p2,p3"}, {User::Help_Path, 9}, {User::Request_Path, 4}}});
    // The default player has the id "me", the same as the last record, so Anna finds her own
    // earlier data.
    online::SignInAmong(players);
}

void OpenProfileOf(const std::string& id) {
    // The record comes from the users already loaded, so Visited must have run with this id among
    // its players.
    const UserRecord user = Qor_AllUsers::GetUserDetail(id);
    Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::Qor_AboutUserPopup, false);
    // The event is raised once the popup is open, so that the popup is there to receive it. The
    // lambda keeps its own copy of `user`, as it may run after this function returns.
    Qor_PopupManager::THIS->WhenOpen(
        SelectPopup::Qor_AboutUserPopup, [user] { Qor_ProfilePictureController::profileOpened(user); });
    Run(1.5f);
}

void OpenOwnProfile() {
    ui_hooks::ownProfileWanted();
    // The hook does not say when the popup appears, so this waits for it before allowing time for
    // the opening.
    online::RunUntil([] { return Qor_PopupManager::THIS->CheckIsPopupOn(SelectPopup::Qor_AboutUserPopup); });
    Run(1.5f);
}

const Screen own("profile_own", Scene::Home, [] {
    Visited();
    OpenOwnProfile();
});

const Screen visitors("profile_visitors", Scene::Home, [] {
    Visited();
    OpenOwnProfile();
    Qor_ProfilePanelController::THIS->ViewsClick();
    Run(0.5f);
});

const Screen other("profile_other", Scene::Home, [] {
    Visited();
    OpenProfileOf("p1");
});

const Screen card("profile_card", Scene::Home, [] {
    Visited();
    OpenAboutUser(Qor_AllUsers::GetUserDetail("p1"));
    Run(1.5f);
});

// p2 keeps the fields from MadeUp, which hold no team id, whereas p1 belongs to Spice Route.
const Screen cardWithoutTeam("profile_card_no_team", Scene::Home, [] {
    Visited();
    OpenAboutUser(Qor_AllUsers::GetUserDetail("p2"));
    Run(1.5f);
});

const Screen edit("profile_edit", Scene::Home, [] {
    Visited();
    Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::Qor_EditProfilePopup, false);
    Run(2.5f);
});

const Screen frames("profile_frames", Scene::Home, [] {
    Visited();
    Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::Qor_EditProfilePopup, false);
    Run(2.5f);
    // The frames are a part of the edit popup, so the click comes after its 2.5 seconds of
    // opening.
    Qor_EditProfilePopup::THIS->FrameBtnClick();
    Run(0.5f);
});

const Screen logout("profile_logout", Scene::Home, [] {
    Visited();
    Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::Qor_ExitPopup, false);
    Run(1.5f);
});

}  // namespace
}  // namespace dm::driver
