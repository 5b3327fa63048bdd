#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/live_rows.hpp"

namespace dm::live {

/// Rows collected afresh from a cache when they are read after a change. A query over other data derives from it,
/// says what stands before its rows in `Gate`, collects them in `Collect`, and calls `Invalidate` when they may have
/// changed.
template <class Row>
class Query : public LiveRows {
public:
    LiveState State() override { return Fresh().state_; }
    int Count() override { return static_cast<int>(Fresh().rows_.size()); }
    std::string Key(int index) override { return KeyOf(Fresh().rows_.at(index)); }
    std::string Identity(int index) override { return IdentityOf(Fresh().rows_.at(index)); }
    const Row& At(int index) { return Fresh().rows_.at(index); }
    const std::vector<Row>& Rows() { return Fresh().rows_; }

    /// The rows may be out of date; `changed` is raised unless it has been since they were last read.
    void Invalidate() {
        if (!std::exchange(stale_, true)) changed();
    }

protected:
    /// `Ready` when nothing stands before the rows.
    virtual LiveState Gate() = 0;
    virtual void Collect(std::vector<Row>& rows) = 0;
    virtual std::string KeyOf(const Row& row) const = 0;
    virtual std::string IdentityOf(const Row& row) const { return KeyOf(row); }

private:
    Query& Fresh() {
        if (!std::exchange(stale_, false)) return *this;
        rows_.clear();
        state_ = Gate();
        if (state_ != LiveState::Ready) return *this;
        Collect(rows_);
        if (rows_.empty()) state_ = LiveState::Empty;
        return *this;
    }

    std::vector<Row> rows_;
    LiveState state_ = LiveState::Loading;
    bool stale_ = true;
};

/// Which records, in what order, and how many.
template <class Record>
struct Filter {
    /// All, when none.
    std::function<bool(const Record&)> where;
    /// The cache's order, when none; ties keep it too.
    std::function<bool(const Record&, const Record&)> before;
    size_t limit = std::numeric_limits<size_t>::max();
    /// Whether a signed-out player sees "Please log-In first!" rather than the rows.
    bool needsSignIn = true;
};

/// Picks, orders and cuts the records of a cache by `filter`.
template <class Record, class Cache>
void Select(const Cache& cache, const Filter<Record>& filter, std::vector<std::shared_ptr<Record>>& rows) {
    for (const auto& [id, record] : cache) {
        if (record && (!filter.where || filter.where(*record))) rows.push_back(record);
    }
    if (filter.before)
        std::ranges::stable_sort(rows, [&](const auto& a, const auto& b) { return filter.before(*a, *b); });
    if (rows.size() > filter.limit) rows.resize(filter.limit);
}

}  // namespace dm::live
