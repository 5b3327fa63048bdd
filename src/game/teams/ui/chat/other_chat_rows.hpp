#pragma once

#include "engine/routine/routine.hpp"
#include "game/social/friends/friends_records.hpp"
#include "game/teams/data/records/global_chat_data.hpp"
#include "game/teams/ui/chat/chat_row.hpp"

// The rows of the global chat and of the private chat of two playmates: the team chat's row, with senders found
// another way and helps written back to their own chats.

namespace dm {

struct GlobalChatInfiniteScrollData : ScrollData {
    GlobalChatInfiniteScrollData() = default;
    explicit GlobalChatInfiniteScrollData(GlobalChatData message) : globalChatData(std::move(message)) {}
    /// A copy: the help writes back to the manager's message of the same sender and time.
    GlobalChatData globalChatData;
};

struct PlayMatesChatInifiniteScrollData : ScrollData {
    PlayMatesChatInifiniteScrollData() = default;
    PlayMatesChatInifiniteScrollData(std::string friendship, GameFriendChatData message)
        : gameFriendShipId(std::move(friendship)), gameFriendsChatData(std::move(message)) {}
    std::string gameFriendShipId;
    GameFriendChatData gameFriendsChatData;
};

/// A row of the global chat. A sender who has left the user cache is drawn as a stranger.
class Qor_GlobalChatMessage : public Qor_MainMessage {
public:
    void UpdateData(const ScrollEntry& entry) override;
    void HelpBtnClick() override;
    void DestroyMsg() override { GetNode().SetActive(false); }

protected:
    bool CheckForDeleteUserIfLeft() override { return false; }
    bool CanDeleteMessage() override { return false; }
    /// Writes the request back with the player's help, and posts the answer that tells the requester.
    Routine SendHelpAndRequestMessage();
};

/// A row of a playmate chat, which follows the changes of its friendship.
class Qor_PlaymatePrivateMessage : public Qor_MainMessage {
public:
    void UpdateData(const ScrollEntry& entry) override;
    void HelpBtnClick() override;
    void DestroyMsg() override { GetNode().SetActive(false); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool CheckForDeleteUserIfLeft() override { return false; }
    bool CanDeleteMessage() override { return false; }
    Routine SendHelpAndRequestMessage();

private:
    void OnFriendshipChanged();
};

/// Rows of every kind, as `ChatRow`'s, for those two chats.
View GlobalChatRow();
View PlaymateChatRow();

}  // namespace dm
