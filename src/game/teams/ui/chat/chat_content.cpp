#include "game/teams/ui/chat/chat_content.hpp"

#include "engine/text/text.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/ui/chat/chat_row.hpp"
#include "game/ui/fitting/layout_refresher.hpp"

namespace dm {

bool MayAnswerJoinRequests() {
    const TeamRecord team = Qor_CurrentTeam::Team();
    return team->Leader == Qor_CurrentUser::User()->ID && team->TeamType == NameOf(SelectTeamType::Private);
}

Vec2 ChatMessageContentSetter::SizeOf(MessageType type) const {
    const auto found = std::ranges::find(chatMessageHeightMaps, type, &ChatMessageHeightMap::chatMessageType);
    return found == chatMessageHeightMaps.end() ? Vec2() : found->chatMessageSizeDelta;
}

Vec2 ChatMessageContentSetter::Measure(MessageType type, const std::string& text) {
    Vec2 size = SizeOf(type);
    if (!textSet) return size;
    auto [known, isNew] = measured_.try_emplace(text);
    if (isNew) {
        textSet->SetPlain(text);
        if (textLayoutRefresher) textLayoutRefresher->OnRefreshLayout();
        known->second = textSet->PreferredHeight(textSet->GetNode().SizeDelta().x);
    }
    size.y += known->second;
    return size;
}

MessageShowInformation ChatMessageContentSetter::GetChatMessageShowInformation(const ChatMessage& message) {
    MessageShowInformation information;
    const UserRecord sender = Qor_AllUsers::GetUserDetail(message.UserID);
    if (!sender) return information;

    const MessageType type = message.Messagetype;
    switch (type) {
        case MessageType::ChatType: return {true, Measure(type, message.Message)};
        case MessageType::RequestingHeartType: {
            const auto request = Qor_ChatHandler::GetHeartCountFromStringFormat(message.Message);
            const bool open = static_cast<int>(request.givers.size()) < request.asked;
            return {open && sender->TeamID == Qor_CurrentUser::User()->TeamID, SizeOf(type)};
        }
        case MessageType::HelpType: return {false, SizeOf(type)};
        case MessageType::RequestToJoinTeamType: return {MayAnswerJoinRequests(), SizeOf(type)};
        case MessageType::Typing:
        case MessageType::RequestInviteToJoinTeam: return information;
        default: return {true, SizeOf(type)};
    }
}

}  // namespace dm
