// Ranges, bit lengths and sorted lists.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <vector>

#include "base/error.h"
#include "base/geometry.h"
#include "base/number.h"

namespace brannock::core {

// Both ends are included.
struct RangeData {
    float RangeMin = 0, RangeMax = 0;

    bool IsBetweenRange(float value) const { return RangeMin <= value && value <= RangeMax; }
    bool operator==(const RangeData&) const = default;
};

namespace MathHelper {

// Each list is sorted and free of overlaps.
inline std::vector<RangeData> GetIntersections(std::span<const RangeData> first, std::span<const RangeData> second) {
    std::vector<RangeData> overlaps;
    for (auto a = first.begin(), b = second.begin(); a != first.end() && b != second.end();) {
        const RangeData overlap{std::max(a->RangeMin, b->RangeMin), std::min(a->RangeMax, b->RangeMax)};
        if (overlap.RangeMin <= overlap.RangeMax) overlaps.push_back(overlap);
        ++(a->RangeMax > b->RangeMax ? b : a);
    }
    return overlaps;
}

// 0 for a negative number.
constexpr int GetBitCount(int64_t value) { return static_cast<int>(std::bit_width<uint64_t>(value > 0 ? value : 0)); }

}  // namespace MathHelper

namespace MathUtil {

// Flat along any axis.
inline bool IsBoundsInvalide(const Bounds& bounds) {
    return Approximately(bounds.size.x, 0) || Approximately(bounds.size.y, 0) || Approximately(bounds.size.z, 0);
}

}  // namespace MathUtil

namespace ListExtensions {

// An item equal to the last goes behind it, one equal to the first before it, and one equal to an element between
// them in front of the element that the halving search meets first.
template <class T, class Less = std::less<>>
void InsertSorted(std::vector<T>& list, T item, Less less = {}) {
    if (list.empty() || !less(item, list.back())) return list.push_back(std::move(item));
    ptrdiff_t place = 0;
    if (less(list.front(), item)) {
        ptrdiff_t low = 0, high = std::ssize(list) - 1;
        while (low <= high) {
            const ptrdiff_t middle = low + ((high - low) >> 1);
            if (less(list[middle], item)) {
                low = middle + 1;
            } else if (less(item, list[middle])) {
                high = middle - 1;
            } else {
                low = middle;
                break;
            }
        }
        place = low;
    }
    list.insert(list.begin() + place, std::move(item));
}

// A list without a halving search of its own: the item goes in front of the first element greater than it.
template <class Sequence, class Less = std::less<>>
requires(!std::derived_from<Sequence, std::vector<typename Sequence::value_type>>) &&
    requires(Sequence list, typename Sequence::value_type item) {
    list.insert(list.end(), item);
}
void InsertSorted(Sequence& list, typename Sequence::value_type item, Less less = {}) {
    if (list.empty() || !less(item, list.back())) return list.push_back(std::move(item));
    auto place = list.begin();
    if (less(list.front(), item))
        place = std::ranges::find_if(list, [&](const auto& element) { return less(item, element); });
    list.insert(place, std::move(item));
}

// An array has a fixed size.
template <class T, size_t N, class Less = std::less<>>
void InsertSorted(std::array<T, N>& /*list*/, const T& /*item*/, Less /*less*/ = {}) {
    throw Error(ErrorKind::NotSupported, "An array cannot grow.");
}

template <class T, size_t N, class Less = std::less<>>
void InsertSorted(std::span<T, N> /*list*/, const T& /*item*/, Less /*less*/ = {}) {
    throw Error(ErrorKind::NotSupported, "An array cannot grow.");
}

}  // namespace ListExtensions
}  // namespace brannock::core
