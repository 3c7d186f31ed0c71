// Collections with identity. A script that holds one sees and makes the same changes as native code, whereas a
// plain vector or `OrderedMap` crosses to the scripts as a copy.
#pragma once

#include <algorithm>
#include <vector>

#include "base/object.h"
#include "base/ordered_map.h"

namespace brannock::inline base {

template <class T>
class List : public Object, public std::vector<T> {
public:
    List() = default;
    explicit List(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};

template <class K, class V>
class Dictionary : public Object, public OrderedMap<K, V> {
public:
    Dictionary() = default;
    explicit Dictionary(OrderedMap<K, V> entries) : OrderedMap<K, V>(std::move(entries)) {}
};

// -1 when the item is absent.
template <class T, class Item>
int IndexOf(const std::vector<T>& items, const Item& item) {
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <class T, class Item>
bool Contains(const std::vector<T>& items, const Item& item) {
    return IndexOf(items, item) >= 0;
}

template <class T, class Item>
bool RemoveFirst(std::vector<T>& items, const Item& item) {
    const int index = IndexOf(items, item);
    if (index >= 0) items.erase(items.begin() + index);
    return index >= 0;
}

}  // namespace brannock::inline base
