/*
 * Escapes text byte by byte for use in addresses and form bodies. Both public functions share
 * Escape and differ in the marks they let through.
 */
#include "platform/support/uri.h"

#include <fmt/format.h>

#include "base/error.h"
#include "base/text.h"

namespace brannock::platform {
namespace {

bool IsAbsolute(const std::string& text) {
    const size_t colon = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+.-");
    return colon != text.npos && text[colon] == ':' && text[0] >= 'a' &&
           text.find_first_not_of('/', colon + 1) != text.npos;
}

// Leaves letters, digits and the given marks.
std::string Escape(std::string_view text, std::string_view marks) {
    std::string escaped;
    for (const char character : text) {
        const auto code = static_cast<uint8_t>(character);
        // Bytes from 0x80 up are escaped singly, so é in UTF-8 becomes %C3%A9.
        const bool isAllowed = (code < 0x80 && std::isalnum(code)) || marks.find(character) != marks.npos;
        escaped += isAllowed ? std::string(1, character) : fmt::format("%{:02X}", code);
    }
    return escaped;
}

}  // namespace

std::string AbsoluteUri(std::string_view text) {
    text = Trim(text);
    if (!IsAbsolute(ToLower(text))) throw Error(ErrorKind::Format, fmt::format("Invalid URI: '{}'", text));
    // The percent sign is let through, so an existing %20 does not become %2520.
    return Escape(text, "-._~:/?#[]@!$&'()*+,;=%");
}

std::string FormValue(std::string_view text) { return Escape(text, "-._~"); }

}  // namespace brannock::platform
