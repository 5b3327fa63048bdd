#include "game/ui/kit/live_list.hpp"

#include <cmath>

#include "engine/ui/recycling_list.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/ui/kit/effects.hpp"

namespace dm::kit {
namespace {

Sprite PictureOf(LiveState state, const Sprite& empty) {
    switch (state) {
        case LiveState::Offline: return "noto/satellite-antenna";
        case LiveState::SignedOut: return "noto/locked-with-key";
        default: return empty;
    }
}

}  // namespace

void LiveList::Show(LiveRows& source, std::function<void(Node&, int)> bind, std::function<float(int)> measure) {
    if (source_) source_->changed.RemoveAll(*this);
    source_ = source;
    source.changed.Add(*this, &LiveList::OnChanged);
    bind_ = std::move(bind);
    measure_ = std::move(measure);
    heights_.clear();
    shownHeights_.clear();
    shownKeys_.clear();
    shownRows_.clear();
    // The list may still show the rows of a source that has changed since: those wait for the next `Apply`.
    rows->bindCell = Guard(*this, [this](Node& cell, int index) {
        if (source_ && index < source_->Count()) bind_(cell, index);
    });
    stale_ = true;
    if (IsActiveAndEnabled()) {
        source.Wake();
        Apply();
    }
}

void LiveList::OnEnable() {
    if (!source_) return;
    source_->Wake();
    Apply();
}

void LiveList::LateUpdate() {
    if (stale_ && source_) Apply();
}

bool LiveList::IsNearEnd() const {
    const ScrollView& scroll = *rows->GetNode().Get<ScrollView>();
    // Where she is headed: a reader who has just turned the wheel or flicked up has hardly left the end yet.
    return scroll.Destination() >= scroll.MaxOffset() - 1 - followWithin * scroll.ViewLength();
}

// A change waits while a finger presses a row: where the list cannot scroll by as much as the rows above it move, it
// would carry the row from under the finger, whose tap would be lost, or put another row there to take the tap.
void LiveList::Apply() {
    if (rows->IsActiveInHierarchy() && rows->IsHeld()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    state_ = source_ ? source_->State() : LiveState::Loading;
    const bool ready = state_ == LiveState::Ready;
    loading->SetActive(state_ == LiveState::Loading);
    notice->SetActive(!ready && state_ != LiveState::Loading);
    if (notice->IsActiveSelf()) {
        noticeText->SetTerm(state_ == LiveState::Empty ? emptyText : std::string(OnlineText(state_)));
        noticePicture->sprite = PictureOf(state_, emptyPicture);
    }

    // Reading the state may have brought a change, which is shown now.
    stale_ = false;
    const bool wasShown = rows->IsActiveSelf() && !shownHeights_.empty();
    // Not while a finger presses a row, which would slide from under it.
    const bool keepEnd = followEnd && (!wasShown || IsNearEnd()) && !rows->IsHeld();
    rows->SetActive(ready);
    if (!ready) {
        shownKeys_.clear();
        shownRows_.clear();
        return shownHeights_.clear();
    }

    const int count = source_->Count();
    std::vector<float> heights(count, rowHeight);
    // A measured list knows its rows, and a row's cell goes where the row has gone.
    std::vector<std::string> keys, identities;
    std::unordered_map<std::string, int> indexOf;
    if (measure_) {
        std::unordered_map<std::string, float> kept;
        for (int index = 0; index < count; ++index) {
            std::string key = source_->Key(index);
            const auto known = heights_.find(key);
            float height = known != heights_.end() ? known->second : measure_(index);
            if (!std::isfinite(height) || height <= 0) height = rowHeight;
            heights[index] = kept[key] = std::max(height, leastRowHeight);
            keys.push_back(std::move(key));
            indexOf.emplace(identities.emplace_back(source_->Identity(index)), index);
        }
        heights_ = std::move(kept);
    }
    if (heights == shownHeights_ && keys == shownKeys_) {
        rows->Refresh();
    } else if (!measure_) {
        rows->SetRows(heights);
        shownHeights_ = std::move(heights);
    } else {
        rows->SetRows(heights, [&](int index) {
            const auto found =
                index < static_cast<int>(shownRows_.size()) ? indexOf.find(shownRows_[index]) : indexOf.end();
            return found != indexOf.end() ? found->second : -1;
        });
        shownHeights_ = std::move(heights);
        shownKeys_ = std::move(keys);
        shownRows_ = std::move(identities);
    }
    if (keepEnd && count > 0) rows->ScrollTo(count - 1, 1);
}

void LiveList::ScrollTo(int index, float place) {
    if (stale_ && source_) Apply();
    rows->ScrollTo(index, place);
}

View OnlineList(Template makeRow, const LiveListOptions& options) {
    View view("LiveList");
    auto& list = view.Add<LiveList>();
    list.emptyText = options.emptyText;
    list.emptyPicture = options.emptyPicture;
    list.rowHeight = options.rowHeight;
    list.followEnd = options.followEnd;
    list.followWithin = options.followWithin;
    return view.Children(kit::List(std::move(makeRow), 1, options.gap).Stretch().Hidden().Into(list.rows),
        kit::Column({.gap = Gap::Large}, kit::Icon(options.emptyPicture, 220).Into(list.noticePicture),
            kit::Label("").Size(760, 150).Into(list.noticeText))
            .Hidden()
            .Into(list.notice),
        kit::Column({.gap = Gap::Medium}, kit::Bobbing(kit::Flipbook(kit::Dishes(), 200, 0.4f), {0, 20}, 1.2f),
            kit::Label("Loading...", kit::type::Heading()).Size(600, 90))
            .Hidden()
            .Into(list.loading));
}

}  // namespace dm::kit
