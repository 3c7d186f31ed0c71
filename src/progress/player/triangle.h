// An entry of goods: the id, the count, and an extra value such as a skin style.
#pragma once

#include <string>
#include <vector>

namespace brannock::progress {

struct Triangle {
    // "5:3:0". A part that is missing or no integer is 0; more than three parts give three zeros.
    static Triangle Parse(std::string_view text);
    // "1:100,4:2". Nothing for the empty text.
    static std::vector<Triangle> ParseList(std::string_view text);

    std::string ToString() const;
    bool operator==(const Triangle&) const = default;

    int V1 = 0, V2 = 0, V3 = 0;
};

}  // namespace brannock::progress
