// Script values on their way to native code. Nothing about them is trusted.
#include <fmt/format.h>
#include <js/Array.h>
#include <js/ArrayBuffer.h>
#include <js/BigInt.h>
#include <js/ForOfIterator.h>
#include <js/MapAndSet.h>
#include <js/experimental/TypedData.h>

#include "base/reflection/type_registry.h"
#include "script/binding/conversions.h"
#include "script/runtime/realm.h"

namespace brannock::script {
namespace {

// Counts nested calls of `Read`: 48 levels pass and the next one throws. This bounds the native
// recursion, which an array that contains itself would otherwise drive on.
constexpr int kMaxDepth = 48;
// The most native memory that one value may turn into.
constexpr size_t kMaxBytes = size_t{256} << 20;

// What a script value is, as far as that decides its conversion.
enum class Form { Null, Bool, Number, BigInt, Text, Symbol, Wrapper, Class, Function, Bytes, Array, Map, Plain };

// The order matters: wrappers and callables are objects too and would end up as `Plain` if they
// were not picked out first. A constructor of a native class is callable, so `ClassOfConstructor`
// tells it from an ordinary function. The array and map tests can fail with a script error, hence
// the check.
Form FormOfObject(JSContext* cx, JS::HandleValue value) {
    if (Wrappers::Unwrap(value)) return Form::Wrapper;
    const JS::RootedObject object(cx, &value.toObject());
    if (JS::IsCallable(object)) return ClassOfConstructor(value) ? Form::Class : Form::Function;
    if (JS::IsArrayBufferObject(object) || JS_IsArrayBufferViewObject(object)) return Form::Bytes;
    bool isArray = false, isMap = false;
    Check(cx, JS::IsArray(cx, object, &isArray) && JS::IsMapObject(cx, object, &isMap));
    return isArray ? Form::Array : isMap ? Form::Map : Form::Plain;
}

// Null and undefined both end up as `Null`, so a hole in an array reads like an explicit null.
Form FormOf(JSContext* cx, JS::HandleValue value) {
    if (value.isNumber()) return Form::Number;
    if (value.isString()) return Form::Text;
    if (value.isObject()) return FormOfObject(cx, value);
    if (value.isBoolean()) return Form::Bool;
    if (value.isBigInt()) return Form::BigInt;
    return value.isSymbol() ? Form::Symbol : Form::Null;
}

// Empty for a fraction and for a number outside the type. An unsigned 64-bit integer comes as its bits.
std::optional<int64_t> IntegerOf(const JS::Value& value, const Type& type) {
    const bool isUnsignedLong = type.kind == Kind::Long && type.min == 0;
    int64_t number = 0;
    if (value.isBigInt()) {
        // The largest unsigned value, 2^64 - 1, comes back as -1 with all its bits intact. A
        // negative BigInt does not fit here, falls through to the signed attempt and is then
        // refused by the minimum of 0.
        if (uint64_t bits = 0; isUnsignedLong && JS::BigIntFits(value.toBigInt(), &bits)) return bits;
        if (!JS::BigIntFits(value.toBigInt(), &number)) return std::nullopt;
    } else {
        const double real = value.toNumber();
        // NaN differs from itself, so it is refused here as well. An infinity equals its own
        // truncation and is caught by the range tests below.
        if (real != std::trunc(real)) return std::nullopt;
        if (isUnsignedLong && real >= 0 && real < 0x1p64) return static_cast<uint64_t>(real);
        // This must come before the cast, which is undefined for a double outside the target type.
        // The upper bound is exclusive because 2^63 is one more than the largest signed value.
        if (real < -0x1p63 || real >= 0x1p63) return std::nullopt;
        number = static_cast<int64_t>(real);
    }
    return number >= type.min && number <= type.max ? std::optional(number) : std::nullopt;
}

// `Kind::Real` covers both widths, so a double is told by the identity of its type. Any other real
// type is held to the range of a float.
bool IsDouble(const Type& type) { return &type == &TypeOf<double>() || &type == &TypeOf<std::optional<double>>(); }

// Native code reads null as an empty text, array or map.
bool TakesNull(const Type& type) {
    return type.isNullable || type.kind == Kind::Text || type.kind == Kind::Bytes || type.kind == Kind::Array ||
           type.kind == Kind::Map;
}

// The form in which a script writes a native array, map or live collection; `Plain` for any other type.
Form CollectionForm(const Type& type) {
    if (type.kind == Kind::Array || type.shape == Type::Shape::List) return Form::Array;
    return type.kind == Kind::Map || type.shape == Type::Shape::Map ? Form::Map : Form::Plain;
}

// Reads one value, with all that it contains.
class Reader {
public:
    explicit Reader(Realm& realm) : m_realm(realm), m_cx(realm.Context()) {}

    // Picks the reader by the wanted type and the form of the value. The readers return empty for
    // a plain mismatch, which becomes one message here naming both sides; a `Mismatch` thrown
    // deeper down passes through unchanged, so the script hears about the innermost value that
    // failed.
    Value Read(JS::HandleValue value, const Type& type) {
        if (++m_depth > kMaxDepth) throw Mismatch("The value contains itself, or is nested too deeply.");
        const Form form = FormOf(m_cx, value);
        std::optional<Value> read = type.kind == Kind::Any ? ReadAny(value, form) : ReadAs(value, form, type);
        if (!read) throw Mismatch(fmt::format("Expected {}, not {}.", Wanted(type), Describe(value, form)));
        // Lowered only on success. A throw leaves the count raised, which does no harm because it
        // ends the conversion and the next one has its own `Reader`.
        --m_depth;
        return *std::move(read);
    }

    Distance Measure(JS::HandleValue value, const Type& type) {
        // Anything will do for `Value`, so every closer type comes first.
        if (type.kind == Kind::Any) return 64;
        const Form form = FormOf(m_cx, value);
        switch (form) {
            // A nullable type is closer to null than a text, array or map that would merely read
            // it as empty.
            case Form::Null: return type.isNullable ? 0 : TakesNull(type) ? 1 : kNoMatch;
            case Form::Bool: return type.kind == Kind::Bool ? 0 : kNoMatch;
            case Form::Number:
            case Form::BigInt: return MeasureNumber(value, type);
            // A text may name a class, but the name is not looked up while measuring. An unknown
            // name still counts as distance 1 and fails in `FindClass` when the value is read.
            case Form::Text: return type.kind == Kind::Text ? 0 : type.kind == Kind::Class ? 1 : kNoMatch;
            case Form::Wrapper: return MeasureWrapper(Wrappers::Unwrap(value)->GetType(), type);
            case Form::Class: return type.kind == Kind::Class ? 0 : kNoMatch;
            case Form::Function: return type.kind == Kind::Callback ? 0 : kNoMatch;
            case Form::Bytes: return type.kind == Kind::Bytes ? 0 : kNoMatch;
            case Form::Array:
            case Form::Map: return form == CollectionForm(type) ? MeasureCollection(value, form, type) : kNoMatch;
            case Form::Plain: return MeasurePlain(value, type);
            default: return kNoMatch;
        }
    }

private:
    std::optional<Value> ReadAs(JS::HandleValue value, Form form, const Type& type) {
        switch (form) {
            case Form::Null: return TakesNull(type) ? std::optional(Value()) : std::nullopt;
            case Form::Number:
            case Form::BigInt: return ReadNumber(value, type);
            case Form::Wrapper: return ReadWrapper(*Wrappers::Unwrap(value), type);
            case Form::Array:
            case Form::Map: return ReadCollection(value, form, type);
            case Form::Plain: return ReadPlain(value, type);
            default: break;
        }
        // This has to come before the general case, which would read the text as a text and then
        // refuse it for its kind.
        if (form == Form::Text && type.kind == Kind::Class) return FindClass(ReadText(m_cx, value.toString()));
        // The remaining forms have one natural native kind each, so they are read as if for
        // `Value` and kept only if that kind is the one wanted: true serves a bool but is refused
        // for an int.
        Value read = ReadAny(value, form).value_or(Value());
        return read.GetKind() == type.kind ? std::optional(std::move(read)) : std::nullopt;
    }

    std::optional<Value> ReadAny(JS::HandleValue value, Form form) {
        switch (form) {
            case Form::Null: return Value();
            case Form::Bool: return Value::Bool(value.toBoolean());
            case Form::Number:
                // Without a wanted type a whole number in the range of an int becomes an int, and
                // the rest become doubles: 3 and 3.0 both arrive as the int 3, 2.5 as a double.
                if (const auto integer = IntegerOf(value, TypeOf<int>())) return Value::Int(*integer);
                return ReadNumber(value, TypeOf<double>());
            case Form::BigInt:
                // Signed is tried first, so only values from 2^63 to 2^64 - 1 arrive as unsigned.
                // Anything beyond either range is refused.
                if (auto number = ReadNumber(value, TypeOf<int64_t>())) return number;
                return ReadNumber(value, TypeOf<uint64_t>());
            case Form::Text:
                Spend(JS_GetStringLength(value.toString()));
                return Value::Text(ReadText(m_cx, value.toString()));
            case Form::Wrapper: return Value::Of(Wrappers::Unwrap(value));
            case Form::Class: return Value::Class(ClassOfConstructor(value));
            case Form::Function: return ReadFunction(value);
            case Form::Bytes: return ReadBytes(value.toObject());
            case Form::Array: return ReadArray(value, TypeOf<Value>());
            case Form::Map: return ReadMap(value, TypeOf<Value>(), TypeOf<Value>());
            case Form::Plain: return ReadAnyPlain(value);
            default: return std::nullopt;
        }
    }

    static std::optional<Value> ReadNumber(const JS::Value& value, const Type& type) {
        if (type.kind == Kind::Real) {
            const double real = value.isBigInt() ? JS::BigIntToNumber(value.toBigInt()) : value.toNumber();
            // NaN fails every comparison, so it is refused along with the infinities. A finite
            // number too large for a float, such as 1e39, is refused for a float rather than
            // turned into infinity, yet is accepted for a double.
            if (std::abs(real) <= (IsDouble(type) ? DBL_MAX : FLT_MAX)) return Value::Real(real, &type);
        } else if (type.kind == Kind::Int || type.kind == Kind::Long) {
            if (const auto integer = IntegerOf(value, type)) {
                return type.kind == Kind::Int ? Value::Int(*integer, &type) : Value::Long(*integer, &type);
            }
        }
        return std::nullopt;
    }

    std::optional<Value> ReadWrapper(Object& object, const Type& type) {
        const Type& actual = object.GetType();
        // The same rule that ranks overloads decides here, so a wrapper that measured as a match
        // is not turned down by a different test.
        if (MeasureWrapper(actual, type) >= kNoMatch) return std::nullopt;
        // Native code gets the very object when it asked for no collection, or when the object
        // already is of the wanted type.
        if (CollectionForm(type) == Form::Plain || actual.IsA(type)) return Value::Of(object);

        // Another kind of collection is copied, and its items are checked like a script's.
        JS::RootedValue contents(m_cx);
        // The copy takes a round trip through a script array or map. A live list of ints wanted as
        // an array of doubles becomes a script array first, and `Read` then converts each item.
        // Native code therefore works on a copy, and its changes do not reach the original
        // collection.
        ToScript(m_realm, VisibleClass(actual).Contents(object), &contents);
        return Read(contents, type);
    }

    std::optional<Value> ReadCollection(JS::HandleValue value, Form form, const Type& type) {
        if (form != CollectionForm(type)) return std::nullopt;
        const Value contents =
            form == Form::Array ? ReadArray(value, *type.element) : ReadMap(value, *type.key, *type.element);
        // The contents are already converted to the element type, so a live collection is built
        // from checked values only.
        return type.kind == Kind::Object ? Value::Of(type.CreateCollection(contents)) : contents;
    }

    Value ReadArray(JS::HandleValue value, const Type& element) {
        const JS::RootedObject array(m_cx, &value.toObject());
        uint32_t length = 0;
        Check(m_cx, JS::GetArrayLength(m_cx, array, &length));
        // Charged before the memory is reserved. A script can make an array of length 4294967295
        // without filling it, and reserving that many values would exhaust memory.
        Spend(length * sizeof(Value));
        Value::Items items;
        items.reserve(length);
        // The length is read once, but reading an item can run a getter that shortens the array.
        // Items that have gone read as undefined, and so as null, which the element type may
        // refuse.
        for (uint32_t i = 0; i < length; ++i) items.push_back(ReadElement(array, i, element));
        return Value::Array(std::move(items));
    }

    Value ReadMap(JS::HandleValue value, const Type& key, const Type& element) {
        JS::ForOfIterator iterator(m_cx);
        Check(m_cx, iterator.init(value));
        Value::Entries entries;
        JS::RootedValue entry(m_cx);
        for (bool isDone = false; Check(m_cx, iterator.next(&entry, &isDone)) && !isDone;) {
            // The iterator does not tell its length in advance, and a script can replace it with
            // one that never ends, so the charge is made for each entry as it comes.
            Spend(2 * sizeof(Value));
            const JS::RootedObject pair(m_cx, Check(m_cx, JS::ToObject(m_cx, entry)));
            // The braces fix the order of evaluation: the key is read before the item.
            entries.push_back({ReadElement(pair, 0, key), ReadElement(pair, 1, element)});
        }
        return Value::Map(std::move(entries));
    }

    Value ReadElement(JS::HandleObject array, uint32_t index, const Type& type) {
        JS::RootedValue item(m_cx);
        Check(m_cx, JS_GetElement(m_cx, array, index, &item));
        return Read(item, type);
    }

    Value ReadBytes(JSObject& object) {
        size_t length = 0;
        uint8_t* data = nullptr;
        // A view yields only its own window: a `Uint8Array` of 2 bytes at offset 4 gives those 2
        // bytes, not the whole buffer. The call finds nothing for a bare `ArrayBuffer`, which is
        // then read directly.
        if (bool isShared = false; !JS_GetObjectAsArrayBufferView(&object, &length, &isShared, &data)) {
            JS::GetObjectAsArrayBuffer(&object, &length, &data);
        }
        Spend(length);
        // The pointer belongs to the engine and may go stale at the next collection, so the bytes
        // are copied before any other call into it.
        return Value::Binary(Bytes(data, data + length));
    }

    Value ReadFunction(JS::HandleValue value) {
        const JS::RootedObject function(m_cx, &value.toObject());
        if (Callable* delegate = DelegateOfFunction(*function)) return Value::Callback(delegate);
        return Value::Callback(m_realm.Identities().Hold(function));
    }

    static Value FindClass(const std::string& name) {
        const Type* type = TypeRegistry::Instance().Find(name);
        if (!type) throw Mismatch(fmt::format("There is no class named '{}'.", name));
        return Value::Class(type);
    }

    std::optional<Value> ReadPlain(JS::HandleValue value, const Type& type) {
        const JS::RootedObject object(m_cx, &value.toObject());
        if (type.kind == Kind::Vector) return ReadVector(object, type);
        if (type.isStruct && type.create) return ReadStruct(object, type);
        if (&type == &TypeOf<Object>()) return Value::Of(m_realm.Identities().Hold(object));
        return std::nullopt;
    }

    // An object with just the components of a vector is one. Any other crosses unopened, and comes back as itself.
    Value ReadAnyPlain(JS::HandleValue value) {
        const JS::RootedObject object(m_cx, &value.toObject());
        JS::Rooted<JS::IdVector> keys(m_cx, JS::IdVector(m_cx));
        Check(m_cx, JS_Enumerate(m_cx, object, &keys));
        for (const Value& candidate : VectorDefaults()) {
            // Comparing the counts keeps data from being lost: an object with three keys is not
            // tried as a two-component vector, which would drop the third.
            if (candidate.ExactType()->components.size() != keys.length()) continue;
            if (auto vector = ReadVector(object, *candidate.ExactType())) return *vector;
        }
        return Value::Of(m_realm.Identities().Hold(object));
    }

    std::optional<Value> ReadVector(JS::HandleObject object, const Type& type) {
        Value::Floats floats{};
        JS::RootedValue component(m_cx);
        for (size_t i = 0; i < type.components.size(); ++i) {
            Check(m_cx, JS_GetPropertyById(m_cx, object, Runtime::Instance().Key(type.components[i]), &component));
            // A missing or non-numeric component only means that this is some other kind of
            // object, so the caller can go on. A number that does not fit a float throws instead
            // and ends the whole conversion.
            if (!component.isNumber()) return std::nullopt;
            if (!IsPlainReal(component, TypeOf<float>())) {
                throw Mismatch(fmt::format("The {} of a {} must be finite.", type.components[i], type.name));
            }
            floats[i] = static_cast<float>(component.toNumber());
        }
        return Value::Vector(type, floats);
    }

    // Starts from what `Create` makes and overwrites just the fields the script gives. A missing
    // or undefined field keeps its default, while null is converted like any other value. Keys
    // that match no writable property are ignored.
    Value ReadStruct(JS::HandleObject object, const Type& type) {
        const Ref<Object> made = type.Create();
        JS::RootedValue field(m_cx);
        for (const Member* property : WritableProperties(type)) {
            Spend(sizeof(Value));
            Check(m_cx, JS_GetProperty(m_cx, object, property->name.c_str(), &field));
            // The value is the last parameter of the setter, so its type is the one to convert to.
            if (!field.isUndefined()) property->Set(made.Get(), Read(field, *property->setter.parameters.back().type));
        }
        return Value::Of(made);
    }

    // For the number 3 an int is at 1, an enum at 2, a 64-bit integer at 3, a double at 4 and a
    // float at 5. The BigInt 3n is at 0 from a 64-bit integer. A fraction such as 2.5 matches only
    // the real types.
    static Distance MeasureNumber(const JS::Value& value, const Type& type) {
        if (!ReadNumber(value, type)) return kNoMatch;
        if (type.kind == Kind::Real) return IsDouble(type) ? 4 : 5;
        if (type.kind == Kind::Long) return value.isBigInt() ? 0 : 3;
        return type.IsEnum() ? 2 : 1;
    }

    // The distance is the number of steps up to the wanted base, so an overload for a nearer base
    // wins. A collection of the same form counts as 1 with the same element type and 32 otherwise,
    // as its items must then be converted one by one and may still fail.
    static Distance MeasureWrapper(const Type& actual, const Type& type) {
        Distance steps = 0;
        for (const Type* ancestor = &actual; ancestor; ancestor = ancestor->base) {
            if (ancestor == &type) return steps;
            ++steps;
        }
        if (const Form form = CollectionForm(type); form != Form::Plain) {
            const Type& visible = VisibleClass(actual);
            return form != CollectionForm(visible) ? kNoMatch : visible.element == type.element ? 1 : 32;
        }
        // Only the call can tell whether the object is of a class that nobody has described.
        return type.kind == Kind::Object && type.name.empty() ? 32 : kNoMatch;
    }

    // An array is judged by its first item.
    Distance MeasureCollection(JS::HandleValue value, Form form, const Type& type) {
        const JS::RootedObject collection(m_cx, &value.toObject());
        JS::RootedValue first(m_cx);
        if (form == Form::Array) Check(m_cx, JS_GetElement(m_cx, collection, 0, &first));
        // A live collection costs 1 more than a native array or map, so the latter wins between
        // two overloads. Adding to `kNoMatch` yields more than `kNoMatch`, which is why callers
        // compare with "or more". An empty array fits any element type, and a map is not opened at
        // all.
        return (type.kind == Kind::Object ? 1 : 0) + (first.isUndefined() ? 0 : Measure(first, *type.element));
    }

    // The vector type that uses most of the object is the closest.
    Distance MeasurePlain(JS::HandleValue value, const Type& type) {
        const JS::RootedObject object(m_cx, &value.toObject());
        // Four components give 0, three give 1 and two give 2. The subtraction is unsigned, so a
        // vector type must not have more than four. A struct is matched without looking at its
        // fields.
        if (type.kind == Kind::Vector) return ReadVector(object, type) ? 4 - type.components.size() : kNoMatch;
        return type.isStruct && type.create ? 8 : &type == &TypeOf<Object>() ? 32 : kNoMatch;
    }

    void Spend(size_t bytes) {
        // One total serves the whole value with all that it contains, and nothing is given back.
        // Many small nested arrays therefore reach the limit just as one big one does.
        if ((m_spent += bytes) > kMaxBytes) throw Mismatch("The value is too large.");
    }

    static std::string Wanted(const Type& type) {
        // The range is spelled out because "number" would not explain the refusal: for a type from
        // 0 to 255, the value 300 gives "Expected an integer from 0 to 255, not 300."
        if (type.kind == Kind::Int) return fmt::format("an integer from {} to {}", type.min, type.max);
        if (type.kind == Kind::Long) return type.min == 0 ? "an unsigned 64-bit integer" : "a 64-bit integer";
        if (type.kind == Kind::Any) return "a value that native code can hold";
        return type.kind == Kind::Real ? "a finite number" : ScriptTypeName(type);
    }

    std::string Describe(JS::HandleValue value, Form form) {
        if (form == Form::Wrapper) return ScriptTypeName(VisibleClass(Wrappers::Unwrap(value)->GetType()));
        // Only numbers are shown by value. Converting an object to text could run the script's own
        // `toString`.
        if (form == Form::Number) return ReadText(m_cx, Check(m_cx, JS::ToString(m_cx, value)));
        return JS::InformalValueTypeName(value);
    }

    Realm& m_realm;
    JSContext* m_cx;
    int m_depth = 0;
    size_t m_spent = 0;
};

}  // namespace

// A new `Reader` for each call gives every value its own depth and memory limits.
Value FromScript(Realm& realm, JS::HandleValue value, const Type& type) { return Reader(realm).Read(value, type); }

Distance DistanceTo(Realm& realm, JS::HandleValue value, const Type& type) {
    return Reader(realm).Measure(value, type);
}

Value ZeroOf(const Type& type) {
    // Tested before null, so that a struct yields a fresh object with its defaults.
    if (type.isStruct && type.create) return Value::Of(type.Create());
    if (TakesNull(type) || type.kind == Kind::Null) return {};
    if (type.kind == Kind::Vector) return Value::Vector(type, {});
    return type.kind == Kind::Bool ? Value::Bool(false) : Value::Int(0);
}

}  // namespace brannock::script
