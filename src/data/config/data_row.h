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

    int GetInt32(int idx) const;
    int64_t GetInt64(int idx) const;
    bool GetBoolean(int idx) const;
    float GetFloat(int idx) const;
    double GetDouble(int idx) const;
    // NULL reads as the empty text.
    std::string GetString(int idx) const;
    const Bytes& GetBytes(int idx) const;

    // One item for each piece between commas, so never empty. What parses comes first, and zeros fill the rest.
    std::vector<std::string> GetStringArray(int idx) const;
    std::vector<int> GetIntArray(int idx) const;
    std::vector<int64_t> GetLongArray(int idx) const;
    std::vector<float> GetFloatArray(int idx) const;
    std::vector<double> GetDoubleArray(int idx) const;
    std::vector<bool> GetBooleanArray(int idx) const;

private:
    const Cell& CellAt(int idx) const;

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

// A key and a value of any kind that a type flag names. The typed pairs below derive from it.
struct Pair {
    Pair() = default;
    Pair(UniversalValue key, UniversalValue value) : Key(std::move(key)), Value(std::move(value)) {}

    // The typed pair `T`; fails unless the two are of its key's and its value's types.
    template <class T>
    static T CreatePair(const UniversalValue& pairKey, const UniversalValue& pairValue) {
        using K = decltype(std::declval<T>().Key());
        using V = decltype(std::declval<T>().Value());
        if (!std::holds_alternative<K>(pairKey) || !std::holds_alternative<V>(pairValue)) Throw(ErrorKind::Cast);
        return T(std::get<K>(pairKey), std::get<V>(pairValue));
    }
    bool operator==(const Pair&) const = default;

    UniversalValue Key, Value;
};

// A value read back as the row's getters read a cell of that kind.
template <class T>
T ConvertUniversal(const UniversalValue& value);

// The typed pairs add no fields: their getters convert the base's two values.
template <class K, class V>
struct TypedPair : Pair {
    TypedPair() : Pair(K{}, V{}) {}
    TypedPair(K key, V value) : Pair(std::move(key), std::move(value)) {}
    K Key() const { return ConvertUniversal<K>(Pair::Key); }
    V Value() const { return ConvertUniversal<V>(Pair::Value); }
};
// Every pair of the six kinds. No type flag names a 64-bit integer, so the Long ones cannot be read from a cell.
using PairBoolBool = TypedPair<bool, bool>;
using PairBoolInt = TypedPair<bool, int>;
using PairBoolFloat = TypedPair<bool, float>;
using PairBoolDouble = TypedPair<bool, double>;
using PairBoolLong = TypedPair<bool, int64_t>;
using PairBoolString = TypedPair<bool, std::string>;
using PairIntBool = TypedPair<int, bool>;
using PairIntInt = TypedPair<int, int>;
using PairIntFloat = TypedPair<int, float>;
using PairIntDouble = TypedPair<int, double>;
using PairIntLong = TypedPair<int, int64_t>;
using PairIntString = TypedPair<int, std::string>;
using PairFloatBool = TypedPair<float, bool>;
using PairFloatInt = TypedPair<float, int>;
using PairFloatFloat = TypedPair<float, float>;
using PairFloatDouble = TypedPair<float, double>;
using PairFloatLong = TypedPair<float, int64_t>;
using PairFloatString = TypedPair<float, std::string>;
using PairDoubleBool = TypedPair<double, bool>;
using PairDoubleInt = TypedPair<double, int>;
using PairDoubleFloat = TypedPair<double, float>;
using PairDoubleDouble = TypedPair<double, double>;
using PairDoubleLong = TypedPair<double, int64_t>;
using PairDoubleString = TypedPair<double, std::string>;
using PairLongBool = TypedPair<int64_t, bool>;
using PairLongInt = TypedPair<int64_t, int>;
using PairLongFloat = TypedPair<int64_t, float>;
using PairLongDouble = TypedPair<int64_t, double>;
using PairLongLong = TypedPair<int64_t, int64_t>;
using PairLongString = TypedPair<int64_t, std::string>;
using PairStringBool = TypedPair<std::string, bool>;
using PairStringInt = TypedPair<std::string, int>;
using PairStringFloat = TypedPair<std::string, float>;
using PairStringDouble = TypedPair<std::string, double>;
using PairStringLong = TypedPair<std::string, int64_t>;
using PairStringString = TypedPair<std::string, std::string>;

namespace DataTypeUtility {

// From a blob of three little-endian floats.
Vector3 GetVector3(const DataRow& dataRow, int index);
UniversalValue GetValueByUniversalDataType(const Cell& rawDataValue, int universalDataTypeFlag);

// In a pair's flag, the tens are the key's type flag and the units the value's.
using UniversalPair = std::pair<UniversalValue, UniversalValue>;
UniversalPair GetUniversalPair(const DataRow& dataRow, int index, int universalDataTypeFlag);
std::vector<UniversalPair> GetUniversalPairs(const DataRow& dataRow, int index, int universalDataTypeFlag);

// From a text "key:value".
template <class T>
T GetPair(const DataRow& dataRow, int index, int universalDataTypeFlag) {
    const auto [key, value] = GetUniversalPair(dataRow, index, universalDataTypeFlag);
    return Pair::CreatePair<T>(key, value);
}

// From a blob that holds "key:value,key:value". Only the flag's last two digits count.
template <class T>
std::vector<T> GetPairArray(const DataRow& dataRow, int index, int universalDataTypeFlag) {
    std::vector<T> pairs;
    for (const auto& [key, value] : GetUniversalPairs(dataRow, index, universalDataTypeFlag)) {
        pairs.push_back(Pair::CreatePair<T>(key, value));
    }
    return pairs;
}

}  // namespace DataTypeUtility

// A cell as `GetInt32` and `GetString` read it.
int CellToInt(const Cell& cell);
std::string CellToText(const Cell& cell);

}  // namespace brannock::data
