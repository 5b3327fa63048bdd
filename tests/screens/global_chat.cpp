/*
 * Shows the world chat busy, without messages, and to a player who is signed out. Among signs Anna
 * in and writes the messages to the cloud, and OpenWorldChat then walks to the tab as a player
 * would. The data has to be complete before that walk begins.
 */
#include "driver/screens.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/prefs.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/records/global_chat_data.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/ui/community/community_tabs.hpp"
#include "game/teams/ui/community/global_tab.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"
#include "screens/online.hpp"

namespace dm::driver {
namespace {

/// Anna among five players of the world chat, who has read its warning.
void Among(bool talking) {
    online::SignInAmong(online::MadeUp(5));
    // Both marks are set even for the quiet room, ahead of the early return, so the warning stays
    // away there too.
    Qor_MyDB::SETDATA(Qor_GlobalTabContent::ClosedKey, 1);
    SPrefs::SetInt(Qor_GlobalTabContent::ShownKey, 1);
    if (!talking) return;
    const int64_t now = Qor_GameUtilities::Now().UnixSeconds();
    const auto say = [&](const std::string& sender, int64_t ago, MessageType kind, std::string text) {
        GlobalChatData message(sender, kind, std::move(text));
        message.chatTime = now - ago;
        // Messages go into their sender's own document, one field each. Merging keeps p2's earlier
        // message when the later one is added, where setting the document would replace it. The
        // time is filled in before the field name is asked for.
        Qor_FirebaseDocumentPaths::GetGlobalChatUserDoc(sender)->Merge({{message.FieldName(), ToJson(message)}});
    };
    // The second argument is the age in seconds, so the talk runs from ten minutes ago to two
    // minutes ago.
    say("p1", 600, MessageType::ChatType, "Good morning, cooks of the world!");
    say("p2", 540, MessageType::ChatType, "Morning! Anyone found the last cup on level 40?");
    say("me", 480, MessageType::ChatType, "Look under the shelf, left of the jars.");
    say("p3", 420, MessageType::EmojiType, "3");
    say("p2", 300, MessageType::RequestingHeartType, "0/5/");
    say("p4", 120, MessageType::ChatType, "Thanks for the lives, everyone.");
}

void OpenWorldChat() {
    Qor_TabsHandler::instance->OpenTab(static_cast<int>(HomeTab::Community));
    Run(2);
    Qor_CommunityTabController::instance->SideTabClick(CommunityTab::GlobalChat);
    Run(2);
}

const online::ListScreens chat(
    "global_chat", Scene::Home, {.full = [] { Among(true); }, .empty = [] { Among(false); }}, OpenWorldChat);

/// The same room, read by a player who has signed out: only writing asks for an account.
const Screen signedOut("global_chat_signed_out", Scene::Home, [] {
    Among(true);
    // Among has just signed Anna in, so the sign-out must follow it. The saved id is deleted
    // before Initialize, which sets up the current user again without it.
    Qor_GameUtilities::SetLogout();
    SPrefs::DeleteKey("UserUniqueIDForDataSave");
    Qor_CurrentUser::Initialize();
    OpenWorldChat();
});

}  // namespace
}  // namespace dm::driver
