// How each C++ type is described, and turned into a `Value` and back. Another type joins by specialising `Convert`.
#pragma once

#include <cstring>
#include <limits>

#include "base/collections.h"
#include "base/delegate.h"
#include "base/geometry.h"
#include "base/reflection/type.h"

namespace brannock::inline base {

// A specialisation supplies `To` and `From` for whatever can cross as a value. For its description
// it has either `Describe`, which fills a new `Type`, or `DescribedAs`, which names the C++ type
// whose description it shares.
template <class T>
struct Convert;

// A specialisation with `static void Describe(Type&)` describes a class template's instances on first use.
template <class T>
struct SelfDescribing {};

namespace detail {

// Out of line, because every described type instantiates its caller.
Type& NewType();
void DescribeClass(Type& type, const std::type_info& native, bool isStruct);
[[noreturn]] void ThrowWrongClass(const Value& value, const Type& expected);

template <class T>
Type& MutableTypeOf() {
    // Starts null and is assigned later, because re-entering the initialiser of a function's
    // static is undefined. A nested call may therefore return a `Type` that is not filled yet, so
    // a `Describe` that can recurse should store its address and not read it.
    static Type* type = nullptr;
    // Published before it is filled, since a class may mention itself.
    if (!type) Convert<T>::Describe(*(type = &NewType()));
    return *type;
}

}  // namespace detail

template <class T>
const Type& TypeOf() {
    using Plain = std::remove_cvref_t<T>;
    // Const and references are stripped and `DescribedAs` is followed, so `T`, `const T&` and
    // `Ref<T>` share one `Type` for a class.
    if constexpr (requires { typename Convert<Plain>::DescribedAs; }) {
        return TypeOf<typename Convert<Plain>::DescribedAs>();
    } else {
        return detail::MutableTypeOf<Plain>();
    }
}

template <class T>
Value ToValue(const T& value) {
    return Convert<T>::To(value);
}
// Takes string literals too, for which the template would deduce an array type that `Convert`
// refuses.
inline Value ToValue(const char* text) { return Value::Text(text); }

// What it returns may refer into the value.
template <class T>
decltype(auto) FromValue(const Value& value) {
    return Convert<std::remove_cvref_t<T>>::From(value);
}

// A described enum's member name, or its number when no member has it.
template <class Enum>
requires std::is_enum_v<Enum> std::string ToText(Enum value) {
    return TypeOf<Enum>().EnumName(static_cast<int64_t>(value));
}

// Classes. An `Object` is shared and must be alive to be taken by reference; any other is a struct, and is copied.
template <class T>
struct Convert {
    static_assert(std::is_class_v<T>, "This type cannot cross to scripts and files.");
    // The presence of this member, whatever its value, also tells `kIsOut` that a writable
    // reference is an object or a struct. Adding it to another specialisation would stop its
    // references from being out parameters.
    static constexpr bool kIsObject = std::derived_from<T, Object>;

    static void Describe(Type& type) {
        detail::DescribeClass(type, typeid(T), !kIsObject);
        // A struct is measured with the box that carries it.
        type.footprint = [](const Object&) { return sizeof(std::conditional_t<kIsObject, T, Boxed<T>>); };
        if constexpr (requires { SelfDescribing<T>::Describe(type); }) SelfDescribing<T>::Describe(type);
    }
    static Value To(const T& value) {
        if constexpr (kIsObject) {
            // The value refers to the object itself, so changes made through it reach the original
            // even though it came in as const.
            return Value::Of(const_cast<T*>(&value));
        } else {
            // The struct is copied into a new box, so later changes to the value do not reach the
            // original.
            const auto box = MakeRef<Boxed<T>>(value);
            box->type = &TypeOf<T>();
            return Value::Of(box);
        }
    }
    static T& From(const Value& value) {
        Object* object = value.AsObject();
        // Tested before the cast, so that a wrong-class error concerns a live object. A struct
        // cannot be read from null either; take a `std::optional` for that.
        if (!object || object->IsDestroyed()) Throw(ErrorKind::NullReference);
        auto* typed = DynamicCast<std::conditional_t<kIsObject, T, Boxed<T>>>(object);
        if (!typed) detail::ThrowWrongClass(value, TypeOf<T>());
        if constexpr (kIsObject) {
            return *typed;
        } else {
            // A reference into the box, not a copy: `FieldBinder` sets a struct's field by writing
            // through it.
            return typed->value;
        }
    }
};

// May be null or destroyed.
template <class T>
struct Convert<Ref<T>> {
    using DescribedAs = T;
    static Value To(const Ref<T>& ref) { return Value::Of(ref.Identity()); }
    static Ref<T> From(const Value& value) {
        T* typed = DynamicCast<T>(value.AsObject());
        // The cast gives null both for a null value and for an object of another class; only the
        // second is an error.
        if (!typed && !value.IsNull()) detail::ThrowWrongClass(value, TypeOf<T>());
        return typed;
    }
};

template <>
struct Convert<void> {
    // Nothing to fill in, but `TypeOf<void>` must exist as the result type of functions and
    // callbacks that return nothing.
    static void Describe(Type&) {}
};

template <>
struct Convert<Value> {
    static void Describe(Type& type) {
        type.kind = Kind::Any;
        type.isNullable = true;
    }
    static Value To(const Value& value) { return value; }
    static const Value& From(const Value& value) { return value; }
};

template <>
struct Convert<const Type*> {
    static void Describe(Type& type) {
        type.kind = Kind::Class;
        type.isNullable = true;
    }
    static Value To(const Type* type) { return Value::Class(type); }
    static const Type* From(const Value& value) { return value.AsClass(); }
};

template <>
struct Convert<Type> {
    using DescribedAs = const Type*;
    static Value To(const Type& type) { return Value::Class(&type); }
    // A reference cannot stand for null, so the class goes through `Require`. Take a `const Type*`
    // where null is a legal answer.
    static const Type& From(const Value& value) { return Require(value.AsClass()); }
};

template <>
struct Convert<bool> {
    static void Describe(Type& type) { type.kind = Kind::Bool; }
    static Value To(bool value) { return Value::Bool(value); }
    static bool From(const Value& value) { return value.AsBool(); }
};

template <std::integral T>
struct Convert<T> {
    static constexpr bool kIsLong = sizeof(T) == 8;

    static void Describe(Type& type) {
        type.kind = kIsLong ? Kind::Long : Kind::Int;
        type.min = std::numeric_limits<T>::min();
        // The bounds are signed, so `uint64_t` is capped at `INT64_MAX`; its own maximum would
        // turn into -1.
        type.max = kIsLong ? INT64_MAX : static_cast<int64_t>(std::numeric_limits<T>::max());
    }
    static Value To(T value) {
        // A `uint64_t` above `INT64_MAX` is passed on as a negative number with the same bits, and
        // the cast in `From` restores it.
        return kIsLong ? Value::Long(static_cast<int64_t>(value), &TypeOf<T>())
                       : Value::Int(static_cast<int64_t>(value));
    }
    static T From(const Value& value) {
        const int64_t number = value.AsInteger();
        // The number must survive the trip through `T`. For `uint8_t`, 300 becomes 44 and throws;
        // for `uint32_t`, -1 becomes 4294967295 and throws. Eight-byte types skip the test, since
        // they keep all the bits.
        if (!kIsLong && static_cast<int64_t>(static_cast<T>(number)) != number) Throw(ErrorKind::Overflow);
        return static_cast<T>(number);
    }
};

// Any number passes, not only the members'.
template <class T>
requires std::is_enum_v<T>
struct Convert<T> {
    static void Describe(Type& type) { Convert<int>::Describe(type); }
    // Enums travel as `int`, so their members must fit in one. The enum's own `Type` goes along
    // with the number.
    static Value To(T value) { return Value::Int(static_cast<int>(value), &TypeOf<T>()); }
    static T From(const Value& value) { return static_cast<T>(Convert<int>::From(value)); }
};

template <std::floating_point T>
struct Convert<T> {
    static void Describe(Type& type) { type.kind = Kind::Real; }
    static Value To(T value) { return Value::Real(value, &TypeOf<T>()); }
    // Narrowing to `float` rounds silently, unlike the integers, which throw when a number does
    // not fit.
    static T From(const Value& value) { return static_cast<T>(value.AsReal()); }
};

// Null reads as the empty text; take an `OptionalText` to tell the two apart.
template <>
struct Convert<std::string> {
    static void Describe(Type& type) { type.kind = Kind::Text; }
    static Value To(std::string_view text) { return Value::Text(std::string(text)); }
    static const std::string& From(const Value& value) { return value.AsText(); }
};

// Inherits `From`, so the view points at the text that the value returned and must not outlive it.
// Its `Type` is a separate instance from that of `std::string`, though filled alike.
template <>
struct Convert<std::string_view> : Convert<std::string> {};

template <>
struct Convert<Bytes> {
    static void Describe(Type& type) { type.kind = Kind::Bytes; }
    static Value To(const Bytes& bytes) { return Value::Binary(bytes); }
    static const Bytes& From(const Value& value) { return value.AsBytes(); }
};

namespace detail {

template <class T>
struct DescribeOptional {
    // Copies the finished description of `T` before marking it, so that `T` itself does not become
    // nullable.
    static void Describe(Type& type) { (type = TypeOf<T>()).isNullable = true; }
};

// A struct is nullable as it is, and must keep its one description.
template <class T>
requires(!Convert<T>::kIsObject) struct DescribeOptional<T> {
    using DescribedAs = T;
};

}  // namespace detail

template <class T>
struct Convert<std::optional<T>> : detail::DescribeOptional<T> {
    static Value To(const std::optional<T>& value) { return value ? ToValue(*value) : Value(); }
    static std::optional<T> From(const Value& value) {
        // Null is tested first because `FromValue` may reject it, as it does for a struct, or read
        // it as something else, as text does.
        return value.IsNull() ? std::nullopt : std::optional<T>(FromValue<T>(value));
    }
};

namespace detail {

void DescribeVector(Type& type, const char* name, std::initializer_list<const char*> components);

template <class T>
struct ConvertVector {
    // The vector is copied as raw bytes, so its members must lie in memory in the order of the
    // component names given to `DescribeVector`. Floats that a smaller vector does not reach stay
    // zero.
    static_assert(std::is_standard_layout_v<T> && sizeof(T) <= sizeof(Value::Floats));

    static Value To(const T& vector) {
        Value::Floats floats{};
        std::memcpy(floats.data(), &vector, sizeof vector);
        return Value::Vector(TypeOf<T>(), floats);
    }
    static T From(const Value& value) {
        T vector;
        std::memcpy(static_cast<void*>(&vector), value.AsFloats().data(), sizeof vector);
        return vector;
    }
};

}  // namespace detail

template <>
struct Convert<Vector2> : detail::ConvertVector<Vector2> {
    static void Describe(Type& type) { detail::DescribeVector(type, "Vector2", {"x", "y"}); }
};
template <>
struct Convert<Vector3> : detail::ConvertVector<Vector3> {
    static void Describe(Type& type) { detail::DescribeVector(type, "Vector3", {"x", "y", "z"}); }
};
template <>
struct Convert<Vector4> : detail::ConvertVector<Vector4> {
    static void Describe(Type& type) { detail::DescribeVector(type, "Vector4", {"x", "y", "z", "w"}); }
};
template <>
struct Convert<Quaternion> : detail::ConvertVector<Quaternion> {
    // The names below start with x, so a layout that put w first would mix up the components.
    static_assert(offsetof(Quaternion, x) == 0);
    static void Describe(Type& type) { detail::DescribeVector(type, "Quaternion", {"x", "y", "z", "w"}); }
};
template <>
struct Convert<Color> : detail::ConvertVector<Color> {
    static void Describe(Type& type) { detail::DescribeVector(type, "Color", {"r", "g", "b", "a"}); }
};
template <>
struct Convert<Rect> : detail::ConvertVector<Rect> {
    static void Describe(Type& type) { detail::DescribeVector(type, "Rect", {"x", "y", "width", "height"}); }
};

template <class T>
struct Convert<std::vector<T>> {
    static void Describe(Type& type) {
        type.kind = Kind::Array;
        type.element = &TypeOf<T>();
    }
    static Value To(const std::vector<T>& items) {
        Value::Items values;
        values.reserve(items.size());
        for (const T& item : items) values.push_back(ToValue(item));
        return Value::Array(std::move(values));
    }
    // Builds a new vector, so changes to it do not reach the value. One item that fails to convert
    // fails the whole array.
    static std::vector<T> From(const Value& value) {
        std::vector<T> items;
        for (const Value& item : value.AsArray()) items.push_back(FromValue<T>(item));
        return items;
    }
};

template <class K, class V>
struct Convert<OrderedMap<K, V>> {
    static void Describe(Type& type) {
        type.kind = Kind::Map;
        type.key = &TypeOf<K>();
        type.element = &TypeOf<V>();
    }
    static Value To(const OrderedMap<K, V>& map) {
        Value::Entries entries;
        for (const auto& [key, value] : map) entries.emplace_back(ToValue(key), ToValue(value));
        return Value::Map(std::move(entries));
    }
    static OrderedMap<K, V> From(const Value& value) {
        OrderedMap<K, V> map;
        // Keys are added in the value's order. If two of them convert to the same `K`, the later
        // item wins and keeps the earlier one's place.
        for (const auto& [key, item] : value.AsMap()) map.Set(FromValue<K>(key), FromValue<V>(item));
        return map;
    }
};

template <class R, class... Args>
struct Convert<Delegate<R(Args...)>> {
    using Callback = Delegate<R(Args...)>;

    static void Describe(Type& type) {
        type.kind = Kind::Callback;
        type.isNullable = true;
        type.parameters = {&TypeOf<Args>()...};
        type.result = &TypeOf<R>();
    }
    static Value To(const Callback& callback) {
        if (!callback) return {};
        // A callback that `From` made over a `Callable` goes back as that same callable, so
        // repeated crossings do not pile up wrappers. Other callbacks are wrapped in a `Native`.
        const Ref<Callable> source = callback.Source().template As<Callable>();
        return Value::Callback(source ? source : Ref<Callable>(MakeRef<Native>(callback)));
    }
    static Callback From(const Value& value) {
        Callable* callable = value.AsCallback();
        if (!callable) return {};
        // The reverse shortcut: a wrapped callback of exactly this signature is handed back as it
        // was. One of another signature fails the cast and is called through `Invoke`, with its
        // arguments converted.
        if (const auto* native = dynamic_cast<Native*>(callable)) return native->callback;
        // The lambda holds a plain pointer, so the callable must stay alive for as long as the
        // callback can be called.
        return Callback::For(callable, [callable](Args... args) -> R {
            // Arguments go as converted values, and whatever the callable assigns to their slots
            // is not copied back to the caller.
            std::array<Value, sizeof...(Args)> arguments{ToValue(args)...};
            const Value result = callable->Invoke(TypeOf<Callback>(), arguments);
            if constexpr (!std::is_void_v<R>) return FromValue<R>(result);
        });
    }

private:
    // Its `GetType` is the callback type.
    struct Native final : Callable {
        explicit Native(Callback wrapped) : callback(std::move(wrapped)) {}
        const Type& GetType() const override { return TypeOf<Callback>(); }
        Value Invoke(const Type&, std::span<Value> arguments) override {
            // Missing arguments are an error, while extra ones are ignored.
            if (arguments.size() < sizeof...(Args)) Throw(ErrorKind::Argument);
            return Unpack(arguments, std::index_sequence_for<Args...>());
        }
        // The index sequence pairs argument `I` with the parameter type at the same place.
        template <size_t... I>
        Value Unpack([[maybe_unused]] std::span<Value> arguments, std::index_sequence<I...>) {
            if constexpr (std::is_void_v<R>) {
                // The arguments are converted before the callback starts, so one of the wrong type
                // throws without running it. References among them may point into `arguments`,
                // which outlives the call.
                callback(FromValue<Args>(arguments[I])...);
                return Value();
            } else {
                return ToValue(callback(FromValue<Args>(arguments[I])...));
            }
        }

        Callback callback;
    };
};

}  // namespace brannock::inline base
