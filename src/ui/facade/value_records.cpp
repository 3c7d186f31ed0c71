// `Int4` to `Int7` and `Float2` to `Float7`: tuples for the scripts' own use.
#include "base/reflection/type_registry.h"
#include "ui/facade/facade.h"

namespace brannock::ui {
namespace {

template <class T, size_t kCount>
struct ValueRecord {
    T fields[kCount];
};

// Ignores its index, so that a pack of indices expands to as many copies of `T`: three indices
// give a constructor taking `T, T, T`.
template <class T, size_t>
using FieldType = T;

template <class T, size_t kCount, size_t kIndex>
void DescribeField(TypeBuilder<ValueRecord<T, kCount>>& record) {
    // Names count from 1 and the array from 0, so `kIndex` 0 becomes "field1".
    record.Property(
        fmt::format("field{}", kIndex + 1), [](ValueRecord<T, kCount>& self) { return self.fields[kIndex]; },
        [](ValueRecord<T, kCount>& self, T value) { self.fields[kIndex] = value; });
}

// The indices must stay below 7, the number of names held. A shorter list, as `Int4` passes,
// leaves the other names empty, and those are not read because only the record's own indices are
// expanded.
template <class T, size_t... kIndices>
void DescribeRecord(TypeRegistry& types, std::string_view name, std::index_sequence<kIndices...>,
                    const std::array<std::string_view, 7>& parameterNames = {"field1", "field2", "field3", "field4",
                                                                             "field5", "field6", "field7"}) {
    auto record = types.Class<ValueRecord<T, sizeof...(kIndices)>>(name);
    record.template Constructor<FieldType<T, kIndices>...>(
        ParameterNames<sizeof...(kIndices)>({parameterNames[kIndices]...}));
    (DescribeField<T, sizeof...(kIndices), kIndices>(record), ...);
}

template <class T, size_t... kCounts>
void DescribeRecords(TypeRegistry& types, std::string_view prefix) {
    (DescribeRecord<T>(types, fmt::format("{}{}", prefix, kCounts), std::make_index_sequence<kCounts>()), ...);
}

}  // namespace

void DescribeValueRecords(TypeRegistry& types) {
    DescribeRecord<int>(types, "Int4", std::make_index_sequence<4>(), {"a", "b", "c", "d"});
    types.Class<ValueRecord<int, 4>>("Int4").Constructor<int, int>({"a", "b"});
    // 4 is left out because `Int4` is already described above, with parameter names of its own.
    DescribeRecords<int, 5, 6, 7>(types, "Int");
    DescribeRecords<float, 2, 3, 4, 5, 6, 7>(types, "Float");
}

}  // namespace brannock::ui
