/*
 * Fills the inbox and opens each of its three tabs, with content and without, and once for a
 * player who is signed out. Mail is stored as cloud documents, while news and rewards arrive as
 * event updates raised through the game's delegates. Either way the sign-in comes before the
 * content, and OpenTab opens the panel only after both.
 */
#include "driver/screens.hpp"
#include "game/core/event_info.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_delegates.hpp"
#include "game/events/solo/paw_adventure/paw_adventure.hpp"
#include "game/social/inbox/inbox_message.hpp"
#include "game/social/inbox/inbox_panel.hpp"
#include "game/teams/data/document_paths.hpp"
#include "screens/online.hpp"

namespace dm::driver {
namespace {

/// The operators' sample mail: the note of a new version, a gift that Anna has claimed, then a gift of coins and a
/// chest of boosters.
void Mail() {
    online::SignInAmong({});
    const int64_t now = Qor_GameUtilities::Now().ticks;
    // Stores each message under the id that it gives itself.
    const auto post = [](Qor_InboxMessage message) {
        Qor_FirebaseDocumentPaths::GetInboxDocument(message.Id())->Set(message.Encode());
    };
    // The send times differ by ticks, not seconds, and serve to put the four messages in order,
    // this one being the oldest. The doubled backslash leaves a backslash and an n in the stored
    // text instead of a line break. The receivers here are platforms, where the other messages
    // name players.
    post({.messageSendTime = now - 4000,
        .messageText = "New in this version: a daily and a weekly leaderboard, and this inbox.\\nHappy cooking!",
        .sendTo = {"Android", "IOS"},
        .version = "1.6.2"});
    // Anna is both receiver and claimant, so this gift is already taken, unlike the two after it.
    post({.messageSendTime = now - 3500,
        .messageText = "Welcome to the chef's club!",
        .messageRewardData = {{RewardTypes::Coin, 50}},
        .sendTo = {"me"},
        .claimedBy = {"me"}});
    post({.messageSendTime = now - 3000,
        .messageText = "Thank you for playing! Here are some coins for your kitchen.",
        .messageRewardData = {{RewardTypes::Coin, 100}},
        .sendTo = {"me"}});
    post({.messageSendTime = now - 2000,
        .messageText = "Sorry for the outage yesterday. A few boosters to make up for it.",
        .messageRewardData = {{RewardTypes::Hint, 2}, {RewardTypes::TimeFreeze, 2}},
        .sendTo = {"me", "p1"}});
}

void Features() {
    online::SignInAmong({});
    // In the words that the game itself sends, which each language has.
    Qor_GameDelegates::Raise_OnEventDataUpdate({.eventName = Qor_PawAdventureEvent::Title,
        .status = EventStatus::available,
        .eventIconSprite = "noto/pancakes",
        .eventInviteMessage = "Is available!Lets Find Other Player!"});
    // This event can be collected and carries its reward of 200 coins; the one before is merely
    // available. Raising both lets the same data serve the news tab and the rewards tab.
    Qor_GameDelegates::Raise_OnEventDataUpdate({.eventName = "Piggy Bank",
        .status = EventStatus::activeAndCanCollect,
        .eventIconSprite = "noto/pig-face",
        .eventInviteMessage = "Tap to open Piggy Bank!",
        .eventCollectMessage = "Your piggy bank is full!",
        .rewardDataIfCanCollect = {{RewardTypes::Coin, 200}}});
}

Action OpenTab(int tab) {
    return [tab] {
        // The panel has to be open before a tab button is pressed, hence the second between the
        // two; the tab then gets two seconds to fill.
        Qor_InboxPanelController& panel = Find<Qor_InboxPanelController>();
        panel.OpenInBoxPanel();
        Run(1);
        panel.OnPanelButtonClick(tab);
        Run(2);
    };
}

const online::ListScreens messages(
    "inbox_messages", Scene::Home, {.full = Mail, .empty = [] { online::SignInAmong({}); }}, OpenTab(0));
const online::ListScreens news(
    "inbox_news", Scene::Home, {.full = Features, .empty = [] { online::SignInAmong({}); }}, OpenTab(1));
const online::ListScreens rewards(
    "inbox_rewards", Scene::Home, {.full = Features, .empty = [] { online::SignInAmong({}); }}, OpenTab(2));
// Opens the first tab without any call to SignInAmong, which is what makes this the signed-out
// case.
const Screen signedOut("inbox_signed_out", Scene::Home, OpenTab(0));

}  // namespace
}  // namespace dm::driver
