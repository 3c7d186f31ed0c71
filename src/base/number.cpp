#include "base/number.h"

#include <charconv>

#include <fmt/format.h>

#include "base/error.h"
#include "base/text.h"

namespace brannock::inline base {
namespace {

template <class T>
std::errc Read(std::string_view text, T& value) {
    text = Trim(text);
    if constexpr (std::same_as<T, bool>) {
        value = EqualsIgnoreCase(text, "true");
        return value || EqualsIgnoreCase(text, "false") ? std::errc() : std::errc::invalid_argument;
    } else {
        if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return end == text.data() + text.size() ? error : std::errc::invalid_argument;
    }
}

std::string RealToText(auto value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return ToUpper(fmt::format("{}", value));
}

}  // namespace

bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
    T value{};
    return Read(text, value) == std::errc() ? std::optional(value) : std::nullopt;
}

template <class T>
T Parse(std::string_view text) {
    T value{};
    const std::errc error = Read(text, value);
    if (error == std::errc()) return value;
    throw Error(error == std::errc::result_out_of_range ? ErrorKind::Overflow : ErrorKind::Format);
}

#define BRANNOCK_PARSES(T)                                   \
    template std::optional<T> TryParse<T>(std::string_view); \
    template T Parse<T>(std::string_view)
BRANNOCK_PARSES(bool);
BRANNOCK_PARSES(int);
BRANNOCK_PARSES(uint32_t);
BRANNOCK_PARSES(int64_t);
BRANNOCK_PARSES(uint64_t);
BRANNOCK_PARSES(float);
BRANNOCK_PARSES(double);

std::string ToText(float value) { return RealToText(value); }

std::string ToText(double value) { return RealToText(value); }

}  // namespace brannock::inline base
