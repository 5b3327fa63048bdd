#pragma once

#include <initializer_list>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

namespace dm {

/// A hash map that is walked in the order its keys were first added. Entries never move.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;
    using key_type = Key;
    using mapped_type = Value;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) { Append(entries); }
    OrderedMap(const OrderedMap& other) { Append(other); }
    OrderedMap(OrderedMap&&) = default;
    OrderedMap& operator=(OrderedMap other) {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        return *this;
    }

    Value& operator[](const Key& key) {
        const auto [place, added] = index_.try_emplace(key);
        if (added) place->second = entries_.emplace(entries_.end(), key, Value());
        return place->second->second;
    }
    /// Null when absent.
    Value* Find(const Key& key) { return contains(key) ? &index_.at(key)->second : nullptr; }
    const Value* Find(const Key& key) const { return contains(key) ? &index_.at(key)->second : nullptr; }

    /// Reorders by value; equal values keep their order.
    void StableSort(const auto& before) {
        entries_.sort([&](const Entry& a, const Entry& b) { return before(a.second, b.second); });
    }

    /// Moves an entry before another, or to the end with none.
    void MoveBefore(const Key& key, const Key* before) {
        entries_.splice(before ? index_.at(*before) : entries_.end(), entries_, index_.at(key));
    }
    /// The key of the entry that follows, or null for the last.
    const Key* KeyAfter(const Key& key) const {
        const auto next = std::next(index_.at(key));
        return next == entries_.end() ? nullptr : &next->first;
    }

    bool contains(const Key& key) const { return index_.contains(key); }
    bool erase(const Key& key) {
        const auto found = index_.extract(key);
        if (found) entries_.erase(found.mapped());
        return !found.empty();
    }
    void clear() { *this = {}; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    void Append(const auto& entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    std::list<Entry> entries_;
    std::unordered_map<Key, typename std::list<Entry>::iterator> index_;
};

}  // namespace dm
