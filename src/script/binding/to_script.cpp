// Native values on their way to scripts.
#include <js/Array.h>
#include <js/ArrayBuffer.h>
#include <js/BigInt.h>
#include <js/MapAndSet.h>

#include "script/binding/conversions.h"
#include "script/runtime/realm.h"

namespace brannock::script {
namespace {

// Counterpart of `IntegerOf`: a minimum of 0 marks the bits as unsigned, so -1 becomes
// 18446744073709551615n for an unsigned type. A value without an exact type is taken as signed.
JS::BigInt* NewBigInt(JSContext* cx, const Value& value) {
    const int64_t bits = value.AsInteger();
    const bool isUnsigned = value.ExactType() && value.ExactType()->min == 0;
    return Check(cx, isUnsigned ? JS::NumberToBigInt(cx, static_cast<uint64_t>(bits)) : JS::NumberToBigInt(cx, bits));
}

// The engine would read some NaNs as pointers.
JS::Value Number(double real) { return JS::NumberValue(JS::CanonicalizeNaN(real)); }

JSObject* NewBuffer(JSContext* cx, const Bytes& bytes) {
    JSObject* buffer = Check(cx, JS::NewArrayBuffer(cx, bytes.size()));
    size_t length = 0;
    uint8_t* data = nullptr;
    // The data pointer is fetched after the allocation and used at once, with no engine call in
    // between that could move it. The script gets a copy of the bytes.
    JS::GetObjectAsArrayBuffer(buffer, &length, &data);
    std::ranges::copy(bytes, data);
    return buffer;
}

JSObject* NewVector(JSContext* cx, const Value& value) {
    const JS::RootedObject vector(cx, Check(cx, JS_NewPlainObject(cx)));
    const auto& components = value.ExactType()->components;
    for (size_t i = 0; i < components.size(); ++i) {
        const JS::RootedValue number(cx, Number(value.AsFloats()[i]));
        // The properties are enumerable, so `ReadAnyPlain` can count them when the object comes
        // back. Floats are widened, not rounded: 0.1f shows up as 0.10000000149011612.
        Check(cx, JS_DefinePropertyById(cx, vector, Runtime::Instance().Key(components[i]), number, JSPROP_ENUMERATE));
    }
    return vector;
}

JSObject* NewArray(Realm& realm, const Value::Items& items) {
    JSContext* cx = realm.Context();
    JS::RootedValueVector values(cx);
    Check(cx, values.resize(items.size()));
    // The items go into a rooted vector first, because each conversion may allocate and set off a
    // collection.
    for (size_t i = 0; i < items.size(); ++i) ToScript(realm, items[i], values[i]);
    return Check(cx, JS::NewArrayObject(cx, values));
}

JSObject* NewMap(Realm& realm, const Value::Entries& entries) {
    JSContext* cx = realm.Context();
    const JS::RootedObject map(cx, Check(cx, JS::NewMapObject(cx)));
    JS::RootedValue key(cx), item(cx);
    for (const auto& entry : entries) {
        ToScript(realm, entry.first, &key);
        ToScript(realm, entry.second, &item);
        // Script maps compare objects by identity. A vector key is a new object here, so a script
        // cannot look it up with an equal vector of its own.
        Check(cx, JS::MapSet(cx, map, key, item));
    }
    return map;
}

JSObject* FunctionOf(Realm& realm, Callable& callable) {
    JSObject* original = realm.Identities().Original(callable);
    return original ? original : NewDelegateFunction(realm, callable);
}

// A class that scripts cannot see goes by its name.
JS::Value ClassOf(Realm& realm, const Type& type) {
    if (type.isExposed && type.kind == Kind::Object) return JS::ObjectValue(*realm.Classes().Constructor(type));
    // The text can be passed back where a class is wanted, as `FromScript` looks such names up in
    // the registry.
    return JS::StringValue(NewText(realm.Context(), type.name));
}

}  // namespace

// Arrays and maps come back here for each item, so nested values are converted all the way down.
// The result is a fresh copy for them, while objects keep their identity.
void ToScript(Realm& realm, const Value& value, JS::MutableHandleValue result) {
    JSContext* cx = realm.Context();
    switch (value.GetKind()) {
        case Kind::Bool: return result.setBoolean(value.AsBool());
        case Kind::Int:
        // Ints take the way of reals, and whole numbers in the 32-bit range end up in the engine's
        // int form, which `IsPlainInt` asks for.
        case Kind::Real: return result.set(Number(value.AsReal()));
        case Kind::Long: return result.setBigInt(NewBigInt(cx, value));
        case Kind::Text: return result.setString(NewText(cx, value.AsText()));
        case Kind::Bytes: return result.setObject(*NewBuffer(cx, value.AsBytes()));
        case Kind::Vector: return result.setObject(*NewVector(cx, value));
        case Kind::Array: return result.setObject(*NewArray(realm, value.AsArray()));
        case Kind::Map: return result.setObject(*NewMap(realm, value.AsMap()));
        case Kind::Object:
            // A number given where an object is expected, such as an event's sender, reaches scripts as that number.
            if (const auto* number = dynamic_cast<const Boxed<int>*>(value.AsObject()))
                return result.setInt32(number->value);
            return result.setObject(*realm.Identities().Wrap(*value.AsObject()));
        case Kind::Callback: return result.setObject(*FunctionOf(realm, *value.AsCallback()));
        case Kind::Class: return result.set(ClassOf(realm, *value.AsClass()));
        default: return result.setNull();
    }
}

}  // namespace brannock::script
