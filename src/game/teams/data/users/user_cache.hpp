#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/ordered_map.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

/// User records by id, walked in the order that their ids were first added until `SortByLevel` orders them by level.
/// It keeps, beside the records, where each stood when they were last put in order, so that putting them in order
/// again after a few were stored moves only those, and counting the records above a level counts levels, not records:
/// the cache may hold a hundred thousand players, and a batch of their changes comes in a frame.
class UserCache {
public:
    /// The record may be stored through it: it counts as out of place until the next `SortByLevel`.
    UserRecord& operator[](const std::string& id);
    /// Null when absent.
    const UserRecord* Find(const std::string& id) const { return records_.Find(id); }
    bool contains(const std::string& id) const { return records_.contains(id); }
    bool erase(const std::string& id);
    void clear() { *this = {}; }
    size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }

    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

    /// Highest level first; equal levels keep the order that they had: a stable sort of all the records.
    void SortByLevel();
    /// The records whose level is above `level`.
    size_t CountAbove(int level) const;

private:
    /// Where a record stood when put in order: its level then, and its turn among those of that level.
    struct Place {
        int level;
        int64_t turn;
    };
    /// The records of one level, which stand together.
    struct Run {
        std::string first;
        size_t count = 0;
    };
    struct Mover {
        std::string id;
        std::optional<Place> from;
        int to;
    };

    int LevelOf(const std::string& id) const;
    void SortAll();
    void Unplace(const std::string& id);
    /// Puts the record after those of its level, or before them. The records added since stand last, from `added`.
    void PlaceLast(const std::string& id, int level, const std::string* added);
    void PlaceFirst(const std::string& id, int level);
    /// The first record of a level below, or null for the end.
    const std::string* FirstBelow(int level) const;

    OrderedMap<std::string, UserRecord> records_;
    /// Every record but those stored since, and new ones, with the runs of their levels, while `ordered_`.
    std::unordered_map<std::string, Place> places_;
    std::map<int, Run, std::greater<>> runs_;
    /// Ids stored since the records were last put in order, each as often as it was: of records that were there, and
    /// of those added, which stand at the end in that order.
    std::vector<std::string> stored_, added_;
    bool ordered_ = true;
    /// Below and above every turn given.
    int64_t lowest_ = 0, highest_ = 0;
};

}  // namespace dm
