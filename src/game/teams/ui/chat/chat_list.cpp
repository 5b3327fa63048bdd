#include "game/teams/ui/chat/chat_list.hpp"

#include "engine/ui/recycling_list.hpp"
#include "game/teams/ui/chat/chat_row.hpp"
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
    if (state_ != LiveState::Ready) return *this;
    const int count = source_->Count();
    for (int index = 0; index < count; ++index) {
        auto [entry, information] = read_(index);
        if (entry && information.canShowMessage)
            shown_.push_back({std::move(entry), information.sizeDelta.y, source_->Key(index)});
    }
    if (shown_.empty()) state_ = LiveState::Empty;
    return *this;
}

void Qor_InfiniteScroll_Chat::Show(ChatRows& rows) {
    rows_ = rows;
    list->Show(
        rows,
        [this](Node& cell, int index) {
            if (rows_) cell.Get<ScrollItem>()->UpdateData(rows_->Entry(index));
        },
        [this](int index) { return rows_ ? rows_->Height(index) : DefaultItemSize; });
}

void Qor_InfiniteScroll_Chat::UpdateData(const ScrollEntry& entry) {
    if (!rows_) return;
    for (int index = 0; index < rows_->Count(); ++index) {
        if (rows_->Entry(index) != entry) continue;
        if (const Ref<Node> cell = list->rows->CellOf(index)) cell->Get<ScrollItem>()->UpdateData(entry);
        return;
    }
}

void Qor_InfiniteScroll_Chat::MoveToLastData() {
    if (rows_ && rows_->Count() > 0) list->ScrollTo(rows_->Count() - 1, 1);
}

ChatRows::Reader TeamChatReader(live::TeamChatQuery& query, ChatMessageContentSetter& content) {
    return [query = Ref(&query), content = Ref(&content)](int index) -> std::pair<ScrollEntry, MessageShowInformation> {
        if (!query || !content) return {};
        const ChatMessage& message = query->At(index);
        return {std::make_shared<ChatInifiniteScrollData>(message), content->GetChatMessageShowInformation(message)};
    };
}

View ChatScrollList(Template makeRow) {
    View view = kit::OnlineList(std::move(makeRow), {.emptyText = "No messages yet. Say hello!",
                                                        .emptyPicture = "noto/speech-balloon",
                                                        .rowHeight = Qor_InfiniteScroll_Chat::DefaultItemSize,
                                                        .gap = kit::Gap::Tiny,
                                                        .followEnd = true});
    auto& chat = view.Add<Qor_InfiniteScroll_Chat>();
    chat.list = view.GetNode().Get<kit::LiveList>();
    chat.list->leastRowHeight = Qor_InfiniteScroll_Chat::MinimumItemSize;
    return view;
}

void TeamChatView::Start() {
    rows_.emplace(query_, TeamChatReader(query_, *content));
    scroll->Show(*rows_);
}

View TeamChatList() {
    View view = ChatScrollList(ChatRow);
    View measure = ChatMessageContent();
    auto& chat = view.Add<TeamChatView>();
    chat.scroll = view.GetNode().Get<Qor_InfiniteScroll_Chat>();
    chat.content = measure.GetNode().Get<ChatMessageContentSetter>();
    return view.Children(std::move(measure));
}

}  // namespace dm
