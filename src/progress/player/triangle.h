// A triple of values. Its integer form is an entry of goods: the id, the count, and an extra value such as a skin
// style.
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

namespace brannock::progress {

template <class T1 = int, class T2 = int, class T3 = int>
struct Triangle {
    // "5:3:0". A part that is missing or no integer is 0; more than three parts give three zeros.
    static Triangle Parse(std::string_view text);
    // "1:100,4:2". Nothing for the empty text.
    static std::vector<Triangle> ParseList(std::string_view text);

    // Each value's own text, joined by ':'; a null or destroyed object gives an empty text.
    std::string ToString() const { return fmt::format("{}:{}:{}", TextOf(V1), TextOf(V2), TextOf(V3)); }
    bool operator==(const Triangle&) const = default;

    T1 V1{};
    T2 V2{};
    T3 V3{};

private:
    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (requires { value->ToString(); }) {
            return value ? value->ToString() : std::string();
        } else {
            return fmt::format("{}", value);
        }
    }
};

// Only the integer form is read from text.
template <>
Triangle<> Triangle<>::Parse(std::string_view text);
template <>
std::vector<Triangle<>> Triangle<>::ParseList(std::string_view text);

}  // namespace brannock::progress
