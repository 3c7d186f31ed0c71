// Small tests and cuts of texts. Characters are counted in UTF-16 units, as the scripts count them.
#pragma once

#include "base/text.h"

namespace brannock::core {

// The text without the matches of a regular expression. A bad pattern is an argument error.
std::string RemoveMatches(std::string_view text, std::string_view pattern);

namespace StringUtils {

inline constexpr std::u16string_view InvalidCustomChars = u"'\"~`!@#$%^&*()+=><|{}/\\:;,?";

// Either text may be the shorter one, so an empty text always passes.
bool StartsWithFast(std::string_view content, std::string_view match);
bool EndsWithFast(std::string_view content, std::string_view match);

// These give nothing when what they look for is absent.
OptionalText GetBetween(std::string_view content, std::string_view start, std::string_view end);
OptionalText GetBeforeLast(std::string_view content, std::string_view match);
OptionalText GetAfter(std::string_view content, std::string_view match);
OptionalText GetAfterFirst(std::string_view content, std::string_view match);
// Without the empty lines.
std::optional<std::vector<std::string>> SplitByNewLine(std::string_view content);

// Trims Unicode's blanks, and then byte-order marks and zero-width spaces.
std::string TrimFull(std::string_view text);
bool IsNullEmptyOrWhiteSpace(const OptionalText& text);
inline bool IsLongNullEmpty(std::span<const int64_t> numbers) { return numbers.empty(); }
inline bool IsIntNullEmpty(std::span<const int> numbers) { return numbers.empty(); }

bool IsChinese(char16_t character);
int ChineseCountInString(std::string_view text);
// `link` gets the first address in the text.
bool IsUrlValid(std::string_view text, std::string& link);
bool IsValidString(std::string_view text, std::u16string_view refused = InvalidCustomChars);
bool IsEnginshOrChineseStr(std::string_view text);

std::string MD5String(std::string_view text);
// In per cent, by edit distance and ignoring the case of ASCII letters. With an empty text it is 100.
float GetSimilarityRatio(std::string_view a, std::string_view b);

}  // namespace StringUtils
}  // namespace brannock::core
