#include "game/teams/ui/chat/chat_list.hpp"

#include "engine/scene/time.hpp"
#include "engine/ui/recycling_list.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/global_chat/global_chat_manager.hpp"
#include "game/teams/data/chat/team_chat.hpp"
#include "game/teams/data/list_events.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/ui/chat/chat_row.hpp"
#include "game/teams/ui/chat/chat_row_layout.hpp"
#include "game/teams/ui/chat/other_chat_rows.hpp"
#include "game/ui/kit/live_list.hpp"

namespace dm {

ChatRows::ChatRows(LiveRows& source, Reader read) : source_(source), read_(std::move(read)) {
    source.changed.Add(*this, [this] {
        if (!std::exchange(stale_, true)) changed();
    });
}

ChatRows& ChatRows::Fresh() {
    if (!std::exchange(stale_, false) || !source_) return *this;
    shown_.clear();
    state_ = source_->State();
    // Each message that comes to a chat read empty has just come.
    if (state_ == LiveState::Empty) known_.emplace();
    if (state_ != LiveState::Ready) return *this;
    const int count = source_->Count();
    std::unordered_set<std::string> known;
    for (int index = 0; index < count; ++index) {
        auto [entry, information] = read_(index);
        if (!entry || !information.canShowMessage) continue;
        std::string identity = source_->Identity(index);
        const bool arrived = known_ && !known_->contains(identity);
        known.insert(identity);
        shown_.push_back(
            {std::move(entry), information.sizeDelta.y, source_->Key(index), std::move(identity), arrived});
    }
    known_ = std::move(known);
    if (shown_.empty()) state_ = LiveState::Empty;
    return *this;
}

void Qor_InfiniteScroll_Chat::Show(ChatRows& rows) {
    rows_ = rows;
    list->Show(
        rows,
        [this](Node& cell, int index) {
            if (!rows_) return;
            // Only a message that has just come grows in: a row that shows another, as the list scrolls or is built
            // again, draws it at its full size at once.
            const bool arrived = rows_->TakeArrival(index);
            cell.Get<ScrollItem>()->UpdateData(rows_->Entry(index));
            if (const Ref<Qor_MainMessage> row = cell.Get<Qor_MainMessage>(); row && !arrived) row->ShowGrown();
        },
        [this](int index) { return rows_ ? rows_->Height(index) : DefaultItemSize; });
}

// Not while a finger presses a row: the row would slide from under it, and its tap be lost.
void Qor_InfiniteScroll_Chat::MoveToLastData() {
    if (rows_ && rows_->Count() > 0 && !list->rows->IsHeld()) list->ScrollTo(rows_->Count() - 1, 1);
}

namespace {

/// Offline or signed out before the rows; `Ready` past both.
LiveState AccountGate() {
    if (Qor_APIHandler::IsCommingSoon) return LiveState::Offline;
    return OnlineState(true);
}

/// A message of a sender at a time, of a kind: its text may change, as a request for lives does with each help.
std::string IdentityOfMessage(const std::string& sender, int64_t time, int type) {
    return sender + "/" + std::to_string(time) + "/" + std::to_string(type);
}

}  // namespace

GlobalChatQuery::GlobalChatQuery() {
    Qor_GlobalChatManager::onGlobalChatDataAdded.Add(*this, [this](const GlobalChatData&) { Invalidate(); });
    Qor_GlobalChatManager::onGlobalChatDataModified.Add(*this, [this](const GlobalChatData&) { Invalidate(); });
    Qor_LeaderBoardUserDelegates::onUpdateUser.Add(*this, &GlobalChatQuery::Invalidate);
    live::FollowAccount(*this);
}

namespace {

/// Anybody may read the room; only posting asks for an account.
LiveState RoomGate() {
    if (Qor_APIHandler::IsCommingSoon) return LiveState::Offline;
    return OnlineState(false);
}

}  // namespace

void GlobalChatQuery::Wake() {
    if (RoomGate() != LiveState::Ready) return;
    const Ref<Qor_GlobalChatManager> room = Qor_GlobalChatManager::Instance;
    if (room && !room->isInitialized && Time::Now() >= waitUntil_) {
        waitUntil_ = Time::Now() + RoomWaitSeconds;
        Invalidate();
    }
    Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(false).Then(*this, [this](const auto&) {
        if (const Ref<Qor_GlobalChatManager> room = Qor_GlobalChatManager::Instance)
            room->InitializeGlobalChatManager();
        Invalidate();
    });
}

void GlobalChatQuery::Poll() {
    const Ref<Qor_GlobalChatManager> room = Qor_GlobalChatManager::Instance;
    const std::tuple seen(
        room && room->isInitialized, room ? room->currentGlobalChatData.size() : 0, Time::Now() < waitUntil_);
    if (std::exchange(seen_, seen) != seen) Invalidate();
}

// A room that cannot start, such as one whose players are not cached yet, is waited for a while; then the list
// shows what the room holds, which may be nothing.
LiveState GlobalChatQuery::Gate() {
    const LiveState gate = RoomGate();
    if (gate != LiveState::Ready) return gate;
    const Ref<Qor_GlobalChatManager> room = Qor_GlobalChatManager::Instance;
    if (!room) return LiveState::Loading;
    if (room->isInitialized || !room->currentGlobalChatData.empty()) return LiveState::Ready;
    return Time::Now() < waitUntil_ || Qor_APIHandler::isUserAndTeamLoading() ? LiveState::Loading : LiveState::Empty;
}

// Until the first look after the room's reading ended, the room's own order stands: its last part may come with the
// end, in the frame after the screen looked at the rest. Then each message that comes goes at the end.
void GlobalChatQuery::Collect(std::vector<GlobalChatData>& rows) {
    const Qor_GlobalChatManager& room = *Qor_GlobalChatManager::Instance;
    rows = room.currentGlobalChatData;
    const bool placedOnceRead = std::exchange(placedOnceRead_, room.isInitialized);
    if (!room.isInitialized || !placedOnceRead) order_.Forget();
    order_.Place(rows, [this](const GlobalChatData& message) { return IdentityOf(message); });
}

std::string GlobalChatQuery::KeyOf(const GlobalChatData& message) const {
    return IdentityOf(message) + "/" + message.chatMessage;
}

std::string GlobalChatQuery::IdentityOf(const GlobalChatData& message) const {
    return IdentityOfMessage(message.chatUserID, message.chatTime, static_cast<int>(message.chatMessageType));
}

PlaymateChatQuery::PlaymateChatQuery(std::string friendshipId)
    : PlaymateChatQuery([friendshipId = std::move(friendshipId)] { return friendshipId; }) {}

PlaymateChatQuery::PlaymateChatQuery(std::function<std::string()> friendshipId)
    : friendshipId_(std::move(friendshipId)) {
    Qor_GameFriendsManager::onGameFriendshipDataChanged.Add(*this, &PlaymateChatQuery::Invalidate);
    Qor_GameFriendsManager::onGameFriendshipDataRemoved.Add(*this, &PlaymateChatQuery::Invalidate);
    Qor_LeaderBoardUserDelegates::onUpdateUser.Add(*this, &PlaymateChatQuery::Invalidate);
    live::FollowAccount(*this);
}

LiveState PlaymateChatQuery::Gate() {
    const LiveState gate = AccountGate();
    if (gate != LiveState::Ready) return gate;
    const Ref<Qor_GameFriendsManager> friends = Qor_GameFriendsManager::Instance;
    return friends && friends->isInitialized ? LiveState::Ready : LiveState::Loading;
}

void PlaymateChatQuery::Collect(std::vector<GameFriendChatData>& rows) {
    if (const GameFriendshipData* friendship =
            Qor_GameFriendsManager::Instance->GetGameFriendshipDataWithFriendShipId(friendshipId_()))
        rows = friendship->gameFriendChatDatas;
}

std::string PlaymateChatQuery::KeyOf(const GameFriendChatData& message) const {
    return IdentityOf(message) + "/" + message.chatMessage;
}

std::string PlaymateChatQuery::IdentityOf(const GameFriendChatData& message) const {
    return IdentityOfMessage(message.chatUserID, message.chatTime, message.chatMessageType);
}

ChatRows::Reader TeamChatReader(live::TeamChatQuery& query, ChatMessageContentSetter& content) {
    return [query = Ref(&query), content = Ref(&content)](int index) -> std::pair<ScrollEntry, MessageShowInformation> {
        if (!query || !content) return {};
        const ChatMessage& message = query->At(index);
        return {std::make_shared<ChatInifiniteScrollData>(message), content->GetChatMessageShowInformation(message)};
    };
}

ChatRows::Reader GlobalChatReader(GlobalChatQuery& query, ChatMessageContentSetter& content) {
    return [query = Ref(&query), content = Ref(&content)](int index) -> std::pair<ScrollEntry, MessageShowInformation> {
        if (!query || !content) return {};
        const GlobalChatData& message = query->At(index);
        return {
            std::make_shared<GlobalChatInfiniteScrollData>(message), content->GetChatMessageShowInformation(message)};
    };
}

ChatRows::Reader PlaymateChatReader(PlaymateChatQuery& query, ChatMessageContentSetter& content) {
    return [query = Ref(&query), content = Ref(&content)](int index) -> std::pair<ScrollEntry, MessageShowInformation> {
        if (!query || !content) return {};
        const GameFriendChatData& message = query->At(index);
        const Task<MessageShowInformation> layout = content->GetChatMessageShowInformation(message);
        if (!layout.IsDone()) {
            // The team that it names is being read: the chat is drawn again once it is cached.
            layout.Then(*query, [query](const auto&) {
                if (query) query->Invalidate();
            });
            return {};
        }
        return {std::make_shared<PlayMatesChatInifiniteScrollData>(query->FriendshipId(), message), layout.Result()};
    };
}

View ChatScrollList(Template makeRow) {
    View view = kit::OnlineList(std::move(makeRow), {.emptyText = "No messages yet. Say hello!",
                                                        .emptyPicture = "noto/speech-balloon",
                                                        .rowHeight = Qor_InfiniteScroll_Chat::DefaultItemSize,
                                                        .gap = kit::Gap::Tiny,
                                                        .followEnd = true,
                                                        .followWithin = 1});
    auto& chat = view.Add<Qor_InfiniteScroll_Chat>();
    chat.list = view.GetNode().Get<kit::LiveList>();
    chat.list->leastRowHeight = Qor_InfiniteScroll_Chat::MinimumItemSize;
    return view;
}

void ChatView::Start() {
    source_ = make(*content);
    rows_.emplace(*source_.messages, source_.read);
    scroll->Show(*rows_);
}

void ChatView::LateUpdate() {
    if (source_.poll) source_.poll();
    if (toNewest_ && rows_ && !scroll->list->rows->IsHeld()) {
        toNewest_ = false;
        scroll->MoveToLastData();
    }
}

namespace {

View ChatList(Template makeRow, ChatView::Making make) {
    View view = ChatScrollList(std::move(makeRow));
    View measure = ChatMessageContent();
    auto& chat = view.Add<ChatView>();
    chat.scroll = view.GetNode().Get<Qor_InfiniteScroll_Chat>();
    chat.content = measure.GetNode().Get<ChatMessageContentSetter>();
    chat.make = std::move(make);
    return view.Children(std::move(measure));
}

}  // namespace

// A row that takes its message away builds the list again, in the chat's order, and brings its newest line into view.
View TeamChatList() {
    View view = ChatList(ChatRow, [](ChatMessageContentSetter& content) {
        auto query = std::make_unique<live::TeamChatQuery>();
        ChatRows::Reader read = TeamChatReader(*query, content);
        return ChatView::Source{std::move(query), std::move(read)};
    });
    auto& chat = *view.GetNode().Get<ChatView>();
    Qor_CurrentTeam_ChatManager::onChatListRebuild.Add(chat, &ChatView::GoToNewest);
    return view;
}

View GlobalChatList() {
    return ChatList(GlobalChatRow, [](ChatMessageContentSetter& content) {
        auto query = std::make_unique<GlobalChatQuery>();
        ChatRows::Reader read = GlobalChatReader(*query, content);
        std::function<void()> poll = [room = Ref(query.get())] {
            if (room) room->Poll();
        };
        return ChatView::Source{std::move(query), std::move(read), std::move(poll)};
    });
}

View PlaymateChatList(std::string friendshipId) {
    return PlaymateChatList([friendshipId = std::move(friendshipId)] { return friendshipId; });
}

View PlaymateChatList(std::function<std::string()> friendshipId) {
    return ChatList(PlaymateChatRow, [friendshipId](ChatMessageContentSetter& content) {
        auto query = std::make_unique<PlaymateChatQuery>(friendshipId);
        ChatRows::Reader read = PlaymateChatReader(*query, content);
        return ChatView::Source{std::move(query), std::move(read)};
    });
}

}  // namespace dm
