#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/view.hpp"
#include "game/core/live_rows.hpp"
#include "game/social/friends/friends_records.hpp"
#include "game/teams/data/live/live_records.hpp"
#include "game/teams/data/records/global_chat_data.hpp"
#include "game/teams/ui/chat/chat_content.hpp"
#include "game/ui/scrolling/scroll_grid.hpp"

namespace dm {

namespace kit {
class LiveList;
}

/// A chat as its list shows it: those messages of `source` that the layout decision admits, each as the entry that
/// its row binds, with its row's height.
class ChatRows : public LiveRows {
public:
    /// Message `index` of the source, as an entry, and whether and how tall it is shown.
    using Reader = std::function<std::pair<ScrollEntry, MessageShowInformation>(int index)>;

    ChatRows(LiveRows& source, Reader read);

    LiveState State() override { return Fresh().state_; }
    int Count() override { return static_cast<int>(Fresh().shown_.size()); }
    std::string Key(int index) override { return Fresh().shown_.at(index).key; }
    std::string Identity(int index) override { return Fresh().shown_.at(index).identity; }
    void Wake() override { source_->Wake(); }

    const ScrollEntry& Entry(int index) { return Fresh().shown_.at(index).entry; }
    float Height(int index) { return Fresh().shown_.at(index).height; }
    /// Whether message `index` came after the chat was first read, and is drawn now for the first time: asking
    /// counts as drawing it.
    bool TakeArrival(int index) { return std::exchange(Fresh().shown_.at(index).arrived, false); }

private:
    struct Shown {
        ScrollEntry entry;
        float height;
        std::string key, identity;
        bool arrived = false;
    };

    ChatRows& Fresh();

    Ref<LiveRows> source_;
    Reader read_;
    std::vector<Shown> shown_;
    /// The identities of the messages last read, once the chat has been read.
    std::optional<std::unordered_set<std::string>> known_;
    LiveState state_ = LiveState::Loading;
    bool stale_ = true;
};

/// The list of every chat, over the kit's online list: each row is as tall as the layout decision measured it
/// before it was shown, and the newest message stays in view while the reader is at the end.
class Qor_InfiniteScroll_Chat : public Component {
public:
    /// For a row that is not measured.
    static constexpr float DefaultItemSize = 200;
    /// No row is shorter.
    static constexpr float MinimumItemSize = 90;

    Ref<kit::LiveList> list;

    /// Rows are `ScrollItem`s, which bind the entries.
    void Show(ChatRows& rows);
    /// Brings the newest message into view, unless a finger presses a row.
    void MoveToLastData();

private:
    Ref<ChatRows> rows_;
};

/// The global chat for anybody online: the room as it was first read, oldest first, and after it each message in the
/// order it came. Waking it loads users and teams and joins the room; it is loading until the room has been read, or
/// for `RoomWaitSeconds` at most while the room cannot start.
class GlobalChatQuery : public live::Query<GlobalChatData> {
public:
    static constexpr double RoomWaitSeconds = 5;

    GlobalChatQuery();

    void Wake() override;
    /// The room says nothing when it has been read or trimmed: its list looks once a frame.
    void Poll();

protected:
    LiveState Gate() override;
    void Collect(std::vector<GlobalChatData>& rows) override;
    std::string KeyOf(const GlobalChatData& message) const override;
    std::string IdentityOf(const GlobalChatData& message) const override;

private:
    std::tuple<bool, size_t, bool> seen_;
    /// In game time.
    double waitUntil_ = 0;
    live::ArrivalOrder order_;
    /// Whether the places were given once the room had been read.
    bool placedOnceRead_ = false;
};

/// The private chat of one friendship, oldest first; empty once the friendship has gone. A chat that moves from
/// friendship to friendship names the one open at the time, and is invalidated when it moves.
class PlaymateChatQuery : public live::Query<GameFriendChatData> {
public:
    explicit PlaymateChatQuery(std::string friendshipId);
    explicit PlaymateChatQuery(std::function<std::string()> friendshipId);

    std::string FriendshipId() const { return friendshipId_(); }

protected:
    LiveState Gate() override;
    void Collect(std::vector<GameFriendChatData>& rows) override;
    std::string KeyOf(const GameFriendChatData& message) const override;
    std::string IdentityOf(const GameFriendChatData& message) const override;

private:
    std::function<std::string()> friendshipId_;
};

/// The messages of each chat, for `ChatRows`.
ChatRows::Reader TeamChatReader(live::TeamChatQuery& query, ChatMessageContentSetter& content);
ChatRows::Reader GlobalChatReader(GlobalChatQuery& query, ChatMessageContentSetter& content);
/// A message whose layout waits for the cloud is left out until it has come.
ChatRows::Reader PlaymateChatReader(PlaymateChatQuery& query, ChatMessageContentSetter& content);

/// Holds a `Qor_InfiniteScroll_Chat` of `makeRow`'s rows, which takes a reader less than a screen above the newest
/// line down to what comes and leaves one further up where she reads; give it a size.
View ChatScrollList(Template makeRow);

/// A chat, live, as its list shows it: the messages of its source that the layout decision admits.
class ChatView : public Component {
public:
    struct Source {
        std::unique_ptr<LiveRows> messages;
        ChatRows::Reader read;
        /// Once a frame, when the source must look for what it is not told.
        std::function<void()> poll;
    };
    /// The source, and how its messages become rows, for the view's measuring label.
    using Making = std::function<Source(ChatMessageContentSetter&)>;

    Ref<Qor_InfiniteScroll_Chat> scroll;
    Ref<ChatMessageContentSetter> content;
    Making make;

    /// None before the view has started.
    LiveRows* Messages() const { return source_.messages.get(); }
    /// Brings the newest line into view as soon as no finger presses a row.
    void GoToNewest() { toNewest_ = true; }

    void Start() override;
    void LateUpdate() override;

private:
    Source source_;
    std::optional<ChatRows> rows_;
    bool toNewest_ = false;
};

/// Chats over their own rows; give them a size.
View TeamChatList();
View GlobalChatList();
View PlaymateChatList(std::string friendshipId);
View PlaymateChatList(std::function<std::string()> friendshipId);

}  // namespace dm
