#include "base/text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <utf8.h>

#include "base/error.h"
#include "base/number.h"

namespace brannock::inline base {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 'a' - 'A') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c + 'A' - 'a') : c; }
bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

std::string Valid(std::string_view text) {
    std::string valid;
    // A blank is added because the library refuses to mend a sequence that the end of the text cuts short.
    const std::string padded = std::string(text) + ' ';
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid), kReplacement);
    valid.pop_back();
    return valid;
}

void AppendCodePoint(std::string& text, char32_t point) {
    const bool valid = point <= 0x10FFFF && !IsHighSurrogate(point) && !IsLowSurrogate(point);
    utf8::append(valid ? point : kReplacement, std::back_inserter(text));
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t found; !from.empty() && (found = text.find(from)) != text.npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || empty == EmptyPieces::Keep) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

namespace {

std::string Grouped(std::string digits) {
    const size_t point = std::min(digits.find('.'), digits.size());
    for (size_t at = point; at > 3; at -= 3) digits.insert(at - 3, 1, ',');
    return digits;
}

// Keeps the first `kept` digits, rounding up when the next is 5 or more; true when the carry ran past the first
// digit, which then leaves one digit more in front.
bool CutRoundingHalfUp(std::string& digits, size_t kept) {
    if (digits.size() <= kept) digits.resize(kept + 1, '0');
    const bool roundsUp = digits[kept] >= '5';
    digits.resize(kept);
    for (size_t at = kept; roundsUp && at-- > 0;) {
        if (digits[at] != '9') {
            ++digits[at];
            return false;
        }
        digits[at] = '0';
    }
    if (!roundsUp) return false;
    digits.insert(0, 1, '1');
    return true;
}

// Like the fixed form, the significant digits are cut from the value's exact decimal expansion, which a double ends
// within 767 digits, and a half is rounded away from zero.
std::string Exponential(double value, int precision, char letter) {
    const std::string text = fmt::format("{:.{}e}", std::abs(value), std::max(precision + 1, 770));
    const size_t e = text.find('e');
    int exponent = std::stoi(text.substr(e + 1));
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    if (CutRoundingHalfUp(digits, precision + 1)) {
        digits.pop_back();
        ++exponent;
    }
    const std::string mantissa = precision > 0 ? digits.substr(0, 1) + "." + digits.substr(1) : digits;
    return (std::signbit(value) ? "-" : "") + mantissa + letter + (exponent < 0 ? '-' : '+') +
           fmt::format("{:03}", std::abs(exponent));
}

// The shorter of the fixed and exponential forms with that many significant digits, rounded as the exponential form
// rounds and without trailing zeros; the exponent has at least two digits.
std::string General(double value, int precision, char letter) {
    const std::string text = Exponential(std::abs(value), precision - 1, 'E');
    const size_t e = text.find('E');
    const int exponent = std::stoi(text.substr(e + 1));
    std::string digits = text.substr(0, 1) + (e > 1 ? text.substr(2, e - 2) : "");
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string number;
    if (exponent < -4 || exponent >= precision) {
        number = digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "") + letter +
                 (exponent < 0 ? '-' : '+') + fmt::format("{:02}", std::abs(exponent));
    } else if (exponent < 0) {
        number = "0." + std::string(-exponent - 1, '0') + digits;
    } else {
        digits.resize(std::max<size_t>(digits.size(), exponent + 1), '0');
        number = digits.substr(0, exponent + 1);
        if (digits.size() > static_cast<size_t>(exponent + 1)) number += "." + digits.substr(exponent + 1);
    }
    return (std::signbit(value) ? "-" : "") + number;
}

// The digits of a non-negative value with the given number of decimals, a half rounded away from zero as the
// invariant culture writes numbers. The custom formats first take the value to fifteen significant digits, as
// that culture does; the standard ones round its exact decimal expansion.
std::string Fixed(double value, int decimals, bool isCustom = false) {
    if (!std::isfinite(value)) return fmt::format("{:.{}f}", value, decimals);
    std::string digits;
    int wholeDigits = 0;
    if (isCustom) {
        const std::string text = fmt::format("{:.14e}", value);
        const size_t e = text.find('e');
        digits = text.substr(0, 1) + text.substr(2, e - 2);
        wholeDigits = std::stoi(text.substr(e + 1)) + 1;
    } else {
        int exponent = 0;
        std::frexp(value, &exponent);
        // A double's expansion ends within 53 - exponent decimals.
        const std::string text = fmt::format("{:.{}f}", value, std::clamp(53 - exponent, 0, 1100));
        const size_t point = std::min(text.find('.'), text.size());
        digits = text.substr(0, point) + (point < text.size() ? text.substr(point + 1) : "");
        wholeDigits = static_cast<int>(point);
    }
    if (wholeDigits < 1) {
        digits.insert(0, 1 - wholeDigits, '0');
        wholeDigits = 1;
    }
    if (CutRoundingHalfUp(digits, wholeDigits + decimals)) ++wholeDigits;
    std::string whole = digits.substr(0, wholeDigits);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    return decimals > 0 ? whole + "." + digits.substr(wholeDigits) : whole;
}

// A custom numeric format: "0" is a digit always written, "#" one written when it counts, "." the decimal point,
// "," between digits a group separator, "%" a hundredfold value; text in quotes and a character after a backslash
// are literal, as is any other character; a second section after ";" is for negative values. Literal text stays
// where it stands among the digit placeholders: the integer digits fill the placeholders from the right, and the
// digits beyond them all go to the first one.
std::string CustomFormat(std::string_view format, double value) {
    std::string_view section = format.substr(0, format.find(';'));
    bool hasOwnSign = false;
    if (const size_t semicolon = format.find(';'); value < 0 && semicolon != format.npos) {
        const std::string_view negative = format.substr(semicolon + 1);
        if (const std::string_view own = negative.substr(0, negative.find(';')); !own.empty()) {
            section = own;
            hasOwnSign = true;
        }
    }
    // The section as pieces: a placeholder ('0' or '#'), the point ('.') or literal text (any other first letter
    // stands for text, held in `literal`).
    struct Piece {
        char kind;
        std::string literal;
    };
    std::vector<Piece> pieces;
    int placeholders = 0, minInteger = 0, minDecimals = 0, maxDecimals = 0;
    bool hasPoint = false, isGrouped = false, isPercent = false;
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '0' || c == '#') {
            if (hasPoint) {
                ++maxDecimals;
                if (c == '0') minDecimals = maxDecimals;
            } else {
                ++placeholders;
                if (c == '0' && minInteger == 0) minInteger = -placeholders;
            }
            pieces.push_back({c, ""});
            continue;
        }
        if (c == '.' && !hasPoint) {
            hasPoint = true;
            pieces.push_back({c, ""});
            continue;
        }
        if (c == ',') {
            isGrouped = isGrouped || (placeholders > 0 && !hasPoint);
            continue;
        }
        std::string literal;
        if (c == '\'' || c == '"') {
            const size_t close = std::min(section.find(c, i + 1), section.size());
            literal = section.substr(i + 1, close - i - 1);
            i = close;
        } else if (c == '\\' && i + 1 < section.size()) {
            literal = section[++i];
        } else {
            isPercent = isPercent || c == '%';
            literal = c;
        }
        pieces.push_back({'\'', std::move(literal)});
    }
    // Every integer placeholder from the first '0' on writes a digit.
    if (minInteger < 0) minInteger = placeholders + minInteger + 1;
    const std::string fixed = Fixed(std::abs(value) * (isPercent ? 100 : 1), maxDecimals, true);
    const size_t point = std::min(fixed.find('.'), fixed.size());
    std::string whole = fixed.substr(0, point), decimals = point < fixed.size() ? fixed.substr(point + 1) : "";
    while (std::ssize(decimals) > minDecimals && decimals.back() == '0') decimals.pop_back();
    if (whole == "0" && minInteger == 0) whole.clear();
    if (std::ssize(whole) < minInteger) whole.insert(0, minInteger - whole.size(), '0');
    const bool isZero = std::ranges::all_of(fixed, [](char digit) { return digit == '0' || digit == '.'; });
    std::string result = value < 0 && !hasOwnSign && !isZero ? "-" : "";
    const int length = static_cast<int>(whole.size());
    const auto wholeDigits = [&](int from, int to) {
        for (int at = std::max(from, 0); at < to; ++at) {
            result += whole[at];
            if (const int fromRight = length - 1 - at; isGrouped && fromRight > 0 && fromRight % 3 == 0) result += ',';
        }
    };
    int integerAt = 0, decimalAt = 0;
    bool pointSeen = false;
    for (const Piece& piece : pieces) {
        if (piece.kind == '.') {
            if (placeholders == 0) wholeDigits(0, length);
            if (!decimals.empty()) result += '.';
            pointSeen = true;
        } else if (piece.kind != '\'' && pointSeen) {
            if (decimalAt < std::ssize(decimals)) result += decimals[decimalAt];
            ++decimalAt;
        } else if (piece.kind != '\'') {
            // The placeholder stands for the digit this far from the right; the first one takes all the higher ones.
            const int fromRight = placeholders - 1 - integerAt++;
            wholeDigits(integerAt == 1 ? 0 : length - 1 - fromRight, length - fromRight);
        } else {
            result += piece.literal;
        }
    }
    return result;
}

// The standard numeric formats, as the invariant culture writes them, and the custom ones.
std::optional<std::string> FormatNumber(std::string_view format, const std::variant<int64_t, double>& number) {
    const auto precision = format.size() > 1 ? TryParse<int>(format.substr(1)) : std::optional<int>();
    const bool isStandard = !format.empty() && std::isalpha(static_cast<unsigned char>(format[0])) &&
                            std::ranges::all_of(format.substr(1), [](char c) { return c >= '0' && c <= '9'; });
    if (format.empty()) return std::nullopt;
    // As with the width, a precision of a million or more is refused rather than written out.
    if (isStandard && format.size() > 1 && (!precision || *precision >= 1'000'000)) Throw(ErrorKind::Format);
    // A real that is not finite is written as its own text whatever the format asks for.
    if (const auto* real = std::get_if<double>(&number); real && !std::isfinite(*real)) {
        return std::isnan(*real) ? "NaN" : *real > 0 ? "Infinity" : "-Infinity";
    }
    if (!isStandard) {
        return CustomFormat(format, std::holds_alternative<int64_t>(number)
                                        ? static_cast<double>(std::get<int64_t>(number))
                                        : std::get<double>(number));
    }
    const char letter = format[0], kind = Upper(letter);
    const auto* integer = std::get_if<int64_t>(&number);
    const double real = integer ? static_cast<double>(*integer) : std::get<double>(number);
    const auto digits = [&](int fallback) { return precision.value_or(fallback); };
    const auto sign = [&](std::string text) { return (real < 0 ? "-" : "") + text; };
    switch (kind) {
        case 'D':
            if (!integer) Throw(ErrorKind::Format);
            return sign(
                fmt::format("{:0{}}", *integer < 0 ? 0 - static_cast<uint64_t>(*integer) : *integer, digits(1)));
        case 'X': {
            if (!integer) Throw(ErrorKind::Format);
            const uint64_t bits =
                std::in_range<int32_t>(*integer) ? static_cast<uint32_t>(*integer) : static_cast<uint64_t>(*integer);
            return letter == 'X' ? fmt::format("{:0{}X}", bits, digits(1)) : fmt::format("{:0{}x}", bits, digits(1));
        }
        case 'F': return sign(Fixed(std::abs(real), digits(2)));
        case 'N': return sign(Grouped(Fixed(std::abs(real), digits(2))));
        case 'C': {
            const std::string amount = "\u00a4" + Grouped(Fixed(std::abs(real), digits(2)));
            return real < 0 ? "(" + amount + ")" : amount;
        }
        case 'P': return sign(Grouped(Fixed(std::abs(real) * 100, digits(2))) + " %");
        case 'E': return Exponential(real, digits(6), letter);
        case 'G':
            if (!precision || *precision == 0) return std::nullopt;
            return General(real, *precision, letter == 'G' ? 'E' : 'e');
        case 'R': return std::nullopt;
        default: Throw(ErrorKind::Format);
    }
}

// "{index[,alignment][:format]}" without its braces; the alignment pads to that many UTF-16 units, on the left when it
// is positive.
std::string FormatItem(std::string_view item, std::span<const FormatArgument> arguments) {
    const size_t colon = item.find(':');
    const std::string_view reference = item.substr(0, colon);
    const size_t comma = reference.find(',');
    const auto index = TryParse<uint32_t>(Trim(reference.substr(0, comma)));
    if (!index || *index >= arguments.size()) throw Error(ErrorKind::Format);
    const FormatArgument& given = arguments[*index];
    std::string argument = given.text;
    if (colon != item.npos && !std::holds_alternative<std::monostate>(given.number)) {
        const auto number = std::holds_alternative<int64_t>(given.number)
                                ? std::variant<int64_t, double>(std::get<int64_t>(given.number))
                                : std::variant<int64_t, double>(std::get<double>(given.number));
        if (auto formatted = FormatNumber(item.substr(colon + 1), number)) argument = std::move(*formatted);
    }
    if (comma == reference.npos) return argument;
    const auto alignment = TryParse<int>(Trim(reference.substr(comma + 1)));
    // A width of a million or more is refused: a script's or a server's pattern would otherwise make the client
    // allocate as much as it asks.
    constexpr int kWidthLimit = 1'000'000;
    if (!alignment || std::abs(int64_t{*alignment}) >= kWidthLimit) throw Error(ErrorKind::Format);
    const std::string padding(std::max(0, std::abs(*alignment) - Utf16Length(argument)), ' ');
    return *alignment < 0 ? argument + padding : padding + argument;
}

}  // namespace

std::string FormatComposite(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '{' && c != '}') {
            result += c;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
            result += pattern[i++];
        } else {
            const size_t close = pattern.find('}', i);
            if (c == '}' || close == pattern.npos) throw Error(ErrorKind::Format);
            result += FormatItem(pattern.substr(i + 1, close - i - 1), arguments);
            i = close;
        }
    }
    return result;
}

std::string FormatComposite(std::string_view pattern, std::span<const std::string> arguments) {
    const std::vector<FormatArgument> texts(arguments.begin(), arguments.end());
    return FormatComposite(pattern, texts);
}

std::u16string ToUtf16(std::string_view text) {
    const std::string valid = Valid(text);
    std::u16string units;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::u32string ToUtf32(std::string_view text) {
    const std::string valid = Valid(text);
    std::u32string points;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(points));
    return points;
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        if (IsHighSurrogate(point) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            point = 0x10000 + ((point - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        AppendCodePoint(result, point);
    }
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t point : text) AppendCodePoint(result, point);
    return result;
}

int Utf16Length(std::string_view text) { return static_cast<int>(ToUtf16(text).size()); }

bool IsValidUtf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

}  // namespace brannock::inline base
