// The records that the SDKs answer with. One list of members gives a record's JSON and its script properties:
//
//     static void Members(auto&& member) { member("code", &QuaError::code); }
#pragma once

#include "base/json_record.h"
#include "base/text.h"

namespace brannock::platform {

struct SdkRecord : Object {
    template <class Self>
    static void Fields(Self& self, auto&& field) {
        Self::Members([&](std::string_view name, auto member) { field(name, self.*member); });
    }
};

template <class T>
Ref<T> ParseRecord(std::string_view json) {
    const auto record = MakeRef<T>();
    ReadJson(Json::Parse(json), *record);
    return record;
}

// Scripts reach each member by its name, and by that name with a capital.
template <class T>
void DescribeMembers(auto& type) {
    T::Members([&](std::string_view name, auto member) {
        type.Property(name, member).Property(ToUpper(name.substr(0, 1)).append(name.substr(1)), member);
    });
}

}  // namespace brannock::platform
