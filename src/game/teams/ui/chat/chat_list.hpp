#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/view.hpp"
#include "game/core/live_rows.hpp"
#include "game/teams/data/live/live_records.hpp"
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
    void Wake() override { source_->Wake(); }

    const ScrollEntry& Entry(int index) { return Fresh().shown_.at(index).entry; }
    float Height(int index) { return Fresh().shown_.at(index).height; }

private:
    struct Shown {
        ScrollEntry entry;
        float height;
        std::string key;
    };

    ChatRows& Fresh();

    Ref<LiveRows> source_;
    Reader read_;
    std::vector<Shown> shown_;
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
    /// Binds the row of that entry again, if it is shown.
    void UpdateData(const ScrollEntry& entry);
    void MoveToLastData();

private:
    Ref<ChatRows> rows_;
};

/// The team chat's messages, for `ChatRows`.
ChatRows::Reader TeamChatReader(live::TeamChatQuery& query, ChatMessageContentSetter& content);

/// Holds a `Qor_InfiniteScroll_Chat` of `makeRow`'s rows; give it a size.
View ChatScrollList(Template makeRow);

/// The chat of the player's team, live, as its list shows it.
class TeamChatView : public Component {
public:
    Ref<Qor_InfiniteScroll_Chat> scroll;
    Ref<ChatMessageContentSetter> content;

    void Start() override;

private:
    live::TeamChatQuery query_;
    std::optional<ChatRows> rows_;
};

/// A `TeamChatView` over the rows of `ChatRow`; give it a size.
View TeamChatList();

}  // namespace dm
