#pragma once

#include <map>
#include <utility>
#include <vector>

namespace crystalhold {

/// A map with two keys, which is also the map from the first key to the inner maps. Both levels are in key order.
template <class Key1, class Key2, class V>
class MultiKeyDictionary : public std::map<Key1, std::map<Key2, V>> {
public:
    /// Replaces any value that the pair already has.
    void Add(const Key1& key1, const Key2& key2, V value) { (*this)[key1].insert_or_assign(key2, std::move(value)); }

    /// Throws `std::out_of_range` for a pair that is not present.
    const V& At(const Key1& key1, const Key2& key2) const { return this->at(key1).at(key2); }

    bool ContainsKey(const Key1& key1, const Key2& key2) const {
        const auto inner = this->find(key1);
        return inner != this->end() && inner->second.contains(key2);
    }

    /// A pair that is not present gives false and resets `value`.
    bool TryGetValue(const Key1& key1, const Key2& key2, V& value) const {
        const bool present = ContainsKey(key1, key2);
        value = present ? At(key1, key2) : V{};
        return present;
    }

    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& [key1, inner] : *this) {
            for (const auto& [key2, value] : inner) values.push_back(value);
        }
        return values;
    }
};

}  // namespace crystalhold
