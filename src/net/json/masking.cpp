#include "net/json/masking.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "base/credentials.h"
#include "base/text.h"

namespace brannock::net {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// The account messages, whose plain "id" is the guest identifier or the sign-in id that the login sends.
constexpr std::string_view kAccountMessages[] = {"CSLogin", "SCLogin", "CSBindUser", "SCBindUser", "SCUnboundUser"};

// Whether the text holds one of those names as a quoted text, at any depth of quoting.
bool IsAccountMessage(std::string_view text) {
    return std::ranges::any_of(kAccountMessages, [&](std::string_view name) {
        for (size_t at = text.find(name); at != text.npos; at = text.find(name, at + 1)) {
            const size_t end = at + name.size();
            if (at > 0 && text[at - 1] == '"' && end < text.size() && (text[end] == '"' || text[end] == '\\'))
                return true;
        }
        return false;
    });
}

// The developer's command that undoes the Facebook bindings of the test accounts names each id: "unbindfb <id>".
void MaskUnbinding(std::string& text) {
    constexpr std::string_view kCommand = "\"unbindfb ";
    for (size_t at = text.find(kCommand); at != text.npos; at = text.find(kCommand, at + 1)) {
        const size_t id = at + kCommand.size();
        const size_t end = std::min(text.find_first_of("\"\\", id), text.size());
        if (end > id) text.replace(id, end - id, "***");
    }
}

// Whatever the letter case. Inside quoted JSON the key ends with the backslashes of its closing quote.
bool IsOneOf(std::string_view key, std::span<const std::string_view> names) {
    key = key.substr(0, key.find_last_not_of('\\') + 1);
    return std::ranges::any_of(names, [&](std::string_view name) {
        return std::ranges::equal(key, name, [](char given, char other) { return (given | ' ') == (other | ' '); });
    });
}

struct Span {
    size_t begin, end;
};

size_t BackslashesBefore(std::string_view text, size_t at) {
    size_t count = 0;
    while (count < at && text[at - count - 1] == '\\') ++count;
    return count;
}

// Each level of quoting doubles the backslashes and adds one to a quote: a text that opens with `escapes` of them
// closes with as many, after any number of backslashes of its own.
size_t FindClosingQuote(std::string_view text, size_t from, size_t escapes) {
    for (size_t quote = text.find('"', from); quote != text.npos; quote = text.find('"', quote + 1)) {
        if (BackslashesBefore(text, quote) % (2 * escapes + 2) == escapes) return quote - escapes;
    }
    return text.size();
}

// Where the value after this colon lies, if it is a secret.
std::optional<Span> FindSecret(std::string_view text, size_t colon, std::span<const std::string_view> alsoKeys) {
    const size_t keyEnd = text.find_last_not_of(kBlanks, colon - 1);
    if (keyEnd == text.npos || keyEnd == 0 || text[keyEnd] != '"') return std::nullopt;
    const size_t keyBegin = text.rfind('"', keyEnd - 1) + 1;
    const std::string_view key = text.substr(keyBegin, keyEnd - keyBegin);
    if (!NamesCredential(key) && !IsOneOf(key, alsoKeys)) return std::nullopt;

    const size_t value = text.find_first_not_of(kBlanks, colon + 1);
    const size_t first = text.find_first_not_of('\\', value);
    if (first == text.npos || text.substr(first).starts_with("null")) return std::nullopt;
    if (text[first] == '"') return Span{first + 1, FindClosingQuote(text, first + 1, first - value)};
    // An object or a list ends at its first closing bracket, which is its own in the save: its maps hold texts.
    const bool isWhole = text[first] == '{' || text[first] == '[';
    const std::string_view closers = text[first] == '{' ? "}" : text[first] == '[' ? "]" : ",}";
    const size_t end = text.find_first_of(closers, first);
    return Span{first, end == text.npos ? text.size() : end + isWhole};
}

}  // namespace

std::string MaskCredentials(std::string_view text, std::span<const std::string_view> alsoKeys) {
    std::vector<std::string_view> keys(alsoKeys.begin(), alsoKeys.end());
    if (IsAccountMessage(text)) keys.emplace_back("id");
    std::string masked;
    size_t copied = 0;
    for (size_t colon = text.find(':', 1); colon != text.npos; colon = text.find(':', std::max(colon + 1, copied))) {
        if (const auto secret = FindSecret(text, colon, keys)) {
            masked.append(text.substr(copied, secret->begin - copied)).append("***");
            copied = secret->end;
        }
    }
    masked.append(text.substr(copied));
    MaskUnbinding(masked);
    return masked;
}

}  // namespace brannock::net
