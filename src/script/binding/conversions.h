// Script values to native values and back.
#pragma once

#include <cfloat>
#include <cmath>

#include "base/reflection/type.h"
#include "script/runtime/runtime.h"

namespace brannock::script {

// A script value that cannot serve as the type asked for.
struct Mismatch : Error {
    explicit Mismatch(const std::string& message) : Error(ErrorKind::Cast, message) {}
};

void ToScript(Realm& realm, const Value& value, JS::MutableHandleValue result);
Value FromScript(Realm& realm, JS::HandleValue value, const Type& type);
// False, 0 or null.
Value ZeroOf(const Type& type);

// How far a value is from a type: 0 when it is just that, and `kNoMatch` or more when it cannot be converted.
using Distance = uint64_t;
inline constexpr Distance kNoMatch = Distance{1} << 24;
Distance DistanceTo(Realm& realm, JS::HandleValue value, const Type& type);

// The commonest arguments, which need no conversion.
inline bool IsPlainInt(const JS::Value& value, const Type& type) {
    return type.kind == Kind::Int && value.isInt32() && value.toInt32() >= type.min && value.toInt32() <= type.max;
}
inline bool IsPlainReal(const JS::Value& value, const Type& type) {
    return type.kind == Kind::Real && value.isNumber() && std::abs(value.toNumber()) <= FLT_MAX;
}

}  // namespace brannock::script
