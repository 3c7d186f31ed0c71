/*
 * Cuts, searches, tests and compares short texts. Work that depends on single characters converts
 * the text to UTF-16 units first and converts a resulting text back, while the plain cuts search
 * the text as it is given. Removal by pattern and the search for an address share one regular
 * expression wrapper, which is compiled afresh for each call. The functions keep no state between
 * calls.
 */
#include "core/utils/string_utils.h"

#include <algorithm>
#include <memory>
#include <numeric>

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include "base/codec.h"
#include "base/error.h"

namespace brannock::core {
namespace {

constexpr auto npos = std::string_view::npos;

// Matches UTF-16 units, so that an emoji is two surrogates and "\p{C}" finds it.
class Regex {
public:
    struct Match {
        size_t start, end;
    };

    explicit Regex(std::string_view pattern) {
        const std::u16string units = ToUtf16(pattern);
        int status = 0;
        size_t offset = 0;
        m_code.reset(pcre2_compile(Units(units), units.size(), PCRE2_UCP | PCRE2_ALT_BSUX, &status, &offset, nullptr));
        if (!m_code) throw Error(ErrorKind::Argument, "Bad regular expression: " + std::string(pattern));
        // One pair of offsets is enough, as only the bounds of the whole match are read. When a
        // group has matched too, pcre2_match returns 0 for lack of room, which Find still takes as
        // a match.
        m_data.reset(pcre2_match_data_create(1, nullptr));
    }

    // The bounds count from the beginning of `text`, not from `from`. PCRE2 reports both "no
    // match" and its errors as negative numbers, so both end here as nothing.
    std::optional<Match> Find(const std::u16string& text, size_t from, uint32_t options = 0) {
        if (pcre2_match(m_code.get(), Units(text), text.size(), from, options, m_data.get(), nullptr) < 0) return {};
        const size_t* bounds = pcre2_get_ovector_pointer(m_data.get());
        return Match{bounds[0], bounds[1]};
    }

private:
    static PCRE2_SPTR Units(const std::u16string& text) { return reinterpret_cast<PCRE2_SPTR>(text.c_str()); }

    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> m_code{nullptr, pcre2_code_free};
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> m_data{nullptr, pcre2_match_data_free};
};

std::u16string_view TrimAny(std::u16string_view text, std::u16string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    // A text made up of nothing but `characters` has no first position to cut from and gives an
    // empty view.
    return first == npos ? u"" : text.substr(first, text.find_last_not_of(characters) - first + 1);
}

OptionalText After(std::string_view content, size_t position, std::string_view match) {
    return position == npos ? std::nullopt : OptionalText(content.substr(position + match.size()));
}

int EditDistance(std::u16string_view a, std::u16string_view b) {
    // One row stands in for the whole table: row[i] is the distance from the part of `a` read so
    // far to the first i units of `b`. From "ab" to "b" the row goes from 0 1 to 1 1 and then 2 1,
    // so the distance is 1.
    std::vector<int> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char16_t unit : a) {
        // Keeps the value up and to the left, which the loop is about to overwrite.
        int diagonal = row[0]++;
        for (size_t i = 1; i < row.size(); ++i) {
            const int gap = std::abs(unit - b[i - 1]);
            const int substituted = diagonal + (gap != 0 && gap != 'a' - 'A');
            diagonal = row[i];
            row[i] = std::min({row[i] + 1, row[i - 1] + 1, substituted});
        }
    }
    return row.back();
}

}  // namespace

std::string RemoveMatches(std::string_view text, std::string_view pattern) {
    Regex regex(pattern);
    const std::u16string units = ToUtf16(text);
    std::u16string kept;
    size_t position = 0;
    // An empty match would leave `position` where it is and repeat for ever, so PCRE2_NOTEMPTY
    // rules it out. With "x*" on "axb" the only match is the "x", and "ab" is kept.
    while (const auto match = regex.Find(units, position, PCRE2_NOTEMPTY)) {
        kept.append(units, position, match->start - position);
        position = match->end;
    }
    return ToUtf8(kept.append(units, position));
}

namespace StringUtils {

bool StartsWithFast(std::string_view content, std::string_view match) {
    return content.starts_with(match) || match.starts_with(content);
}

bool EndsWithFast(std::string_view content, std::string_view match) {
    return content.ends_with(match) || match.ends_with(content);
}

OptionalText GetBetween(std::string_view content, std::string_view start, std::string_view end) {
    // The end is looked for only behind the first start, so "a]b[c]" between "[" and "]" gives
    // "c".
    const OptionalText rest = GetAfterFirst(content, start);
    return rest && Contains(*rest, end) ? OptionalText(rest->substr(0, rest->find(end))) : std::nullopt;
}

OptionalText GetBeforeLast(std::string_view content, std::string_view match) {
    return Contains(content, match) ? OptionalText(content.substr(0, content.rfind(match))) : std::nullopt;
}

// Cuts behind the last match, where GetAfterFirst cuts behind the first: "a.b.c" with "." gives
// "c" here and "b.c" there.
OptionalText GetAfter(std::string_view content, std::string_view match) {
    return After(content, content.rfind(match), match);
}

OptionalText GetAfterFirst(std::string_view content, std::string_view match) {
    return After(content, content.find(match), match);
}

std::optional<std::vector<std::string>> SplitByNewLine(std::string_view content) {
    if (content.empty()) return std::nullopt;
    // "\r\n" turns into two line feeds, and dropping the empty piece between them leaves one
    // break.
    return Split(ReplaceAll(content, "\r", "\n"), '\n', EmptyPieces::Drop);
}

std::string TrimFull(std::string_view text) {
    constexpr std::u16string_view kBlanks =
        u"\t\n\v\f\r \u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
        u"\u2028\u2029\u202F\u205F\u3000";
    // Each trim runs once, so a blank that stands inside a byte-order mark stays.
    return ToUtf8(TrimAny(TrimAny(ToUtf16(text), kBlanks), u"\uFEFF\u200B"));
}

bool IsNullEmptyOrWhiteSpace(const OptionalText& text) { return !text || TrimFull(*text).empty(); }

bool IsChinese(char16_t character) { return character >= 0x4E00 && character <= 0x9FA5; }

int ChineseCountInString(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(ToUtf16(text), IsChinese));
}

bool IsUrlValid(std::string_view text, std::string& link) {
    Regex url(R"((?i)(http|https):\/\/(\w+:{0,1}\w*@)?(\S+)(:[0-9]+)?(\/|\/([\w#!:.?+=&%@!\-]))?)");
    const std::u16string units = ToUtf16(text);
    const auto match = url.Find(units, 0);
    link = match ? ToUtf8(units.substr(match->start, match->end - match->start)) : "";
    return match.has_value();
}

bool IsValidString(std::string_view text, std::u16string_view refused) {
    return ToUtf16(text).find_first_of(refused) == npos;
}

bool IsEnginshOrChineseStr(std::string_view text) {
    // std::isalnum is defined only for the values of an unsigned char and EOF, so larger units
    // must go to IsChinese. An empty text passes.
    return std::ranges::all_of(ToUtf16(text),
                               [](char16_t c) { return c < 0x80 ? std::isalnum(c) != 0 : IsChinese(c); });
}

std::string MD5String(std::string_view text) { return Md5(text); }

float GetSimilarityRatio(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return 100;
    const std::u16string first = ToUtf16(a), second = ToUtf16(b);
    const auto longest = static_cast<float>(std::max(first.size(), second.size()));
    // The distance is at most the longer length, which keeps the result between 0 and 100. "abcd"
    // and "abed" differ in one unit of four, which gives 75.
    return (1 - static_cast<float>(EditDistance(first, second)) / longest) * 100;
}

}  // namespace StringUtils
}  // namespace brannock::core
