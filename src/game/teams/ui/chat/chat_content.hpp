#pragma once

#include <unordered_map>
#include <vector>

#include "base/math.hpp"
#include "base/task.hpp"
#include "engine/view.hpp"
#include "game/teams/data/records/chat_message.hpp"

namespace dm {

class Text;
class Qor_LayoutRefresher;
struct GameFriendChatData;
struct GlobalChatData;

struct ChatMessageHeightMap {
    MessageType chatMessageType = MessageType::ChatType;
    Vec2 chatMessageSizeDelta;
};

struct MessageShowInformation {
    bool canShowMessage = false;
    /// Its height is the row's.
    Vec2 sizeDelta;
};

/// Decides, before a chat's list takes a message, whether it is shown and how tall its row is. Texts are measured
/// on a hidden label as wide as a bubble's.
class ChatMessageContentSetter : public Component {
public:
    /// The first entry of a kind gives its rows' size, to which a text's height is added.
    std::vector<ChatMessageHeightMap> chatMessageHeightMaps;
    Ref<Text> textSet;
    Ref<Qor_LayoutRefresher> textLayoutRefresher;

    MessageShowInformation GetChatMessageShowInformation(const ChatMessage& message);
    MessageShowInformation GetChatMessageShowInformation(const GlobalChatData& message);
    /// Reads a team that an invitation names from the cloud when it is not cached.
    Task<MessageShowInformation> GetChatMessageShowInformation(GameFriendChatData message);

private:
    enum class Chat { Team, Global, Playmate };

    /// The rules that all three chats share; an invitation is hidden here.
    MessageShowInformation Decide(Chat chat, const std::string& senderId, MessageType type, const std::string& text);
    /// Shown, as tall as its text, when the team is cached.
    MessageShowInformation Invitation(Chat chat, const std::string& teamId);
    /// Zero for a kind the table lacks.
    Vec2 SizeOf(MessageType type) const;
    /// The table's size, with the text's height added.
    Vec2 Measure(MessageType type, const std::string& text);

    /// Each text is laid out once.
    std::unordered_map<std::string, float> measured_;
};

/// Whether the player leads a private team, and so answers the requests to join it.
bool MayAnswerJoinRequests();

}  // namespace dm
