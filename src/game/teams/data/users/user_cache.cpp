#include "game/teams/data/users/user_cache.hpp"

#include <algorithm>
#include <ranges>
#include <unordered_set>

namespace dm {
namespace {

/// Stored records beyond this share of all of them are put in order with all the others.
constexpr size_t ShareSortedApart = 8, FewSortedApart = 64;

}  // namespace

UserRecord& UserCache::operator[](const std::string& id) {
    (records_.contains(id) ? stored_ : added_).push_back(id);
    // Stored over and over while nothing puts them in order, as while offline: they will be sorted with the rest.
    if (stored_.size() + added_.size() > 2 * records_.size() + FewSortedApart) {
        ordered_ = false;
        stored_.clear();
        added_.clear();
    }
    return records_[id];
}

bool UserCache::erase(const std::string& id) {
    if (ordered_) Unplace(id);
    return records_.erase(id);
}

int UserCache::LevelOf(const std::string& id) const {
    const UserRecord* record = records_.Find(id);
    return record && *record ? (*record)->reachLevel : 0;
}

void UserCache::SortByLevel() {
    const size_t count = stored_.size() + added_.size();
    if (!ordered_ || count > std::max(FewSortedApart, records_.size() / ShareSortedApart)) return SortAll();
    // Each stored record once, in the order that they stand: those put in order before by their places, then the
    // added ones, each where it was last added.
    std::vector<Mover> movers;
    std::unordered_set<std::string> seen;
    for (std::string& id : stored_) {
        const auto place = places_.find(id);
        if (place == places_.end() || !seen.insert(id).second) continue;
        const int to = LevelOf(id);
        movers.push_back({std::move(id), place->second, to});
    }
    std::ranges::stable_sort(movers, [](const Mover& a, const Mover& b) {
        return a.from->level != b.from->level ? a.from->level > b.from->level : a.from->turn < b.from->turn;
    });
    const size_t firstAdded = movers.size();
    for (std::string& id : std::views::reverse(added_)) {
        if (!records_.contains(id) || places_.contains(id) || !seen.insert(id).second) continue;
        movers.push_back({std::move(id), std::nullopt, 0});
    }
    std::reverse(movers.begin() + static_cast<std::ptrdiff_t>(firstAdded), movers.end());
    stored_.clear();
    added_.clear();
    // A record that rose, or was added, goes after those of its new level that it followed, in their order; one that
    // fell goes before them, each before the one that followed it.
    for (size_t index = 0; index < movers.size(); ++index) {
        Mover& mover = movers[index];
        const size_t nextAdded = std::max(index + 1, firstAdded);
        const std::string* added = nextAdded < movers.size() ? &movers[nextAdded].id : nullptr;
        if (!mover.from) mover.to = LevelOf(mover.id);
        if (!mover.from || mover.from->level < mover.to) PlaceLast(mover.id, mover.to, added);
    }
    for (const Mover& mover : std::views::reverse(movers))
        if (mover.from && mover.from->level > mover.to) PlaceFirst(mover.id, mover.to);
}

size_t UserCache::CountAbove(int level) const {
    if (!ordered_ || !stored_.empty() || !added_.empty())
        return std::ranges::count_if(
            records_, [&](const auto& entry) { return entry.second && entry.second->reachLevel > level; });
    size_t count = 0;
    for (auto run = runs_.begin(); run != runs_.end() && run->first > level; ++run) count += run->second.count;
    return count;
}

void UserCache::SortAll() {
    records_.StableSort(
        [](const UserRecord& a, const UserRecord& b) { return (a ? a->reachLevel : 0) > (b ? b->reachLevel : 0); });
    places_.clear();
    runs_.clear();
    places_.reserve(records_.size());
    int64_t turn = 0;
    for (const auto& [id, record] : records_) {
        const int level = record ? record->reachLevel : 0;
        places_[id] = {level, turn++};
        Run& run = runs_[level];
        if (run.count++ == 0) run.first = id;
    }
    lowest_ = -1;
    highest_ = turn;
    stored_.clear();
    added_.clear();
    ordered_ = true;
}

void UserCache::Unplace(const std::string& id) {
    const auto place = places_.find(id);
    if (place == places_.end()) return;
    const auto run = runs_.find(place->second.level);
    if (--run->second.count == 0)
        runs_.erase(run);
    else if (run->second.first == id)
        run->second.first = *records_.KeyAfter(id);
    places_.erase(place);
}

const std::string* UserCache::FirstBelow(int level) const {
    const auto below = runs_.upper_bound(level);
    return below == runs_.end() ? nullptr : &below->second.first;
}

void UserCache::PlaceLast(const std::string& id, int level, const std::string* added) {
    Unplace(id);
    const std::string* below = FirstBelow(level);
    records_.MoveBefore(id, below ? below : added);
    places_[id] = {level, ++highest_};
    Run& run = runs_[level];
    if (run.count++ == 0) run.first = id;
}

void UserCache::PlaceFirst(const std::string& id, int level) {
    Unplace(id);
    const auto run = runs_.find(level);
    records_.MoveBefore(id, run != runs_.end() ? &run->second.first : FirstBelow(level));
    places_[id] = {level, --lowest_};
    Run& placed = runs_[level];
    placed.first = id;
    ++placed.count;
}

}  // namespace dm
