/*
 * Reads JSON through Boost.JSON and writes it as text built up by hand. Parse makes one immutable
 * document, and each Json taken from it is a pointer into that document which shares its
 * ownership. The typed getters check the kind in Expect before they convert. JsonWriter appends to
 * one string, with a single flag that decides where commas go; Copy joins the two halves by
 * walking a Json into a writer.
 */
#include "base/json.h"

#include <boost/json.hpp>
#include <fmt/format.h>

#include "base/error.h"
#include "base/number.h"
#include "base/text.h"

namespace brannock::inline base {
namespace json = boost::json;
namespace {

// Deeper nesting fails to parse, which also bounds the recursion of JsonWriter::Copy.
constexpr size_t kMaxDepth = 128;

template <class T>
T ToInteger(const json::value& value) {
    json::error_code error;
    // The conversion must be exact: 3.0 gives 3, while 3.5 fails with the same Overflow error as a
    // number out of range.
    const T number = value.to_number<T>(error);
    if (error) throw Error(ErrorKind::Overflow, "The JSON number does not fit its integer.");
    return number;
}

}  // namespace

Json Json::Parse(std::string_view text) {
    json::error_code error;
    // The nodes come from an arena that starts at twice the text's length, grows if need be and is
    // freed as a whole with the document.
    json::value value = json::parse(text, error, json::make_shared_resource<json::monotonic_resource>(text.size() * 2),
                                    {.max_depth = kMaxDepth});
    if (error) throw Error(ErrorKind::Format, "Malformed JSON: " + error.message());
    Json document;
    document.m_value = std::make_shared<const json::value>(std::move(value));
    return document;
}

Json::Kind Json::GetKind() const {
    switch (m_value ? m_value->kind() : json::kind::null) {
        case json::kind::bool_: return Kind::Bool;
        case json::kind::int64:
        case json::kind::uint64: return Kind::Integer;
        case json::kind::double_: return Kind::Real;
        case json::kind::string: return Kind::Text;
        case json::kind::array: return Kind::Array;
        case json::kind::object: return Kind::Object;
        default: return Kind::Null;
    }
}

const json::value& Json::Expect(Kind kind, const char* name) const {
    // Real stands for any number here, so an integer passes where a real is asked for, and the
    // integer getters can accept 3.0. Kind::Null must not be passed: a Json without a value would
    // match it and have nothing to return.
    const bool matches = kind == Kind::Real ? m_value && m_value->is_number() : GetKind() == kind;
    if (!matches) throw Error(ErrorKind::Format, fmt::format("Expected {} in JSON.", name));
    return *m_value;
}

Json Json::Child(const json::value* child) const {
    Json result;
    // The pointer aims at the child but shares ownership of the whole document, so a child may
    // outlive the Json it came from.
    if (child) result.m_value = {m_value, child};
    return result;
}

bool Json::AsBool() const { return Expect(Kind::Bool, "true or false").get_bool(); }

int64_t Json::AsInt64() const { return ToInteger<int64_t>(Expect(Kind::Real, "an integer")); }

uint64_t Json::AsUInt64() const { return ToInteger<uint64_t>(Expect(Kind::Real, "an integer")); }

int Json::AsInt() const { return ToInteger<int>(Expect(Kind::Real, "an integer")); }

double Json::AsReal() const { return Expect(Kind::Real, "a number").to_number<double>(); }

// The view points into the document and is valid only while some Json still holds it.
std::string_view Json::AsText() const { return Expect(Kind::Text, "a text").get_string(); }

Json Json::operator[](std::string_view key) const {
    // A missing step yields a null Json, so lookups can be chained without checks in between.
    return Child(IsObject() ? m_value->get_object().if_contains(key) : nullptr);
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    if (IsNull()) return items;
    const json::array& array = Expect(Kind::Array, "an array").get_array();
    items.reserve(array.size());
    for (const json::value& item : array) items.push_back(Child(&item));
    return items;
}

std::vector<std::pair<std::string_view, Json>> Json::Members() const {
    std::vector<std::pair<std::string_view, Json>> members;
    if (IsNull()) return members;
    const json::object& object = Expect(Kind::Object, "an object").get_object();
    members.reserve(object.size());
    for (const auto& member : object) members.emplace_back(member.key(), Child(&member.value()));
    return members;
}

std::string Json::ToString() const { return JsonWriter().Copy(*this).Take(); }

JsonWriter& JsonWriter::Raw(std::string_view json) {
    // The flag says that a value precedes at this level. In an array, 1 goes out bare and sets it,
    // and 2 then becomes ",2".
    if (std::exchange(m_afterValue, true)) m_text += ',';
    m_text += json;
    return *this;
}

JsonWriter& JsonWriter::Open(char bracket) {
    // The bracket goes through Raw because a nested container needs its comma as much as a number
    // does; its first item must not get one, so the flag is then cleared.
    Raw({&bracket, 1});
    m_afterValue = false;
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
    // Bypasses Raw, which would put a comma before the bracket. The closed container then counts
    // as a value. Nothing checks that brackets pair up.
    m_text += bracket;
    m_afterValue = true;
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    // A key takes the comma of its member; clearing the flag keeps one from following the colon.
    Text(key).m_text += ':';
    m_afterValue = false;
    return *this;
}

JsonWriter& JsonWriter::Integer(int64_t value) {
    const fmt::format_int digits(value);
    return Raw({digits.data(), digits.size()});
}

JsonWriter& JsonWriter::Unsigned(uint64_t value) { return Raw(fmt::format_int(value).c_str()); }

JsonWriter& JsonWriter::Real(float value) { return RealText(ToText(value), std::isfinite(value)); }

JsonWriter& JsonWriter::Real(double value) { return RealText(ToText(value), std::isfinite(value)); }

JsonWriter& JsonWriter::RealText(const std::string& text, bool isFinite) {
    if (!isFinite) return Text(text);
    // 5 becomes 5.0, so that it parses back as a real and not as an integer. The exponent is
    // looked for as an upper-case E; ToText must write it so, or ".0" would land behind it.
    return Raw(text.find_first_of(".E") == text.npos ? text + ".0" : text);
}

JsonWriter& JsonWriter::Text(std::string_view value) {
    const auto isPlain = [this](char c) {
        // Bytes of 0x80 and above fail one of the first two tests whether char is signed or not.
        if (c < ' ' || c > '~' || c == '"' || c == '\\') return false;
        return std::ranges::find(m_style.alsoEscape, c) == m_style.alsoEscape.end();
    };
    Raw("\"");
    while (!value.empty()) {
        const size_t plain = std::ranges::find_if_not(value, isPlain) - value.begin();
        m_text += value.substr(0, plain);
        value.remove_prefix(plain);
        // Escape takes at least one byte, so the loop ends.
        if (!value.empty()) value.remove_prefix(Escape(value));
    }
    m_text += '"';
    return *this;
}

// Writes the first character of the text, or its leading run outside ASCII, and returns the bytes taken.
size_t JsonWriter::Escape(std::string_view text) {
    constexpr std::string_view kShort = "\"\\\b\f\n\r\t", kLetters = "\"\\bfnrt";
    const auto out = std::back_inserter(m_text);
    const auto first = static_cast<uint8_t>(text[0]);
    if (first < 0x80) {
        const size_t index = kShort.find(text[0]);
        if (index != kShort.npos && m_style.alsoEscape.find(text[0]) == m_style.alsoEscape.npos) {
            m_text += {'\\', kLetters[index]};
        } else {
            fmt::format_to(out, fmt::runtime(m_style.asciiOnly ? "\\u{:04X}" : "\\u{:04x}"), first);
        }
        return 1;
    }

    // The whole run is taken at once, so that no multi-byte character is split.
    const size_t length = std::ranges::find_if(text, [](uint8_t c) { return c < 0x80; }) - text.begin();
    const std::string_view run = text.substr(0, length);
    if (m_style.asciiOnly) {
        for (const char16_t unit : ToUtf16(run)) fmt::format_to(out, "\\u{:04X}", static_cast<unsigned>(unit));
    } else {
        // Invalid UTF-8 would make the whole document unreadable.
        m_text += IsValidUtf8(run) ? run : std::string_view(ToUtf8(ToUtf32(run)));
    }
    return length;
}

JsonWriter& JsonWriter::Copy(const Json& value) {
    switch (value.GetKind()) {
        case Json::Kind::Bool: return Bool(value.AsBool());
        // The real serves only to find the sign; the digits come from the 64-bit reads, so
        // 18446744073709551615 is copied exactly.
        case Json::Kind::Integer: return value.AsReal() < 0 ? Integer(value.AsInt64()) : Unsigned(value.AsUInt64());
        case Json::Kind::Real: return Real(value.AsReal());
        case Json::Kind::Text: return Text(value.AsText());
        case Json::Kind::Array:
            BeginArray();
            for (const Json& item : value.Items()) Copy(item);
            return EndArray();
        case Json::Kind::Object:
            BeginObject();
            for (const auto& [key, member] : value.Members()) Key(key).Copy(member);
            return EndObject();
        default: return Null();
    }
}

}  // namespace brannock::inline base
