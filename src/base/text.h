// Texts are UTF-8. Blanks and letter case are ASCII's.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brannock::inline base {

// A text that can be absent, which differs from being empty.
using OptionalText = std::optional<std::string>;

// Binary data. Scripts see an `ArrayBuffer`.
using Bytes = std::vector<uint8_t>;

inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline bool IsNullOrEmpty(const OptionalText& text) { return !text || text->empty(); }
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

enum class EmptyPieces { Keep, Drop };
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

// One argument of a composite format. A number keeps its value, which a numeric format reads: a standard one ("D3",
// "X", "F2", "N0", "E", "P1", "C", "G4", "R") or a custom one ("0.00", "#,##0", "0;(0)"). A text ignores its format.
struct FormatArgument {
    FormatArgument(std::string text) : text(std::move(text)) {}
    FormatArgument(std::string text, std::variant<std::monostate, int64_t, double> number)
        : text(std::move(text)), number(number) {}

    std::string text;
    std::variant<std::monostate, int64_t, double> number;
};

// Fills a pattern that comes from data or from a script: "{0}" is the first argument, "{{" and "}}" are braces.
// An alignment after the index pads the argument to fewer than a million units. A bad pattern, a standard format
// that its number does not take ("D" of a real), or a precision of a million or more, is a format error.
std::string FormatComposite(std::string_view pattern, std::span<const FormatArgument> arguments);
std::string FormatComposite(std::string_view pattern, std::span<const std::string> arguments);

// Invalid sequences and lone surrogates become U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
int Utf16Length(std::string_view text);
bool IsValidUtf8(std::string_view text);

}  // namespace brannock::inline base
