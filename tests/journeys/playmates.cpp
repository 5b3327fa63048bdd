/*
 * Takes two players through becoming playmates, and reads back from the cloud what their games
 * have stored. The screens show a step at once, while the records follow when the cloud has
 * answered, so the later steps wait for the documents themselves. Each game moves on only when its
 * own player is asked to run, so a wait on one player may have to run the other as well.
 */
#include "journeys/playmates.hpp"

#include <algorithm>

namespace dm {

void OpenPlaymates(Player& player) {
    player.Tap("Profile");
    player.Tap("Playmates");
    player.WaitFor("Add Playmates");
}

void AskToPlay(Player& asker, const std::string& id, const std::string& name) {
    // The search below is sent once, so the record has to be there first.
    asker.WaitUntil("the record", [&] { return !asker.Do("record", {{"user", id}})["fields"].empty(); });
    asker.TypeInto("PlaymateSearchField", id);
    asker.Tap("Search");
    asker.WaitFor(name);
    asker.Tap("AddPlaymate");
    asker.WaitFor("Request sent");
}

std::string FriendshipOf(Player& player) {
    const std::string id = player.Get("UserUniqueIDForDataSave");
    const Player::Json stored = player.Do("document", {{"path", "UserGameFriendDataBase/" + id}})["fields"];
    // The field holds JSON text of its own. Without it, "{}" is parsed, whose missing list counts
    // as empty, and the result is an empty id.
    const Player::Json friends = Player::Json::parse(stored.value("UserGameFriendsData", "{}"))["gameFriends"];
    return friends.empty() ? "" : friends[0].value("friendshipUniqueID", "");
}

void WaitForHelpStored(Player& helper) {
    const std::string id = helper.Get("UserUniqueIDForDataSave");
    const std::string friendship = FriendshipOf(helper);
    helper.WaitUntil("his help stored", [&] {
        const Player::Json stored =
            helper.Do("document", {{"path", "UserGameFriendshipDataBase/" + friendship}})["fields"];
        const Player::Json chat = Player::Json::parse(stored.value("UserGameFriendShipData", "{}"))
                                      .value("gameFriendChatDatas", Player::Json::array());
        // The underscore and the colon fence the id in: for the id 42, "_42:" is found in
        // "0_42:638" but not in "0_142:638" or "0_421:638".
        return std::ranges::any_of(chat, [&](const Player::Json& message) {
            // A request's helpers are kept as "place_helper:ticks".
            return message.value("chatMessageType", 0) == 3 &&
                   message.value("chatMessage", "").find("_" + id + ":") != std::string::npos;
        });
    });
}

void Befriend(Player& anna, Player& bert, const std::string& name) {
    // His look at his playmates puts his record in the cloud.
    OpenPlaymates(bert);
    bert.Tap("Close");
    OpenPlaymates(anna);
    anna.Tap("AddMates");
    anna.WaitFor("Find Playmates");
    AskToPlay(anna, bert.Get("UserUniqueIDForDataSave"), name);
    bert.WaitFor("Friend Request");
    bert.Tap("AcceptRequest");
    bert.WaitFor("Friend Request Accepted!");
    anna.Back();
    anna.WaitFor("Playmates");
    anna.WaitFor(name);
    // His game writes their friendship once the cloud has answered his accept.
    anna.WaitUntil("their friendship", [&] {
        // Anna's wait runs her game alone; without this his would stand still and write nothing.
        bert.Run(0.1);
        const std::string friendship = FriendshipOf(anna);
        // An empty id would make a path that names no friendship, so the cloud is asked only once
        // her record has one.
        return !friendship.empty() &&
               anna.Do("document", {{"path", "UserGameFriendshipDataBase/" + friendship}})["exists"].get<bool>();
    });
}

}  // namespace dm
