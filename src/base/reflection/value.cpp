/*
 * Boxes texts, byte blocks, arrays and maps on the heap for `Value`, reads them back by kind, and
 * writes a value as text. Each factory pairs one kind with one boxed C++ type, and the readers
 * rely on that pairing when they cast. A null value has no box and is answered before the kind is
 * checked.
 */
#include "base/reflection/value.h"

#include "base/number.h"
#include "base/reflection/convert.h"

namespace brannock::inline base {
namespace {

template <class T>
Ref<Object> Share(T contents) {
    return MakeRef<Boxed<T>>(std::move(contents));
}

}  // namespace

Value Value::Text(std::string text) { return {Kind::Text, Share(std::move(text))}; }

Value Value::Binary(Bytes bytes) { return {Kind::Bytes, Share(std::move(bytes))}; }

Value Value::Array(Items items) { return {Kind::Array, Share(std::move(items))}; }

Value Value::Map(Entries entries) { return {Kind::Map, Share(std::move(entries))}; }

template <class T>
const T& Value::Unbox(Kind kind) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const T kEmpty;
    if (IsNull()) return kEmpty;
    Expect(kind);
    // Unchecked cast: the kind alone vouches for `T`, so a factory and its reader must name the
    // same type.
    return static_cast<const Boxed<T>*>(m_object.Get())->value;
}

const std::string& Value::AsText() const { return Unbox<std::string>(Kind::Text); }

const Bytes& Value::AsBytes() const { return Unbox<Bytes>(Kind::Bytes); }

const Value::Items& Value::AsArray() const { return Unbox<Items>(Kind::Array); }

const Value::Entries& Value::AsMap() const { return Unbox<Entries>(Kind::Map); }

Callable* Value::AsCallback() const {
    if (!IsNull()) Expect(Kind::Callback);
    return static_cast<Callable*>(m_object.Get());
}

std::string Value::ToString() const {
    switch (m_kind) {
        case Kind::Null: return "";
        case Kind::Bool: return ToText(AsBool());
        case Kind::Int: return m_type ? m_type->EnumName(AsInteger()) : ToText(AsInteger());
        case Kind::Long:
            // The bits are held signed, so a `uint64_t` of all ones is stored as -1 and needs the
            // cast to print as 18446744073709551615.
            return m_type == &TypeOf<uint64_t>() ? ToText(static_cast<uint64_t>(AsInteger())) : ToText(AsInteger());
        case Kind::Real: return m_type == &TypeOf<float>() ? ToText(static_cast<float>(AsReal())) : ToText(AsReal());
        case Kind::Text: return AsText();
        case Kind::Vector: {
            std::vector<std::string> parts;
            // The type's component count decides how many of the four floats are written.
            for (size_t i = 0; i < m_type->components.size(); ++i) parts.push_back(ToText(AsFloats()[i]));
            return "(" + Join(parts, ", ") + ")";
        }
        case Kind::Object: return m_object.Get()->GetType().name;
        case Kind::Class: return m_type->name;
        case Kind::Bytes: return "Bytes";
        case Kind::Array: return "Array";
        case Kind::Map: return "Map";
        default: return "Callback";
    }
}

}  // namespace brannock::inline base
