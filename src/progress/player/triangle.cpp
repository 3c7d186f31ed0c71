/*
 * Reads integer triples from colon-separated text, and comma-separated lists of them, without
 * reporting malformed input.
 */
#include "progress/player/triangle.h"

#include "base/number.h"
#include "base/text.h"

namespace brannock::progress {

template <>
Triangle<> Triangle<>::Parse(std::string_view text) {
    std::vector<std::string> parts = Split(text, ':');
    if (parts.size() > 3) return {};
    // Pads a short text so that `part` can index all three: "7:2" gives 7, 2, 0.
    parts.resize(3);
    const auto part = [&](int index) { return TryParse<int>(parts[index]).value_or(0); };
    return {part(0), part(1), part(2)};
}

template <>
std::vector<Triangle<>> Triangle<>::ParseList(std::string_view text) {
    std::vector<Triangle<>> triples;
    if (text.empty()) return triples;
    for (const std::string& part : Split(text, ',')) triples.push_back(Parse(part));
    return triples;
}

}  // namespace brannock::progress
