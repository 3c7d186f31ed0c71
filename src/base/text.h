// Texts are UTF-8. Blanks and letter case are ASCII's.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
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

// Fills a pattern that comes from data or from a script: "{0}" is the first argument, "{{" and "}}" are braces.
// An alignment after the index pads the argument; a format is ignored, since the arguments come as texts. A bad
// pattern is a format error.
std::string FormatComposite(std::string_view pattern, std::span<const std::string> arguments);

// Invalid sequences and lone surrogates become U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
int Utf16Length(std::string_view text);
bool IsValidUtf8(std::string_view text);

}  // namespace brannock::inline base
