/*
 * Turns a chat message into a verdict, shown or hidden, and a row size, before the list draws it.
 * The three public overloads reduce their own record to a sender, a kind and a text, and hand
 * these to `Decide`, or to `Invitation` when a known sender invites to a team. Sizes start from
 * the table of kinds; chat texts and invitations add a measured height, cached by text. Only the
 * playmate overload can wait, since it may read a team from the cloud.
 */
#include "game/teams/ui/chat/chat_content.hpp"

#include "engine/text/text.hpp"
#include "game/social/friends/friends_records.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/records/global_chat_data.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"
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
    // The text alone is the key, so a cached height holds only while the label keeps its width and
    // style.
    auto [known, isNew] = measured_.try_emplace(text);
    if (isNew) {
        textSet->SetPlain(text);
        // The layout is refreshed first because the height below depends on the label's current
        // width.
        if (textLayoutRefresher) textLayoutRefresher->OnRefreshLayout();
        known->second = textSet->PreferredHeight(textSet->GetNode().SizeDelta().x);
    }
    // A table height of 60 and a text 45 tall give a row of 105.
    size.y += known->second;
    return size;
}

MessageShowInformation ChatMessageContentSetter::Decide(
    Chat chat, const std::string& senderId, MessageType type, const std::string& text) {
    const UserRecord sender = Qor_AllUsers::GetUserDetail(senderId);
    // A message from a sender who is not cached stays hidden, whatever its kind.
    if (!sender) return {};
    switch (type) {
        case MessageType::ChatType: return {true, Measure(type, text)};
        case MessageType::RequestingHeartType: {
            const auto request = Qor_ChatHandler::GetHeartCountFromStringFormat(text);
            // A request for 5 hearts shows with 4 givers and hides with the fifth, as 5 < 5 is
            // false.
            const bool open = static_cast<int>(request.givers.size()) < request.asked;
            // Only a team chat's request is for teammates, whom the team's list holds as well as their own records.
            const bool mine = chat != Chat::Team || Qor_AllUsers::IsInTeam(*sender, Qor_CurrentUser::User()->TeamID);
            return {open && mine, SizeOf(type)};
        }
        case MessageType::HelpType: return {false, SizeOf(type)};
        case MessageType::RequestToJoinTeamType: return {MayAnswerJoinRequests(), SizeOf(type)};
        case MessageType::StartNewTeamType:
        case MessageType::JoinedTeamType:
        case MessageType::EmojiType:
        case MessageType::LeaveType:
        case MessageType::ModifyTeamType:
        case MessageType::CookPassType:
        case MessageType::DemoteType:
        case MessageType::PromoteType: return {true, SizeOf(type)};
        // An invitation in a team chat ends here, as that overload never calls `Invitation`.
        default: return {};
    }
}

MessageShowInformation ChatMessageContentSetter::Invitation(Chat chat, const std::string& teamId) {
    const TeamRecord team = Qor_AllTeams::GetTeamDetail(teamId);
    if (!team) return {};
    // The texts that the two chats have always measured, which are not quite what the row shows.
    const std::string text = chat == Chat::Global
                                 ? "Team " + team->TeamName + " is looking for members.\n Get free Energy here."
                                 : "Team " + team->TeamName + " is looking for members.\nGet free Energy here.";
    return {true, Measure(MessageType::RequestInviteToJoinTeam, text)};
}

MessageShowInformation ChatMessageContentSetter::GetChatMessageShowInformation(const ChatMessage& message) {
    return Decide(Chat::Team, message.UserID, message.Messagetype, message.Message);
}

MessageShowInformation ChatMessageContentSetter::GetChatMessageShowInformation(const GlobalChatData& message) {
    // With an unknown sender this falls through to `Decide`, which hides the message.
    if (message.chatMessageType == MessageType::RequestInviteToJoinTeam &&
        Qor_AllUsers::GetUserDetail(message.chatUserID))
        return Invitation(Chat::Global, message.chatMessage);
    return Decide(Chat::Global, message.chatUserID, message.chatMessageType, message.chatMessage);
}

// The message is taken by value so that the coroutine owns its copy: the list's records may change
// while the team is being read.
Task<MessageShowInformation> ChatMessageContentSetter::GetChatMessageShowInformation(GameFriendChatData message) {
    const auto type = static_cast<MessageType>(message.chatMessageType);
    // The kind is a plain integer here, so its range is checked before the enum is used; -1, for
    // one, is hidden.
    if (message.chatMessageType < 0 || message.chatMessageType > static_cast<int>(MessageType::RequestInviteToJoinTeam))
        co_return MessageShowInformation{};
    if (type != MessageType::RequestInviteToJoinTeam || !Qor_AllUsers::GetUserDetail(message.chatUserID))
        co_return Decide(Chat::Playmate, message.chatUserID, type, message.chatMessage);
    if (!Qor_AllTeams::GetTeamDetail(message.chatMessage)) {
        // The component may be destroyed during the wait, so `self` is checked before any member
        // is used again.
        const Ref<ChatMessageContentSetter> self(this);
        const TeamRecord team = co_await Qor_TeamManager::GetTeamFromServerByTeamID(message.chatMessage);
        if (!self || !team) co_return MessageShowInformation{};
        // `Invitation` looks the team up in this cache, so it must be stored first. A later call
        // for the same team then finishes without waiting, which lets the playmate reader show the
        // row when it reads again.
        Qor_AllTeams::AddOrUpdateTeamToAllTeam(team);
    }
    co_return Invitation(Chat::Playmate, message.chatMessage);
}

}  // namespace dm
