// Ranges, bit lengths and sorted lists.
#pragma once

#include <algorithm>
#include <bit>
#include <span>
#include <vector>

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

// The item goes behind its equals.
template <class T, class Less = std::less<>>
void InsertSorted(std::vector<T>& list, T item, Less less = {}) {
    const auto place = std::upper_bound(list.begin(), list.end(), item, less);
    list.insert(place, std::move(item));
}

}  // namespace ListExtensions
}  // namespace brannock::core
