#include "driver/screens.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/teams/ui/chat/chat_list.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/live_list.hpp"

namespace dm::driver {
namespace {

constexpr auto TeamId = "bakers";

struct Member {
    const char* id;
    const char* name;
    int avatar, frame;
    bool vip = false, goldenName = false;
};

constexpr Member Player{"marta", "Marta", 3, 1, true, true};
constexpr Member Teammates[] = {
    {"kofi", "Kofi", 7, 2}, {"yuki", "Yuki", 12, 4, true}, {"lola", "Lola", 20, 0, false, true}};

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
    return Qor_GameUtilities::Now().UnixSeconds() - static_cast<int64_t>(minutes * 60);
}

/// A request for lives that `helpers` have answered, the player among them if `withPlayer`.
std::string Hearts(std::vector<std::string> helpers) {
    OrderedMap<std::string, int64_t> givers;
    for (const std::string& helper : helpers)
        givers[std::to_string(givers.size() + 1) + "_" + helper] = Qor_GameUtilities::Now().ticks;
    return Qor_ChatHandler::SetHeartCountIntoStringFormat(static_cast<int>(helpers.size()), 5, givers);
}

ChatMessage Said(const Member& who, double minutesAgo, MessageType type, std::string text = {}) {
    return {who.id, who.name, TeamId, Ago(minutesAgo), type, std::move(text)};
}

/// A private team that Marta leads, with every kind of line in its chat, from her and from the others.
void StoreTeamChat() {
    using enum MessageType;
    const auto& [kofi, yuki, lola] = Teammates;
    Qor_UserManager::AddUser(Record(Player));
    for (const Member& member : Teammates) Qor_UserManager::AddUser(Record(member));
    auto team = std::make_shared<Qor_TeamDetail>();
    team->TeamID = TeamId;
    team->TeamName = "Midnight Bakers";
    team->Leader = Player.id;
    team->TeamType = NameOf(SelectTeamType::Private);
    team->TeamUserIDs = "marta,kofi,yuki,lola";
    team->Member = 4;
    team->TeamIcon = 5;
    Qor_TeamManager::AddNewTeamToServer(team);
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
        Said(yuki, 120, CookPassType, Qor_ChatHandler::SetCookPassClaimUsersMsg(RewardTypes::Coin, 100, {"kofi"})),
        Said(kofi, 60, RequestingHeartType, Hearts({"yuki", "lola"})),
        Said(yuki, 50, HelpType, "kofi"),
        Said(Player, 30, RequestingHeartType, Hearts({"kofi", "yuki", "lola", "kofi"})),
        Said(yuki, 2, ChatType, "Thanks for the lives, everyone. You are the best team ever!"),
        Said(Player, 1, ChatType, "Anytime!"),
        Said(lola, 5, RequestToJoinTeamType),
    });
}

void OpenTeamChat() {
    StoreTeamChat();
    Run(0.5f);
    Qor_GameUtilities::SetLogin();
    SPrefs::SetString("UserUniqueIDForDataSave", Player.id);
    SPrefs::SetString("UserName", Player.name);
    World::Get().Add(kit::Layer("TeamChat", kit::PopupSorting)
            .Children(kit::Page("Team Chat", {.picture = "noto/speech-balloon"}, TeamChatList())));
    Run(2);
}

const Screen teamChat("chat_team", Scene::Home, OpenTeamChat);
const Screen teamChatStart("chat_team_start", Scene::Home, [] {
    OpenTeamChat();
    Find<kit::LiveList>().ScrollTo(0);
    Run(0.5f);
});

/// Every sticker that a chat can send, as the sticker picker will lay them out.
const Screen stickers("chat_stickers", Scene::Home, [] {
    const SpriteList& all = TeamModule().EmojiList;
    World::Get().Add(kit::Layer("Stickers", kit::PopupSorting)
            .Children(kit::Shield(kit::color::Shade.WithAlpha(0.78f)),
                kit::Dialog("Stickers", {},
                    kit::Grid(4, {}, Repeat(all.Count(), [&](int index) { return kit::Icon(all[index], 190); })))));
});

}  // namespace
}  // namespace dm::driver
