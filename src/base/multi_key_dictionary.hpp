#pragma once

#include <map>

namespace dm {

/// A map of maps. Indexing by a first key that is missing adds an empty inner map under it.
template <class K1, class K2, class V>
struct MultiKeyDictionary : std::map<K1, std::map<K2, V>> {
    /// Adds nothing.
    bool ContainsKey(const K1& key1, const K2& key2) const {
        const auto inner = this->find(key1);
        return inner != this->end() && inner->second.contains(key2);
    }
};

}  // namespace dm
