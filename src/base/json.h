// Reading JSON, and writing it exactly. For whole records, see json_record.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace boost::json {
class value;
}

namespace brannock::inline base {

// A value within a parsed document, which it keeps alive. Members keep their order and integers their 64 bits.
// Asking for what the value is not is a format error.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };

    Json() = default;
    static Json Parse(std::string_view text);

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    bool AsBool() const;
    // A real without a fraction will do.
    int64_t AsInt64() const;
    uint64_t AsUInt64() const;
    int AsInt() const;
    double AsReal() const;
    std::string_view AsText() const;

    // Null when the member is absent or this is no object.
    Json operator[](std::string_view key) const;
    bool Has(std::string_view key) const { return (*this)[key].m_value != nullptr; }
    // Null counts as empty.
    std::vector<Json> Items() const;
    std::vector<std::pair<std::string_view, Json>> Members() const;

    std::string ToString() const;

private:
    Json Child(const boost::json::value* child) const;
    const boost::json::value& Expect(Kind kind, const char* name) const;

    std::shared_ptr<const boost::json::value> m_value;
};

// Writes compact JSON in the order of the calls.
class JsonWriter {
public:
    struct Style {
        // Writes everything outside printable ASCII as \uXXXX, in upper case.
        bool asciiOnly = false;
        // Further ASCII characters to write as \u00xx, also those that would have a short escape.
        std::string_view alsoEscape;
    };

    JsonWriter() = default;
    explicit JsonWriter(Style style) : m_style(style) {}

    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }
    JsonWriter& Key(std::string_view key);

    JsonWriter& Null() { return Raw("null"); }
    JsonWriter& Bool(bool value) { return Raw(value ? "true" : "false"); }
    JsonWriter& Integer(int64_t value);
    JsonWriter& Unsigned(uint64_t value);
    // A whole number keeps its ".0". What is not finite is written as a text: "NaN", "Infinity".
    JsonWriter& Real(float value);
    JsonWriter& Real(double value);
    JsonWriter& Text(std::string_view value);
    JsonWriter& Copy(const Json& value);
    // A value that is JSON already.
    JsonWriter& Raw(std::string_view json);

    std::string Take() { return std::move(m_text); }

private:
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);
    JsonWriter& RealText(const std::string& text, bool isFinite);
    size_t Escape(std::string_view text);

    Style m_style;
    std::string m_text;
    bool m_afterValue = false;
};

}  // namespace brannock::inline base
