// One row of a configuration table, and the decoders of its cells.
#pragma once

#include <variant>

#include "base/geometry.h"
#include "base/object.h"
#include "base/text.h"

namespace brannock::data {

// NULL, an integer, a real, a text or a blob.
using Cell = std::variant<std::monostate, int64_t, double, std::string, Bytes>;

// The getters convert between numbers and texts. A real rounds half to even; NULL and blobs are cast errors.
class DataRow : public Object {
public:
    explicit DataRow(std::vector<Cell> cells) : m_cells(std::move(cells)) {}

    const Cell& UniqueID() const { return CellAt(0); }
    const std::vector<Cell>& DataRowDatas() const { return m_cells; }

    int GetInt32(int index) const;
    int64_t GetInt64(int index) const;
    bool GetBoolean(int index) const;
    float GetFloat(int index) const;
    double GetDouble(int index) const;
    // NULL reads as the empty text.
    std::string GetString(int index) const;
    const Bytes& GetBytes(int index) const;

    // One item for each piece between commas, so never empty. What parses comes first, and zeros fill the rest.
    std::vector<std::string> GetStringArray(int index) const;
    std::vector<int> GetIntArray(int index) const;
    std::vector<int64_t> GetLongArray(int index) const;
    std::vector<float> GetFloatArray(int index) const;
    std::vector<double> GetDoubleArray(int index) const;
    std::vector<bool> GetBooleanArray(int index) const;

private:
    const Cell& CellAt(int index) const;

    // `m_rowDatas`.
    std::vector<Cell> m_cells;
};

// Rows as the tables and the scripts are given them.
using DataRowList = std::vector<Ref<DataRow>>;

// The rows of one query result, in the order in which they were read.
class DataTable {
public:
    void AddDataRow(Ref<DataRow> row) { m_rowList.push_back(std::move(row)); }
    // Null when there are no rows.
    Ref<DataRow> First() const { return m_rowList.empty() ? nullptr : m_rowList.front(); }
    int DataRowCount() const { return static_cast<int>(m_rowList.size()); }
    const DataRowList& TableAllRows() const& { return m_rowList; }
    DataRowList TableAllRows() && { return std::move(m_rowList); }

private:
    DataRowList m_rowList;
};

// What a type flag names: 1 a truth value, 2 an integer, 3 a float, 4 and 5 a double, 6 a text.
using UniversalValue = std::variant<bool, int, int64_t, float, double, std::string>;

template <class K, class V>
struct Pair {
    K Key{};
    V Value{};

    // Fails unless the two are of the pair's own types.
    static Pair CreatePair(const UniversalValue& key, const UniversalValue& value) {
        if (!std::holds_alternative<K>(key) || !std::holds_alternative<V>(value)) Throw(ErrorKind::Cast);
        return {std::get<K>(key), std::get<V>(value)};
    }
    bool operator==(const Pair&) const = default;
};
// Every pair of the six kinds. No type flag names a 64-bit integer, so the Long ones cannot be read from a cell.
using PairBoolBool = Pair<bool, bool>;
using PairBoolInt = Pair<bool, int>;
using PairBoolFloat = Pair<bool, float>;
using PairBoolDouble = Pair<bool, double>;
using PairBoolLong = Pair<bool, int64_t>;
using PairBoolString = Pair<bool, std::string>;
using PairIntBool = Pair<int, bool>;
using PairIntInt = Pair<int, int>;
using PairIntFloat = Pair<int, float>;
using PairIntDouble = Pair<int, double>;
using PairIntLong = Pair<int, int64_t>;
using PairIntString = Pair<int, std::string>;
using PairFloatBool = Pair<float, bool>;
using PairFloatInt = Pair<float, int>;
using PairFloatFloat = Pair<float, float>;
using PairFloatDouble = Pair<float, double>;
using PairFloatLong = Pair<float, int64_t>;
using PairFloatString = Pair<float, std::string>;
using PairDoubleBool = Pair<double, bool>;
using PairDoubleInt = Pair<double, int>;
using PairDoubleFloat = Pair<double, float>;
using PairDoubleDouble = Pair<double, double>;
using PairDoubleLong = Pair<double, int64_t>;
using PairDoubleString = Pair<double, std::string>;
using PairLongBool = Pair<int64_t, bool>;
using PairLongInt = Pair<int64_t, int>;
using PairLongFloat = Pair<int64_t, float>;
using PairLongDouble = Pair<int64_t, double>;
using PairLongLong = Pair<int64_t, int64_t>;
using PairLongString = Pair<int64_t, std::string>;
using PairStringBool = Pair<std::string, bool>;
using PairStringInt = Pair<std::string, int>;
using PairStringFloat = Pair<std::string, float>;
using PairStringDouble = Pair<std::string, double>;
using PairStringLong = Pair<std::string, int64_t>;
using PairStringString = Pair<std::string, std::string>;

namespace DataTypeUtility {

// From a blob of three little-endian floats.
Vector3 GetVector3(const DataRow& row, int index);
UniversalValue GetValueByUniversalDataType(const Cell& cell, int typeFlag);

// In a pair's flag, the tens are the key's type flag and the units the value's.
using UniversalPair = std::pair<UniversalValue, UniversalValue>;
UniversalPair GetUniversalPair(const DataRow& row, int index, int pairFlag);
std::vector<UniversalPair> GetUniversalPairs(const DataRow& row, int index, int pairFlag);

// From a text "key:value".
template <class T>
T GetPair(const DataRow& row, int index, int pairFlag) {
    const auto [key, value] = GetUniversalPair(row, index, pairFlag);
    return T::CreatePair(key, value);
}

// From a blob that holds "key:value,key:value". Only the flag's last two digits count.
template <class T>
std::vector<T> GetPairArray(const DataRow& row, int index, int pairFlag) {
    std::vector<T> pairs;
    for (const auto& [key, value] : GetUniversalPairs(row, index, pairFlag)) pairs.push_back(T::CreatePair(key, value));
    return pairs;
}

}  // namespace DataTypeUtility

// A cell as `GetInt32` and `GetString` read it.
int CellToInt(const Cell& cell);
std::string CellToText(const Cell& cell);

}  // namespace brannock::data
