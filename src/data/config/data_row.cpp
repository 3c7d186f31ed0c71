/*
 * Turns the loosely typed cells of a row into the types that callers ask for. Single numbers go
 * through `ToNumber`, which picks the conversion by what the cell holds, while lists and
 * "key:value" pairs are first cut out of text and then converted piece by piece.
 * `ConvertUniversal` turns a pair's value back into a cell, so that it follows the same rules. A
 * single value that does not fit throws, whereas a bad piece of a number list is skipped.
 */
#include "data/config/data_row.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/number.h"

namespace brannock::data {
namespace {

// A bool counts as integral in C++ but is left out here: it needs no range check, as any integer
// but 0 is true, and `std::in_range` does not accept it.
template <class T>
constexpr bool kIsInteger = std::integral<T> && !std::same_as<T, bool>;

template <class T>
T FromInteger(int64_t value) {
    if constexpr (kIsInteger<T>) {
        if (!std::in_range<T>(value)) Throw(ErrorKind::Overflow);
    }
    return static_cast<T>(value);
}

template <class T>
T FromReal(double value) {
    if constexpr (kIsInteger<T>) {
        constexpr auto kLowest = static_cast<double>(std::numeric_limits<T>::min());
        value = std::nearbyint(value);
        // For an int the range is -2147483648 up to, but without, 2147483648. That upper end is
        // exact as a double, which the largest `int64_t` is not. Rounding comes first, so
        // 2147483647.4 passes and 2147483647.5 overflows. The negated test also catches NaN, which
        // fails both comparisons. `T` must be signed, or `kLowest` would be 0 and the range empty.
        if (!(value >= kLowest && value < -kLowest)) Throw(ErrorKind::Overflow);
    }
    return static_cast<T>(value);
}

// A real in a table is decimal text: the number reader alone would also take "nan", "inf" and "infinity".
template <class T>
bool IsDecimal(std::string_view text) {
    if constexpr (std::floating_point<T>) {
        text = Trim(text);
        // The sign is dropped from this local view only, and the parser still gets the whole text.
        // "-.5" passes, while "-inf" stops at its "i".
        if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
        return text.starts_with('.') || (!text.empty() && text[0] >= '0' && text[0] <= '9');
    }
    return true;
}

template <class T>
T ToNumber(const Cell& cell) {
    if (const auto* integer = std::get_if<int64_t>(&cell)) return FromInteger<T>(*integer);
    if (const auto* real = std::get_if<double>(&cell)) return FromReal<T>(*real);
    if (const auto* text = std::get_if<std::string>(&cell)) {
        if (!IsDecimal<T>(*text)) Throw(ErrorKind::Format);
        return Parse<T>(*text);
    }
    Throw(ErrorKind::Cast);
}

template <class T>
std::vector<T> ParseList(std::string_view text) {
    // Sized before parsing, so the slots left over stay zero: "5,x,7" gives 5, 7, 0, and an empty
    // text gives a single 0. There is at most one piece for each slot, so `slot` cannot run past
    // the end.
    std::vector<T> items(std::ranges::count(text, ',') + 1);
    auto slot = items.begin();
    for (size_t start = 0; start < text.size();) {
        // After the last comma `find` returns `npos`; the text's size takes its place, and `start`
        // then moves past the end and stops the loop.
        const size_t end = std::min(text.find(',', start), text.size());
        const std::string_view part = text.substr(start, end - start);
        if (const auto item = IsDecimal<T>(part) ? TryParse<T>(part) : std::nullopt) *slot++ = *item;
        start = end + 1;
    }
    return items;
}

DataTypeUtility::UniversalPair ToPair(const std::vector<std::string>& pieces, int pairFlag) {
    // The flag 26 reads "7:abc" as the integer 7 and the text "abc".
    return {DataTypeUtility::GetValueByUniversalDataType(At(pieces, 0), pairFlag / 10),
            DataTypeUtility::GetValueByUniversalDataType(At(pieces, 1), pairFlag % 10)};
}

}  // namespace

int CellToInt(const Cell& cell) { return ToNumber<int>(cell); }

std::string CellToText(const Cell& cell) {
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    if (const auto* integer = std::get_if<int64_t>(&cell)) return ToText(*integer);
    if (const auto* real = std::get_if<double>(&cell)) return ToText(*real);
    if (std::holds_alternative<Bytes>(cell)) Throw(ErrorKind::Cast);
    return "";
}

const Cell& DataRow::CellAt(int idx) const {
    // `std::ssize` is signed, so a negative index is not caught here but goes on to `At`.
    if (idx >= std::ssize(m_cells)) throw Error(ErrorKind::IndexOutOfRange, "获取数据越界:" + ToText(idx));
    return At(m_cells, idx);
}

int DataRow::GetInt32(int idx) const { return CellToInt(CellAt(idx)); }
int64_t DataRow::GetInt64(int idx) const { return ToNumber<int64_t>(CellAt(idx)); }
bool DataRow::GetBoolean(int idx) const { return ToNumber<bool>(CellAt(idx)); }
float DataRow::GetFloat(int idx) const { return ToNumber<float>(CellAt(idx)); }
double DataRow::GetDouble(int idx) const { return ToNumber<double>(CellAt(idx)); }
std::string DataRow::GetString(int idx) const { return CellToText(CellAt(idx)); }

// The reference points into the row, so it is good only while the row lives. A text is not
// converted to bytes.
const Bytes& DataRow::GetBytes(int idx) const {
    const auto* bytes = std::get_if<Bytes>(&At(m_cells, idx));
    if (!bytes) Throw(ErrorKind::Cast);
    return *bytes;
}

std::vector<std::string> DataRow::GetStringArray(int idx) const { return Split(GetString(idx), ','); }
// The list starts from `GetString`, so a NULL cell gives one zero and a cell with the integer 5
// gives a list of just 5.
std::vector<int> DataRow::GetIntArray(int idx) const { return ParseList<int>(GetString(idx)); }
std::vector<int64_t> DataRow::GetLongArray(int idx) const { return ParseList<int64_t>(GetString(idx)); }
std::vector<float> DataRow::GetFloatArray(int idx) const { return ParseList<float>(GetString(idx)); }
std::vector<double> DataRow::GetDoubleArray(int idx) const { return ParseList<double>(GetString(idx)); }
std::vector<bool> DataRow::GetBooleanArray(int idx) const { return ParseList<bool>(GetString(idx)); }

template <class T>
T ConvertUniversal(const UniversalValue& value) {
    // Widened to the kinds that a cell can hold, so true reads as the text "1" and the real 2.5 as
    // the integer 2. The lambda names its return type because `std::visit` needs the same one for
    // every alternative.
    const Cell cell = std::visit(
        []<class V>(const V& kept) -> Cell {
            if constexpr (std::same_as<V, std::string>) {
                return kept;
            } else if constexpr (std::floating_point<V>) {
                return static_cast<double>(kept);
            } else {
                return static_cast<int64_t>(kept);
            }
        },
        value);
    if constexpr (std::same_as<T, std::string>) {
        return CellToText(cell);
    } else {
        return ToNumber<T>(cell);
    }
}

// The template's body is in this source file only, so a type that other files convert to needs its
// line here to link.
template bool ConvertUniversal<bool>(const UniversalValue&);
template int ConvertUniversal<int>(const UniversalValue&);
template int64_t ConvertUniversal<int64_t>(const UniversalValue&);
template float ConvertUniversal<float>(const UniversalValue&);
template double ConvertUniversal<double>(const UniversalValue&);
template std::string ConvertUniversal<std::string>(const UniversalValue&);

namespace DataTypeUtility {

Vector3 GetVector3(const DataRow& dataRow, int index) {
    static_assert(std::endian::native == std::endian::little);
    const Bytes& bytes = dataRow.GetBytes(index);
    // Stands for the shared `SQLITE_DATA_BUFFER` and its `BinaryReaderStream`: a copy on the stack needs no lock.
    float xyz[3];
    // A longer blob is refused as well as a shorter one, so the copy below fills exactly x, y and
    // z.
    if (bytes.size() != sizeof xyz) {
        throw Error(" 解析Vector3数据失败，源数据长度 != 12 ,rowID:" + CellToText(dataRow.UniqueID()));
    }
    std::memcpy(xyz, bytes.data(), sizeof xyz);
    return {xyz[0], xyz[1], xyz[2]};
}

// The type returned decides which alternative the value holds, and `Pair::CreatePair` demands an
// exact match. A `PairIntFloat` therefore needs the flag 23; with 24 the value is a double and the
// cast fails.
UniversalValue GetValueByUniversalDataType(const Cell& rawDataValue, int universalDataTypeFlag) {
    switch (universalDataTypeFlag) {
        case 1: return ToNumber<bool>(rawDataValue);
        case 2: return ToNumber<int>(rawDataValue);
        case 3: return ToNumber<float>(rawDataValue);
        case 4:
        case 5: return ToNumber<double>(rawDataValue);
        case 6: return CellToText(rawDataValue);
        default: throw Error(ErrorKind::NotSupported, "不支持Universal数据类型：" + ToText(universalDataTypeFlag));
    }
}

UniversalPair GetUniversalPair(const DataRow& dataRow, int index, int universalDataTypeFlag) {
    const std::string text = dataRow.GetString(index);
    const auto pieces = Split(text, ':');
    // "a:b:c" is refused, as is a text without a colon.
    if (pieces.size() != 2) throw Error("数据：" + text + "不是一个有效的Pair数据");
    return ToPair(pieces, universalDataTypeFlag);
}

std::vector<UniversalPair> GetUniversalPairs(const DataRow& dataRow, int index, int universalDataTypeFlag) {
    std::vector<UniversalPair> pairs;
    // `GetBytes` accepts only a blob, so the same list stored as a text cell is a cast error. A
    // pair that fails to convert ends the whole read.
    for (const std::string& pair : Split(AsText(dataRow.GetBytes(index)), ',')) {
        pairs.push_back(ToPair(Split(pair, ':'), universalDataTypeFlag % 100));
    }
    return pairs;
}

}  // namespace DataTypeUtility
}  // namespace brannock::data
