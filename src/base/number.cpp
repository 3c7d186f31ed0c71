/*
 * Parses and prints numbers with `std::from_chars` and fmt, neither of which consults the locale.
 * `TryParse` and `Parse` share `Read`, which trims the text, demands that the whole of it be used
 * and reports a `std::errc`; the first turns a failure into no result, the second into an
 * exception. Reals out of range go on to `BeyondRange`, so they succeed where integers report
 * overflow.
 */
#include "base/number.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "base/error.h"
#include "base/text.h"

namespace brannock::inline base {
namespace {

// A well-formed real beyond the type's range reads as an infinity when it is too large, and as a zero when too small.
template <class T>
T BeyondRange(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    const size_t e = std::min(text.find_first_of("eE"), text.size());
    const std::string_view mantissa = text.substr(0, e);
    long long exponent = 0;
    if (e < text.size()) {
        std::string_view power = text.substr(e + 1);
        if (power.starts_with('+')) power.remove_prefix(1);
        // An exponent too long even for `long long` still has a sign, which is enough to pick the
        // extreme.
        if (std::from_chars(power.data(), power.data() + power.size(), exponent).ec != std::errc()) {
            exponent = power.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        }
        // Any exponent past the int range gives the same answer, and the digits' offset is then added safely.
        exponent = std::clamp<long long>(exponent, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }
    const auto point = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
    const auto first = static_cast<long long>(mantissa.find_first_of("123456789"));
    // The power of ten of the first non-zero digit, which the text must have. "12.5e400" gives 400
    // + 2 - 0 - 1 = 401, an infinity; "0.001e-400" gives -400 + 1 - 4 = -403, a zero.
    const long long magnitude = exponent + (first < point ? point - first - 1 : point - first);
    const T value = magnitude > 0 ? std::numeric_limits<T>::infinity() : T(0);
    return isNegative ? -value : value;
}

template <class T>
std::errc Read(std::string_view text, T& value) {
    text = Trim(text);
    if constexpr (std::same_as<T, bool>) {
        value = EqualsIgnoreCase(text, "true");
        return value || EqualsIgnoreCase(text, "false") ? std::errc() : std::errc::invalid_argument;
    } else {
        // `from_chars` rejects a leading plus. "+-5" keeps its plus so that it fails, and does not
        // read as -5.
        if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Tested before the range, so digits with a tail such as "99999999999x" are a format
        // error, not an overflow. Empty text passes here and fails by `error`.
        if (end != text.data() + text.size()) return std::errc::invalid_argument;
        if constexpr (std::floating_point<T>) {
            if (error == std::errc::result_out_of_range) {
                value = BeyondRange<T>(text);
                return std::errc();
            }
        }
        return error;
    }
}

std::string RealToText(auto value) {
    // fmt would write "nan" and "inf", so these are spelled out first.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return ToUpper(fmt::format("{}", value));
}

}  // namespace

bool Approximately(float a, float b) {
    // The tolerance is relative, about 1 at a million, with a tiny floor that lets two zeros
    // match. Equal infinities do not match, because their difference is NaN.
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
