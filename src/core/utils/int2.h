// A shared pair of integers: a skin and its index, or the start and end of timed goods.
#pragma once

#include "base/object.h"

namespace brannock::core {

class Int2 : public Object {
public:
    Int2() = default;
    Int2(int first, int second) : field1(first), field2(second) {}

    void Reset() { field1 = field2 = 0; }
    // The largest float when `field2` is 0.
    float DivFloat() const;
    int GetHashCode() const;
    std::string ToString() const;
    bool operator==(const Int2& other) const { return field1 == other.field1 && field2 == other.field2; }

    static void Fields(auto& self, auto&& field) {
        field("field1", self.field1);
        field("field2", self.field2);
    }

    int field1 = 0;
    int field2 = 0;
};

void DescribeInt2(TypeRegistry& types);

}  // namespace brannock::core
