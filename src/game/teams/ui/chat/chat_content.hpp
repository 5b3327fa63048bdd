#pragma once

#include <unordered_map>
#include <vector>

#include "base/math.hpp"
#include "engine/view.hpp"
#include "game/teams/data/records/chat_message.hpp"

namespace dm {

class Text;
class Qor_LayoutRefresher;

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

private:
    /// Zero for a kind the table lacks.
    Vec2 SizeOf(MessageType type) const;
    /// The table's size, with the text's height added.
    Vec2 Measure(MessageType type, const std::string& text);

    /// Each text is laid out once.
    std::unordered_map<std::string, float> measured_;
};

/// Whether the player leads a private team, and so answers the requests to join it.
bool MayAnswerJoinRequests();

/// The hidden label and the table of sizes, for the row of `ChatRow`.
View ChatMessageContent();

}  // namespace dm
