// `dynamic_cast` for the casts that the frame, the binding and cloning make by the thousand.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace brannock::inline base {

namespace detail {

// No offset from the whole object is this one: the cast finds no target.
constexpr int32_t kNoTarget = INT32_MIN;

// Where the cast to one class lands in objects of one class, starting from one of their bases.
struct CastAnswer {
    const std::type_info *type = nullptr, *target = nullptr;
    int32_t source = 0, offset = kNoTarget;
};

// One table for every cast, so that each thread holds it once. The components of one object are of several classes,
// and two of them may share a set, so a set holds two answers: the one used last first.
inline thread_local std::array<std::array<CastAnswer, 2>, 128> g_castAnswers;

// The answer depends only on the class of the whole object and on which of its bases the cast starts from, so it is
// worked out once for each.
template <class Target, class Source>
Target* RememberedCast(Source* object, const std::type_info& type) {
    const std::type_info* target = &typeid(Target);
    const auto* whole = static_cast<const std::byte*>(dynamic_cast<const void*>(object));
    const auto source = static_cast<int32_t>(reinterpret_cast<const std::byte*>(object) - whole);
    const uintptr_t key = reinterpret_cast<uintptr_t>(&type) ^ (reinterpret_cast<uintptr_t>(target) << 7);
    auto& set = g_castAnswers[((key >> 4) * 0x9E3779B97F4A7C15u) >> 57];
    const auto found = std::ranges::find_if(set, [&](const CastAnswer& answer) {
        return answer.type == &type && answer.target == target && answer.source == source;
    });
    int32_t offset = kNoTarget;
    if (found != set.end()) {
        offset = found->offset;
        if (found != set.begin()) std::swap(set[0], set[1]);
    } else {
        Target* cast = dynamic_cast<Target*>(object);
        if (cast) offset = static_cast<int32_t>(reinterpret_cast<const std::byte*>(cast) - whole);
        set[1] = set[0];
        set[0] = {&type, target, source, offset};
    }
    if (offset == kNoTarget) return nullptr;
    return reinterpret_cast<Target*>(const_cast<std::byte*>(whole + offset));
}

}  // namespace detail

// Says what `dynamic_cast<T*>(object)` says. An object that is exactly of class `T` is told by its type alone, and
// the answer for any other class is remembered.
template <class T, class Source>
T* DynamicCast(Source* object) {
    using Target = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<Target, std::remove_cv_t<Source>>) {
        return object;
    } else {
        if (!object) return nullptr;
        const std::type_info& type = typeid(*object);
        if constexpr (requires { static_cast<T*>(object); }) {
            // Equal type records are one class; a class can have two only across shared libraries, and then the
            // remembered cast answers.
            if (&type == &typeid(Target)) return static_cast<T*>(object);
        }
        return detail::RememberedCast<T>(object, type);
    }
}

}  // namespace brannock::inline base
