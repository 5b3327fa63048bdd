/*
 * Shows the playmate popups, the private chat and the team invitations with a made-up cloud behind
 * them. AmongPlaymates does the groundwork: it signs Anna in among twelve players, then creates
 * friendships and requests through the friends manager, as the game itself would. LeadingATeam and
 * Written build on it, adding a team or a conversation. Most lists are declared as ListScreens, so
 * a full and an empty setup share one opener. The calls to Run between steps give the cloud and
 * the popups frames in which to catch up.
 */
#include "driver/screens.hpp"
#include "game/core/game_utilities.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/playmates/friend_request_popup.hpp"
#include "game/social/playmates/playmate_chat_popup.hpp"
#include "game/social/playmates/playmates_popup.hpp"
#include "game/social/playmates/request_notification.hpp"
#include "game/social/playmates/teammate_invite.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/records/chat_message.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/ui/community/community_tabs.hpp"
#include "game/teams/ui/team_popup/team_popup.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"
#include "screens/online.hpp"

namespace dm::driver {
namespace {

// Looked up on each call instead of being kept, so no reference is left over from an earlier
// scene.
Qor_GameFriendsManager& Friends() {
    return Find<Qor_GameFriendsManager>();
}

/// Anna among twelve players, of whom the first `friends` are her playmates and the next `requests` have asked to be.
void AmongPlaymates(int friends, int requests, const CloudMap& fields = {}) {
    // `friends + requests` must not exceed 12, as both loops index this list. With 4 and 2, p1 to
    // p4 become playmates, p5 and p6 send requests, and the other six have no tie to Anna.
    std::vector<online::Player> players = online::MadeUp(12, fields);
    // The first three players get different details, so that their entries do not look alike.
    // emplace leaves a value that came in through `fields`.
    players[0].fields.emplace(Qor_LBUserDetail::Gender_Path, "Female");
    players[1].fields.emplace(Qor_LBUserDetail::Gender_Path, "Male");
    players[1].fields.emplace(Qor_LBUserDetail::IsVIP_Path, true);
    players[2].fields.emplace(Qor_LBUserDetail::UserBio_Path, "Bakes at dawn");
    online::SignInAmong(players, {.id = "me", .name = "Anna", .level = 40, .fields = fields});
    // The manager must have finished its own loading before friendships are added to it.
    online::RunUntil([] { return Friends().isInitialized; });
    for (int i = 0; i < friends; ++i) {
        Friends().AddNewGameFriend(players[i].id);
        // A pause after each one lets it be handled before the next arrives.
        Run(0.3f);
    }
    for (int i = friends; i < friends + requests; ++i) {
        Friends().SendFriendRequest(GameFriendRequest(players[i].id, "me"));
        Run(0.3f);
    }
    // Gives the last request time to pop up; hiding the notice any sooner could miss it.
    Run(1);
    // Each has popped up as it came; the screens below are of the lists.
    Find<Qor_PlaymateFriendsNotificationPopUp>().OnHidePopUp();
    Run(0.5f);
}

void OpenPlaymates() {
    Find<Qor_GamePlayMatesPopupController>().OnShowPopUp();
    Run(1);
}

const online::ListScreens playmates("playmates", Scene::Home,
    {.full = [] { AmongPlaymates(4, 2); }, .empty = [] { AmongPlaymates(0, 0); }}, OpenPlaymates);

void OpenFinder() {
    Find<Qor_FriendsRequestPopupController>().OpenPopup();
    Run(1);
}

// The empty case signs Anna in with nobody else in the cloud. AmongPlaymates(0, 0) would not do
// here, since its twelve strangers could still be found.
const online::ListScreens finder("playmates_find", Scene::Home,
    {.full = [] { AmongPlaymates(2, 2); }, .empty = [] { online::SignInAmong({}); }}, OpenFinder);

const Screen searched("playmates_find_searched", Scene::Home, [] {
    AmongPlaymates(0, 0);
    OpenFinder();
    // The search goes in once the popup has had its second to open, and the result gets another.
    Find<Qor_FriendsRequestPopupController>().FindClick("zzz");
    Run(1);
});

/// Anna leads a team, which two of her four playmates are not in.
void LeadingATeam() {
    // "bakers" ties the records together: the team document is stored under it, and the three
    // members' records point to it. The member count, the id list and the loop below must agree on
    // me, p1 and p2, which leaves p3 and p4 to invite.
    const CloudMap team{{Qor_LBUserDetail::TeamID_Path, "bakers"}};
    AmongPlaymates(4, 0);
    Qor_FirebaseDocumentPaths::GetLBTeamData("bakers")->Set({{Qor_TeamDetail::TeamID_Path, "bakers"},
        {Qor_TeamDetail::TeamName_Path, "Midnight Bakers"}, {Qor_TeamDetail::TeamDESC_Path, "Bakes till dawn"},
        {Qor_TeamDetail::TeamIcon_Path, 3}, {Qor_TeamDetail::TeamType_Path, "Public"},
        {Qor_TeamDetail::RequiredLevel_Path, 10}, {Qor_TeamDetail::Leader_Path, "me"}, {Qor_TeamDetail::Member_Path, 3},
        {Qor_TeamDetail::TeamUserIDs_Path, "me,p1,p2,"}});
    // Merge adds the team id and leaves the other fields of each record, where Set is used for the
    // whole team.
    for (const char* id : {"me", "p1", "p2"}) Qor_FirebaseDocumentPaths::GetLBUserData(id)->Merge(team);
    Run(1);
}

const online::ListScreens invite(
    "playmates_invite", Scene::Home, {.full = LeadingATeam, .empty = [] { AmongPlaymates(0, 0); }}, [] {
        Find<Qor_FriendsInviteToTeamPopUpController>().OpenPopup();
        Run(1);
    });

const Screen teammates("team_invite_panel", Scene::Home, [] {
    LeadingATeam();
    Qor_TabsHandler::instance->OpenTab(static_cast<int>(HomeTab::Community));
    Run(2);
    // The community tab gets two seconds to build before its side tab is chosen, and the team
    // popup is looked up after that.
    Qor_CommunityTabController::instance->SideTabClick(CommunityTab::MyTeam);
    Run(1);
    Find<Qor_TeamPopup>().OnButtonClick_AddTeammate();
    Run(1);
});

const online::ListScreens adding(
    "playmates_add", Scene::Home, {.full = [] { AmongPlaymates(2, 1); }, .empty = [] { online::SignInAmong({}); }}, [] {
        Find<Qor_GamePlayMatesPopupController>().OpenTab(1);
        Run(1);
    });

// Signs out only after the friendships are made, since making them needs a signed-in player.
const Screen addingSignedOut("playmates_add_signed_out", Scene::Home, [] {
    AmongPlaymates(2, 0);
    Qor_GameUtilities::SetLogout();
    Find<Qor_GamePlayMatesPopupController>().OpenTab(1);
    Run(1);
});

/// Her team's members, two of them her playmates.
const online::ListScreens team(
    "playmates_team", Scene::Home, {.full = LeadingATeam, .empty = [] { AmongPlaymates(2, 0); }}, [] {
        // In the empty case Anna has two playmates but no team.
        Find<Qor_GamePlayMatesPopupController>().OpenTab(2);
        Run(1);
    });

/// Anna's first playmate, who has written twice and sent a sticker.
void Written() {
    AmongPlaymates(1, 0);
    const GameFriendshipData* friendship = Friends().GetGameFriendshipDataWithUser("p1");
    // Ends with a clear message if the setup failed, instead of reading through a null pointer
    // below.
    if (!friendship) throw std::runtime_error("No friendship came about");
    // Copied out, so the loop does not rely on the pointer while new messages change the data.
    const std::string id = friendship->friendshipUniqueID;
    // For the sticker, the text holds a number in place of words.
    for (const auto& [type, text] :
        std::vector<std::pair<MessageType, std::string>>{{MessageType::ChatType, "Hi Anna! Thanks for adding me."},
            {MessageType::EmojiType, "3"}, {MessageType::ChatType, "Shall we play the bakery level together?"}}) {
        Friends().SendChatToGameFriend(GameFriendChatData("p1", static_cast<int>(type), text), id);
        // Slightly over a second apart, so the messages keep their order even where times are held
        // in whole seconds.
        Run(1.1f);
    }
}

/// Her private chat with that playmate.
const online::ListScreens chat(
    "playmate_chat", Scene::Home, {.full = Written, .empty = [] { AmongPlaymates(1, 0); }}, [] {
        // Looked up afresh, because the setup action has no way to hand its result to the opener.
        const GameFriendshipData* friendship = Friends().GetGameFriendshipDataWithUser("p1");
        if (!friendship) throw std::runtime_error("No friendship came about");
        Find<Qor_GameFriendChatPopUpController>().OnOpenPopUp(*friendship);
        Run(1);
    });

/// A request that arrives while Anna plays.
const Screen notice("playmate_request_notice", Scene::Home, [] {
    // AmongPlaymates ends by hiding the notice, so the request has to be sent after it to be seen.
    AmongPlaymates(1, 0);
    Friends().SendFriendRequest(GameFriendRequest("p5", "me"));
    Run(1);
});

}  // namespace
}  // namespace dm::driver
