// What scripts see of the type registry. The binding and the API listing both follow these rules.
#pragma once

#include "base/reflection/type.h"

namespace brannock::script {

// The class itself if scripts may see it, or else its nearest base that they may.
const Type& VisibleClass(const Type& type);
// Null for the root and for a facade.
const Type* VisibleBase(const Type& type);

// The members that share a name, those of the most derived class first. Only a function has several.
using MemberGroup = std::vector<const Member*>;
// What a class adds to its visible base. The constructors are the group without a name.
std::vector<MemberGroup> VisibleMembers(const Type& type);
// What a plain object may set in a struct.
std::vector<const Member*> WritableProperties(const Type& type);

// The default value of each vector type.
std::vector<Value> VectorDefaults();

// The parameters that a script passes: all but the object of an instance member.
inline std::span<const Parameter> ScriptParameters(const Function& function, bool isStatic) {
    return std::span(function.parameters).subspan(isStatic ? 0 : 1);
}

// As TypeScript spells it.
std::string ScriptTypeName(const Type& type);

}  // namespace brannock::script
