// C++ values to and from JSON. A record lists its fields once, for both directions:
//
//     struct Goods {
//         int id = 0;
//         std::vector<int> counts;
//         static void Fields(auto& self, auto&& field) {
//             field("id", self.id);
//             field("counts", self.counts);
//         }
//     };
//
// Another type joins by specialising `JsonCodec`.
#pragma once

#include <optional>

#include "base/collections.h"
#include "base/json.h"
#include "base/number.h"

namespace brannock::inline base {

// Left undefined, so that a type without a codec fails to compile.
template <class T>
struct JsonCodec;

template <class T>
void WriteJson(JsonWriter& writer, const T& value) {
    JsonCodec<T>::Write(writer, value);
}
// Members that are absent keep their values, and so do members that are null but cannot be.
template <class T>
void ReadJson(const Json& json, T& value) {
    // Codecs are not called for null. A type whose codec declares kNullable is reset by it, and
    // other types keep what they hold.
    if (!json.IsNull()) {
        JsonCodec<T>::Read(json, value);
    } else if constexpr (requires { JsonCodec<T>::kNullable; }) {
        value = {};
    }
}

template <class T>
std::string ToJson(const T& value, JsonWriter::Style style = {}) {
    JsonWriter writer(style);
    WriteJson(writer, value);
    return writer.Take();
}
template <class T>
T FromJson(const Json& json) {
    // Starting from T{} means that null gives the default value, and that a record's absent
    // members keep their initialisers.
    T value{};
    ReadJson(json, value);
    return value;
}

template <class T>
requires std::is_arithmetic_v<T>
struct JsonCodec<T> {
    static void Write(JsonWriter& writer, T value) {
        // The order of the tests matters: bool would otherwise be written as an unsigned number,
        // and floating-point types, which also count as signed, as integers.
        if constexpr (std::same_as<T, bool>) {
            writer.Bool(value);
        } else if constexpr (std::floating_point<T>) {
            writer.Real(value);
        } else if constexpr (std::is_signed_v<T>) {
            writer.Integer(value);
        } else {
            writer.Unsigned(value);
        }
    }
    // Peers also send numbers as texts.
    static void Read(const Json& json, T& value) {
        if (json.IsText()) {
            value = Parse<T>(json.AsText());
        } else if constexpr (std::same_as<T, bool>) {
            value = json.AsBool();
        } else if constexpr (std::floating_point<T>) {
            value = static_cast<T>(json.AsReal());
        } else if constexpr (std::same_as<T, uint64_t>) {
            // Values above the int64_t maximum would fail in the branch below.
            value = json.AsUInt64();
        } else {
            // Without the check the cast would wrap: 300 read into a uint8_t would become 44.
            if (!std::in_range<T>(json.AsInt64())) Throw(ErrorKind::Overflow);
            value = static_cast<T>(json.AsInt64());
        }
    }
};

template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
    static void Write(JsonWriter& writer, T value) { writer.Integer(static_cast<int64_t>(value)); }
    // Going through the int codec also accepts the number as a text, and raises Overflow beyond
    // int. The number is not compared with the enumerators.
    static void Read(const Json& json, T& value) { value = static_cast<T>(FromJson<int>(json)); }
};

template <>
struct JsonCodec<std::string> {
    static void Write(JsonWriter& writer, const std::string& value) { writer.Text(value); }
    // A number or a truth value reads as its JSON text.
    static void Read(const Json& json, std::string& value) {
        // Arrays and objects are sent to AsText for the format error it raises. Other values are
        // written anew: true reads as "true" and 1.50 as "1.5".
        value = json.IsText() || json.IsArray() || json.IsObject() ? std::string(json.AsText()) : json.ToString();
    }
};

template <>
struct JsonCodec<Json> {
    static void Write(JsonWriter& writer, const Json& value) { writer.Copy(value); }
    // Shares the document, which stays in memory as long as this value does.
    static void Read(const Json& json, Json& value) { value = json; }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static constexpr bool kNullable = true;
    static void Write(JsonWriter& writer, const std::optional<T>& value) {
        value ? WriteJson(writer, *value) : void(writer.Null());
    }
    // The fresh T drops the old contents, so members absent from the JSON get their defaults and
    // not their earlier values.
    static void Read(const Json& json, std::optional<T>& value) { ReadJson(json, value.emplace()); }
};

template <class T>
struct JsonCodec<Ref<T>> {
    static constexpr bool kNullable = true;
    static void Write(JsonWriter& writer, const Ref<T>& value) {
        value ? WriteJson(writer, *value) : void(writer.Null());
    }
    // Reads into a new object; other holders of the old one see no change.
    static void Read(const Json& json, Ref<T>& value) { ReadJson(json, *(value = MakeRef<T>())); }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static void Write(JsonWriter& writer, const std::vector<T>& items) {
        writer.BeginArray();
        for (const T& item : items) WriteJson(writer, item);
        writer.EndArray();
    }
    static void Read(const Json& json, std::vector<T>& items) {
        items.clear();
        // A null item becomes T{} and keeps its place: [1,null,3] reads as 1, 0, 3 for integers.
        for (const Json& item : json.Items()) items.push_back(FromJson<T>(item));
    }
};

// Keys are texts or integers.
template <class K, class V>
struct JsonCodec<OrderedMap<K, V>> {
    static void Write(JsonWriter& writer, const OrderedMap<K, V>& map) {
        writer.BeginObject();
        for (const auto& [key, value] : map) {
            if constexpr (std::integral<K>) {
                // JSON member names must be texts, so key 7 is written as "7" and parsed back on
                // reading.
                WriteJson(writer.Key(ToText(key)), value);
            } else {
                WriteJson(writer.Key(key), value);
            }
        }
        writer.EndObject();
    }
    static void Read(const Json& json, OrderedMap<K, V>& map) {
        map.Clear();
        for (const auto& [key, value] : json.Members()) {
            if constexpr (std::integral<K>) {
                map.Set(Parse<K>(key), FromJson<V>(value));
            } else {
                map.Set(K(key), FromJson<V>(value));
            }
        }
    }
};

// Inherits both directions, so a List must convert by reference to std::vector<T> for Read to fill
// it in place.
template <class T>
struct JsonCodec<List<T>> : JsonCodec<std::vector<T>> {};

template <class K, class V>
struct JsonCodec<Dictionary<K, V>> : JsonCodec<OrderedMap<K, V>> {};

namespace detail {
// Lets the concept below name a visitor that takes any field. It is used only in an unevaluated
// expression and so does not run.
struct IgnoreField {
    void operator()(std::string_view, const auto&) const {}
};
}  // namespace detail

template <class T>
concept JsonRecord = requires(T& record) {
    T::Fields(record, detail::IgnoreField{});
};

template <JsonRecord T>
struct JsonCodec<T> {
    static void Write(JsonWriter& writer, const T& record) {
        writer.BeginObject();
        // Members are written in the order in which Fields visits them.
        T::Fields(record, [&](std::string_view name, const auto& value) { WriteJson(writer.Key(name), value); });
        writer.EndObject();
    }
    static void Read(const Json& json, T& record) {
        if (!json.IsObject()) throw Error(ErrorKind::Format, "Expected an object in JSON.");
        T::Fields(record, [&](std::string_view name, auto& value) {
            // The lookup gives a null Json for an absent member and for an explicit null alike,
            // and Has tells them apart. With {"a":null} an optional `a` is emptied; with {} it
            // keeps its value. Members that Fields does not name are ignored.
            if (const Json member = json[name]; !member.IsNull() || json.Has(name)) ReadJson(member, value);
        });
    }
};

}  // namespace brannock::inline base
