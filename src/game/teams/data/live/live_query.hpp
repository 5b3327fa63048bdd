#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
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

/// Keeps a chat's rows where they were first shown. A chat orders its messages by their seconds, which each sender's
/// device stamps by its own clock, so a message may come after others that it is stamped before: the rows read at
/// first keep the chat's order, and each that comes after them goes at the end, whatever its second, so that what the
/// screen shows never moves about.
class ArrivalOrder {
public:
    /// Orders `rows`, given in the chat's order, by when they came. A row is known by its identity through changes
    /// of its text; what `rows` no longer hold is forgotten.
    template <class Row, class IdentityOf>
    void Place(std::vector<Row>& rows, const IdentityOf& identityOf) {
        std::unordered_map<std::string, uint64_t> placed;
        std::vector<std::pair<uint64_t, size_t>> order;
        order.reserve(rows.size());
        for (size_t index = 0; index < rows.size(); ++index) {
            std::string identity = identityOf(rows[index]);
            const auto known = placed_.find(identity);
            const uint64_t place = known != placed_.end() ? known->second : next_++;
            placed.emplace(std::move(identity), place);
            order.emplace_back(place, index);
        }
        placed_ = std::move(placed);
        if (std::ranges::is_sorted(order)) return;
        std::ranges::sort(order);
        std::vector<Row> ordered;
        ordered.reserve(rows.size());
        for (const auto& [place, index] : order) ordered.push_back(std::move(rows[index]));
        rows = std::move(ordered);
    }
    /// The chat is read afresh: the next rows are placed in its order.
    void Forget() { placed_.clear(); }

private:
    std::unordered_map<std::string, uint64_t> placed_;
    uint64_t next_ = 0;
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
    /// Whether `where` reads the team cache too, whose changes the query then follows as well.
    bool readsTeams = false;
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
