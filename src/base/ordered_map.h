// A hash map that iterates in insertion order and overwrites in place.
#pragma once

#include <list>
#include <unordered_map>
#include <vector>

#include "base/error.h"

namespace brannock::inline base {

// References to entries stay valid until those entries are removed.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<const K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        // A repeated key keeps its first place and takes its last value: {1, a}, {2, b}, {1, c}
        // gives 1: c, then 2: b.
        for (const auto& [key, value] : entries) Set(key, value);
    }
    // Rebuilt entry by entry, because a copied index would still hold iterators into the other
    // map's list.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) Set(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    // Taking the argument by value serves both copy and move. Swapped lists keep their iterators
    // valid, so each index still fits the list that it moves with.
    OrderedMap& operator=(OrderedMap other) noexcept {
        m_entries.swap(other.m_entries);
        m_index.swap(other.m_index);
        return *this;
    }

    V* Find(const K& key) {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &found->second->second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const K& key) const { return m_index.contains(key); }
    V ValueOr(const K& key, V fallback = {}) const {
        const V* value = Find(key);
        return value ? *value : std::move(fallback);
    }
    // A key-not-found error for an absent key.
    V& At(const K& key) {
        V* value = Find(key);
        if (!value) Throw(ErrorKind::KeyNotFound);
        return *value;
    }
    const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }
    V& operator[](const K& key) {
        V* value = Find(key);
        // Reading an absent key through `[]` inserts a default value; use `Find` or `ValueOr` to
        // look without changing the map.
        return value ? *value : Append(key, V{});
    }

    // A duplicate-key error for a key that is present.
    V& Add(const K& key, V value) {
        if (Contains(key)) Throw(ErrorKind::DuplicateKey);
        return Append(key, std::move(value));
    }
    V& Set(const K& key, V value) {
        V* present = Find(key);
        return present ? *present = std::move(value) : Append(key, std::move(value));
    }
    bool Remove(const K& key) {
        // The index node is taken out first because it holds the iterator to erase. `key` may
        // belong to the entry being removed, so it must not be read after the erase.
        const auto node = m_index.extract(key);
        if (node) m_entries.erase(node.mapped());
        return !node.empty();
    }
    void Clear() { *this = {}; }

    // Copies, for walks that change the map.
    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& entry : m_entries) keys.push_back(entry.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& entry : m_entries) values.push_back(entry.second);
        return values;
    }

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    // Order counts: the same pairs inserted in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    // The key must be absent. For a present one the index would keep its old iterator, and the new
    // list entry could not be found.
    V& Append(const K& key, V value) {
        const auto entry = m_entries.emplace(m_entries.end(), key, std::move(value));
        m_index.emplace(key, entry);
        return entry->second;
    }

    std::list<Entry> m_entries;
    // Stored iterators work because a list's iterators survive insertions and the removal of other
    // entries.
    std::unordered_map<K, typename std::list<Entry>::iterator> m_index;
};

}  // namespace brannock::inline base
