/*
 * Builds chats with made-up people and messages and brings them up for the team, the whole world
 * and a pair of friends. Each opening action stores its teams and users first, then signs Marta
 * in, then opens the chat, with short runs of the game between the steps. TakeShownChat ends each
 * way in and leaves the visible list in `shown`, which AtStart scrolls afterwards. The ids in the
 * records, the team lists and the messages have to agree, since they are what ties the three
 * together.
 */
#include "driver/screens.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/prefs.hpp"
#include "game/economy/vip/vip.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/global_chat/global_chat_manager.hpp"
#include "game/social/playmates/playmate_chat_popup.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/teams/ui/chat/chat_list.hpp"
#include "game/teams/ui/community/community_tabs.hpp"
#include "game/teams/ui/community/global_tab.hpp"
#include "game/teams/ui/community/sticker_picker.hpp"
#include "game/teams/ui/community/team_chat_panel.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"
#include "game/ui/kit/live_list.hpp"
#include "screens/online.hpp"
#include "services/device/device.hpp"

namespace dm::driver {
namespace {

constexpr auto TeamId = "bakers";

// An aggregate whose last two fields may be left out: {"kofi", "Kofi", 7, 2} has both flags false,
// while Lola spells out false to reach goldenName.
struct Member {
    const char* id;
    const char* name;
    int avatar, frame;
    bool vip = false, goldenName = false;
};

constexpr Member Player{"marta", "Marta", 3, 1, true, true};
// The order counts. Structured bindings below name these kofi, yuki and lola by position, and
// OpenPlaymateChat takes the first as Kofi. A fourth entry would stop those bindings from
// compiling.
constexpr Member Teammates[] = {
    {"kofi", "Kofi", 7, 2}, {"yuki", "Yuki", 12, 4, true}, {"lola", "Lola", 20, 0, false, true}};

// Puts everyone in the bakers' team, whoever the member is; a caller that wants another team
// changes TeamID on the record it gets back, as StoreTeams does for Nico.
UserRecord Record(const Member& member) {
    auto user = std::make_shared<Qor_LBUserDetail>();
    user->ID = member.id;
    user->DisplayName = member.name;
    user->TeamID = TeamId;
    user->AvtarPic = member.avatar;
    user->AvtarFrame = member.frame;
    user->IsVIP = member.vip;
    user->IsPurchasedCookPass = member.goldenName;
    user->reachLevel = 40;
    user->LastUpdateTime = Qor_GameUtilities::Now().UnixSeconds();
    return user;
}

/// Unix seconds, `minutes` ago.
int64_t Ago(double minutes) {
    // The product is taken before the cast, so parts of a minute count: 1.5 minutes gives 90
    // seconds.
    return Qor_GameUtilities::Now().UnixSeconds() - static_cast<int64_t>(minutes * 60);
}

/// A request for lives that `helpers` have answered, the player among them if `withPlayer`.
std::string Hearts(std::vector<std::string> helpers) {
    // Each key starts with a running number, so a helper may give twice. For kofi, yuki, lola,
    // kofi the keys are 1_kofi, 2_yuki, 3_lola and 4_kofi; without the number the second kofi
    // would overwrite the first and leave three givers against a count of four.
    OrderedMap<std::string, int64_t> givers;
    for (const std::string& helper : helpers)
        givers[std::to_string(givers.size() + 1) + "_" + helper] = Qor_GameUtilities::Now().ticks;
    // An empty list is allowed and gives a count of 0 with no givers, as Kofi's request in the
    // private chat has it.
    return Qor_ChatHandler::SetHeartCountIntoStringFormat(static_cast<int>(helpers.size()), 5, givers);
}

// What `text` holds depends on the type: plain words for talk, a number for a sticker, the id of
// the one helped for a help. Lines such as joining or leaving carry none.
ChatMessage Said(const Member& who, double minutesAgo, MessageType type, std::string text = {}) {
    return {who.id, who.name, TeamId, Ago(minutesAgo), type, std::move(text)};
}

/// A private team that Marta leads, and another team that looks for members.
void StoreTeams() {
    Qor_UserManager::AddUser(Record(Player));
    for (const Member& member : Teammates) Qor_UserManager::AddUser(Record(member));
    auto team = std::make_shared<Qor_TeamDetail>();
    team->TeamID = TeamId;
    team->TeamName = "Midnight Bakers";
    team->Leader = Player.id;
    team->TeamType = NameOf(SelectTeamType::Private);
    // Has to list the ids of Player and Teammates, and Member below their number: one and three
    // make 4.
    team->TeamUserIDs = "marta,kofi,yuki,lola";
    team->Member = 4;
    team->TeamIcon = 5;
    online::StoreTeam(team);
    auto other = std::make_shared<Qor_TeamDetail>();
    other->TeamID = "crumbs";
    other->TeamName = "Crumb Club";
    other->Leader = "nico";
    other->TeamUserIDs = "nico";
    other->Member = 1;
    other->TeamIcon = 9;
    online::StoreTeam(other);
    UserRecord nico = Record({"nico", "Nico", 15, 3, false, true});
    // Record has put Nico among the bakers, so his team is replaced before the record is handed
    // over.
    nico->TeamID = "crumbs";
    Qor_UserManager::AddUser(nico);
}

/// Every kind of line in the team's chat, from Marta and from the others.
void StoreTeamChat() {
    using enum MessageType;
    const auto& [kofi, yuki, lola] = Teammates;
    StoreTeams();
    // The lines are not listed by age: Kofi's pass of 2000 minutes ago comes after stickers of
    // 147, and Lola's request to join, 5 minutes old, comes last. The time given to Said, not the
    // place in this list, tells when a line was said.
    Qor_Team_Chat_Operations::PostMessagesAsync({
        Said(Player, 3000, StartNewTeamType),
        Said(kofi, 2900, JoinedTeamType),
        Said(yuki, 2800, JoinedTeamType),
        Said(kofi, 200, PromoteType),
        Said(lola, 190, LeaveType),
        Said(Player, 180, ModifyTeamType),
        Said(kofi, 150, ChatType, "Morning, bakers! Who is up for the pastry levels tonight?"),
        Said(Player, 149, ChatType, "Count me in. I'll bring the croissants!"),
        Said(yuki, 148, EmojiType, "3"),
        Said(Player, 147, EmojiType, "12"),
        Said(kofi, 2000, CookPassType, Qor_ChatHandler::SetCookPassClaimUsersMsg(RewardTypes::Coin, 50, {"marta"})),
        Said(yuki, 120, CookPassType, Qor_ChatHandler::SetCookPassClaimUsersMsg(RewardTypes::Coin, 100, {"kofi"})),
        Said(kofi, 60, RequestingHeartType, Hearts({"yuki", "lola"})),
        Said(yuki, 50, HelpType, "kofi"),
        Said(Player, 30, RequestingHeartType, Hearts({"kofi", "yuki", "lola", "kofi"})),
        Said(yuki, 2, ChatType, "Thanks for the lives, everyone. You are the best team ever!"),
        Said(Player, 1, ChatType, "Anytime!"),
        Said(lola, 5, RequestToJoinTeamType),
    });
}

// Uses the same id as Marta's user record and her messages; another id here would make the device
// somebody else's and her lines a stranger's.
void SignIn() {
    Qor_GameUtilities::SetLogin();
    SPrefs::SetString("UserUniqueIDForDataSave", Player.id);
    SPrefs::SetString("UserName", Player.name);
}

/// The list of the chat on show.
Ref<kit::LiveList> shown;

/// The chat that has come up, where a player reads it.
void TakeShownChat() {
    // Gives the page or popup that the caller has just opened two seconds to come up before it is
    // searched for.
    Run(2);
    // Emptied first, so that a list from an earlier chat cannot pass for this one when the search
    // finds nothing.
    shown = {};
    for (const Ref<ChatView>& chat : World::Get().Root().GetAllInChildren<ChatView>()) {
        // Chats that are in the tree but hidden are passed over. Should several be visible, the
        // last one found wins.
        if (chat->GetNode().IsActiveInHierarchy()) shown = chat->GetNode().GetInChildren<kit::LiveList>();
    }
    // Also reached when a visible chat has no LiveList beneath it. Stopping here keeps AtStart
    // from using an empty reference.
    if (!shown) throw std::runtime_error("No chat came up");
}

/// The team's chat or the world's, on the community page.
void ShowOnCommunityPage(CommunityTab tab) {
    // These two flags live in different stores, one in Qor_MyDB and one in SPrefs, and both are
    // written before the tab opens.
    Qor_MyDB::SETDATA(Qor_GlobalTabContent::ClosedKey, 1);
    SPrefs::SetInt(Qor_GlobalTabContent::ShownKey, 1);
    Qor_TabsHandler::instance->OpenTab(static_cast<int>(HomeTab::Community));
    Run(2);
    // The side tab is picked only after the community tab has been opened and has run for two
    // seconds.
    Qor_CommunityTabController::instance->SideTabClick(tab);
    TakeShownChat();
}

// The messages are posted before sign-in and before the page opens, so the chat already has its
// content when it is first shown.
void OpenTeamChat() {
    StoreTeamChat();
    Run(0.5f);
    SignIn();
    ShowOnCommunityPage(CommunityTab::TeamChat);
}

// The counterpart of Said for the shared room. The constructor takes no time here, so chatTime is
// set afterwards.
GlobalChatData Posted(const Member& who, double minutesAgo, MessageType type, std::string text) {
    GlobalChatData message(who.id, type, std::move(text));
    message.chatTime = Ago(minutesAgo);
    return message;
}

/// The room that every player shares: talk, stickers, requests for lives and their helps, and teams that invite.
void OpenGlobalChat() {
    using enum MessageType;
    const auto& [kofi, yuki, lola] = Teammates;
    // Repeats the values that StoreTeams gives Nico's record; change both together, or his
    // messages and his record will disagree.
    const Member nico{"nico", "Nico", 15, 3, false, true};
    // The invitations posted below carry only a team id, "crumbs" or "bakers", and these are the
    // two teams stored here.
    StoreTeams();
    Run(0.5f);
    Qor_GlobalChatManager& room = Find<Qor_GlobalChatManager>();
    // Taken by value on purpose: the elements of a braced list are const, so only a copy can be
    // moved into the call. These messages, unlike the team's, are listed oldest first.
    for (GlobalChatData message : {Posted(nico, 90, RequestInviteToJoinTeam, "crumbs"),
             Posted(kofi, 80, ChatType, "Anyone else stuck on the bakery level with the two clocks?"),
             Posted(Player, 79, ChatType, "Look at the shelf above the oven!"), Posted(yuki, 70, EmojiType, "7"),
             Posted(nico, 60, RequestingHeartType, Hearts({"kofi", "yuki", "marta"})),
             Posted(Player, 50, RequestingHeartType, Hearts({"nico"})), Posted(nico, 49, HelpType, "marta"),
             Posted(Player, 20, RequestInviteToJoinTeam, TeamId), Posted(lola, 5, EmojiType, "0"),
             Posted(Player, 2, EmojiType, "14")})
        room.OnSendGlobalChatMessage(std::move(message));
    Run(0.5f);
    SignIn();
    ShowOnCommunityPage(CommunityTab::GlobalChat);
}

/// Marta's private chat with Kofi.
void OpenPlaymateChat() {
    using enum MessageType;
    const Member& kofi = Teammates[0];
    StoreTeams();
    Run(0.5f);
    SignIn();
    Qor_APIHandler::LoadAllUser();
    Run(1);
    Qor_GameFriendsManager& friends = Find<Qor_GameFriendsManager>();
    // Starts the manager only if it is neither busy starting nor already started, so it is not set
    // up twice.
    if (!friends.isInitializing && !friends.isInitialized) friends.InitializeGameFriendsManagerData();
    Run(1);
    // A private chat belongs to a friendship, so that has to exist before any message can be sent.
    friends.AddNewGameFriend(kofi.id);
    Run(1);
    const GameFriendshipData* friendship = friends.GetGameFriendshipDataWithUser(kofi.id);
    if (!friendship) throw std::runtime_error("No friendship came about");
    // The id is copied into a string of its own and used for all the sends, as the pointer may no
    // longer fit once messages go out. After them the friendship is looked up again.
    const std::string id = friendship->friendshipUniqueID;
    // Does the work of Posted for this third message class, which takes its type as an int.
    const auto said = [](const Member& who, double minutesAgo, MessageType type, std::string text) {
        GameFriendChatData message(who.id, static_cast<int>(type), std::move(text));
        message.chatTime = Ago(minutesAgo);
        return message;
    };
    // The whole list, times included, is built before the first message is sent, so the runs in
    // between do not shift the ages against each other.
    for (const GameFriendChatData& message : {said(kofi, 300, ChatType, "Hey Marta! Thanks for the friend request."),
             said(Player, 290, ChatType, "Welcome! Want to join my team?"),
             said(Player, 289, RequestInviteToJoinTeam, TeamId), said(kofi, 200, EmojiType, "2"),
             said(kofi, 60, RequestingHeartType, Hearts({})), said(Player, 30, RequestingHeartType, Hearts({"kofi"})),
             said(kofi, 29, HelpType, Player.id), said(Player, 3, EmojiType, "9")}) {
        friends.SendChatToGameFriend(message, id);
        // Eight messages at 0.2 seconds each add 1.6 seconds of game time, with every send getting
        // some frames before the next.
        Run(0.2f);
    }
    Run(0.5f);
    // Sending may have moved the friendship in its list.
    Find<Qor_GameFriendChatPopUpController>().OnOpenPopUp(*friends.GetGameFriendshipDataWithUser(kofi.id));
    TakeShownChat();
}

/// The same chat, scrolled to its oldest line.
Action AtStart(Action open) {
    // `open` is captured by copy because the action outlives this call. It must be one that ends
    // in TakeShownChat, since the scroll below relies on `shown`.
    return [open] {
        open();
        shown->ScrollTo(0);
        Run(0.5f);
    };
}

const Screen teamChat("chat_team", Scene::Home, OpenTeamChat);
const Screen teamChatStart("chat_team_start", Scene::Home, AtStart(OpenTeamChat));
/// Marta has the VIP pass there, which dresses her messages, and has had today's gift of it.
void BuyVip() {
    Qor_VIPPassManager::OnVIPOfferPurcahsed(Qor_VIPPassManager::VIPOfferDataList()[1]);
    Qor_VIPPassManager::OnTodayRewardCollect();
}

const Screen globalChat("chat_global", Scene::Home, OpenGlobalChat, BuyVip);
const Screen globalChatStart("chat_global_start", Scene::Home, AtStart(OpenGlobalChat), BuyVip);
const Screen playmateChat("chat_playmate", Scene::Home, OpenPlaymateChat);
const Screen playmateChatStart("chat_playmate_start", Scene::Home, AtStart(OpenPlaymateChat));

// A chat that has nothing to show says why.
const Screen worldChatEmpty("chat_global_empty", Scene::Home, [] {
    // The steps of OpenGlobalChat without its messages: the teams and users are there, but nobody
    // has posted.
    StoreTeams();
    Run(0.5f);
    SignIn();
    ShowOnCommunityPage(CommunityTab::GlobalChat);
});
const Screen teamChatOffline("chat_team_offline", Scene::Home, [] {
    StoreTeamChat();
    Run(0.5f);
    SignIn();
    // The connection goes only after the messages are stored and Marta is signed in, and before
    // the page opens, so it is the page that meets the missing network.
    Device::Get().SetOnline(false);
    ShowOnCommunityPage(CommunityTab::TeamChat);
});

/// The sticker picker, as the team chat's sticker button brings it up over the chat.
const Screen stickers("chat_stickers", Scene::Home, [] {
    OpenTeamChat();
    Qor_ChatTeamPanel::THIS->StickerBtnClick();
    Run(1.5f);
    const Ref<Qor_ChooseStickerPopup> picker = Qor_ChooseStickerPopup::THIS;
    // The pointer may be empty or may lead to a popup that is still hidden, and either counts as
    // not opened.
    if (!picker || !picker->GetNode().IsActiveInHierarchy())
        throw std::runtime_error("The sticker picker did not open");
});

}  // namespace
}  // namespace dm::driver
