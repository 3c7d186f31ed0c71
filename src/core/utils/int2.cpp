/*
 * Computes the quotient, hash and text of an integer pair, and registers the pair's members by
 * name with the type registry.
 */
#include "core/utils/int2.h"

#include <fmt/format.h>

#include "base/number.h"
#include "base/reflection/type_registry.h"

namespace brannock::core {

float Int2::DivFloat() const {
    return field2 == 0 ? std::numeric_limits<float>::max() : static_cast<float>(field1) / static_cast<float>(field2);
}

// The multiplication makes the order count: (1, 2) gives 397 ^ 2 = 399, while (2, 1) gives 794 ^ 1
// = 795.
int Int2::GetHashCode() const { return WrappingMultiply(field1, 397) ^ field2; }

std::string Int2::ToString() const { return fmt::format("field1: {}, field2: {}", field1, field2); }

void DescribeInt2(TypeRegistry& types) {
    types.Class<Int2>("Int2")
        .Constructor<int, int>({"first", "second"}, {0, 0})
        .Property("field1", &Int2::field1)
        .Property("field2", &Int2::field2)
        .Method("Reset", &Int2::Reset)
        .Method("DivFloat", &Int2::DivFloat)
        .Method("GetHashCode", &Int2::GetHashCode)
        .Method("ToString", &Int2::ToString)
        .Method("Equals",
                [](Int2& self, const Ref<Object>& other) {
                    const Ref<Int2> pair = other.As<Int2>();
                    // An empty `pair` ends the test here, before it is dereferenced.
                    return pair && self == *pair;
                },
                {"other"});
}

}  // namespace brannock::core
