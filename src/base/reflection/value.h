// A value of any described type: what crosses between native code and scripts, files or the options panel.
#pragma once

#include <array>
#include <span>

#include "base/object.h"
#include "base/text.h"

namespace brannock::inline base {

enum class Kind {
    Null,  // As a type: void.
    Bool,
    Int,   // Up to 32 bits, and enums.
    Long,  // 64 bits.
    Real,
    Text,
    Bytes,
    Vector,  // Up to four floats: vectors, quaternions, colours and rectangles.
    Array,
    Map,
    Object,
    Callback,
    Class,  // A class itself, as `GetComponent` takes it.
    Any,    // Only as a type: `Value`.
};

// A plain C++ value on the heap. Described structs travel like this, copied on the way in and out.
template <class T>
struct Boxed final : Object {
    explicit Boxed(T initial) : value(std::move(initial)) {}
    const Type& GetType() const override { return *type; }

    T value;
    const Type* type = nullptr;
};

class Value;

// A function that takes and returns values: a script's, or a native delegate that a script holds.
class Callable : public Object {
public:
    // `signature` is the callback type through which the function is called.
    virtual Value Invoke(const Type& signature, std::span<Value> arguments) = 0;
};

// Cheap to copy: texts, arrays and maps are shared and never change. Asking for another kind is a cast error.
class Value {
public:
    using Floats = std::array<float, 4>;
    using Items = std::vector<Value>;
    using Entries = std::vector<std::pair<Value, Value>>;

    Value() = default;

    // `ToValue` picks among these by the C++ type.
    static Value Bool(bool value) { return Value(Kind::Bool, Scalar{.integer = value}); }
    static Value Int(int64_t value, const Type* type = nullptr) {
        return Value(Kind::Int, Scalar{.integer = value}, type);
    }
    static Value Long(int64_t bits, const Type* type = nullptr) {
        return Value(Kind::Long, Scalar{.integer = bits}, type);
    }
    static Value Real(double value, const Type* type = nullptr) {
        return Value(Kind::Real, Scalar{.real = value}, type);
    }
    static Value Vector(const Type& type, Floats floats) {
        return Value(Kind::Vector, Scalar{.floats = floats}, &type);
    }
    static Value Class(const Type* type) { return type ? Value(Kind::Class, Scalar{}, type) : Value(); }
    static Value Text(std::string text);
    static Value Binary(Bytes bytes);
    static Value Array(Items items);
    static Value Map(Entries entries);
    static Value Of(Ref<Object> object) { return Value(Kind::Object, std::move(object)); }
    static Value Callback(Ref<Callable> callable) { return Value(Kind::Callback, std::move(callable)); }

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    // Which enum, vector or number type the value has, where that is known.
    const Type* ExactType() const { return m_type; }

    bool AsBool() const { return Expect(Kind::Bool).integer != 0; }
    int64_t AsInteger() const { return m_kind == Kind::Long ? m_scalar.integer : Expect(Kind::Int).integer; }
    double AsReal() const { return m_kind == Kind::Real ? m_scalar.real : static_cast<double>(AsInteger()); }
    const Floats& AsFloats() const { return Expect(Kind::Vector).floats; }

    // Null reads as empty, or as a null pointer.
    const std::string& AsText() const;
    const Bytes& AsBytes() const;
    const Items& AsArray() const;
    const Entries& AsMap() const;
    const Type* AsClass() const {
        if (IsNull()) return nullptr;
        Expect(Kind::Class);
        return m_type;
    }
    Object* AsObject() const {
        if (IsNull()) return nullptr;
        Expect(Kind::Object);
        return m_object.Get();
    }
    Callable* AsCallback() const;

    // As a log line or a composite format shows the value.
    std::string ToString() const;
    // With that text, and the number that a numeric format reads when the value is one.
    FormatArgument AsFormatArgument(std::string text) const {
        if (m_kind == Kind::Int || m_kind == Kind::Long) return {std::move(text), m_scalar.integer};
        if (m_kind == Kind::Real) return {std::move(text), m_scalar.real};
        return {std::move(text)};
    }

private:
    // Which keeps a text's box.
    friend class ValueText;

    union Scalar {
        int64_t integer;
        double real;
        Floats floats;
    };

    Value(Kind kind, Scalar scalar, const Type* type = nullptr) : m_kind(kind), m_scalar(scalar), m_type(type) {}
    Value(Kind kind, Ref<Object> object) : m_kind(object.IsNull() ? Kind::Null : kind), m_object(std::move(object)) {}

    const Scalar& Expect(Kind kind) const {
        if (m_kind != kind) Throw(ErrorKind::Cast);
        return m_scalar;
    }
    template <class T>
    const T& Unbox(Kind kind) const;

    Kind m_kind = Kind::Null;
    Scalar m_scalar{};
    const Type* m_type = nullptr;
    Ref<Object> m_object;
};

}  // namespace brannock::inline base
