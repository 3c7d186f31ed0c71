/*
 * Gives each member of a layout its value. Column sets the name and hands over the reader, the
 * member's type selects a conversion operator, and the operator passes its kind and decoder to
 * Next. Next then takes the value from a row or from a list of given values, or only notes the
 * column and returns a blank. The first two move m_index on by one each time, so a reader serves
 * one record, front to back.
 */
#include "tables/columns.h"

namespace brannock::tables {
namespace {

using data::DataRow;

// Wraps GetPairArray, which takes a third argument, so that it has the row and index form that
// Next expects of a decoder.
PairList GetIntPairs(const DataRow& row, int index) {
    constexpr int kIntKeysAndValues = 122;
    return data::DataTypeUtility::GetPairArray<data::PairIntInt>(row, index, kIntKeysAndValues);
}

}  // namespace

// Defined here rather than in the header because only the operators below use it. decode may be a
// method of DataRow or a free function taking the row: std::invoke calls both in the same way.
template <class T>
T ColumnReader::Next(ColumnKind kind, auto decode) {
    if (m_row) return std::invoke(decode, *m_row, m_index++);
    if (m_fromValues) {
        return std::visit(
            [&]<class V>(V& value) -> T {
                // An exact match is moved out, which is fine as the index never goes back. Between
                // numbers the value is converted, so 3 given for a float column becomes 3.0, and
                // 2.7 for an int column becomes 2. Anything else, such as a text for an int, is a
                // cast error. The choice is made at compile time because the cast would not
                // compile for texts and lists.
                if constexpr (std::same_as<V, T>)
                    return std::move(value);
                else if constexpr (std::is_arithmetic_v<V> && std::is_arithmetic_v<T>)
                    return static_cast<T>(value);
                else
                    throw Error(ErrorKind::Cast, fmt::format("The value of column {} is of another type.", m_name));
            },
            At(m_values, m_index++));
    }
    // Reached only by a reader made for listing, so m_columns is set. For PhotoColumns this
    // collects id as Int, then Photo as Text. The entry keeps a view of the name, which must
    // outlive it, as a string literal does.
    m_columns->push_back({m_name, kind});
    // A zero or empty value, just to fill the member. Lists are really empty here, unlike those
    // decoded from a row.
    return {};
}

// ReadValues calls this before it makes a reader. Surplus values would otherwise go unnoticed, as
// Next takes only what the layout asks for. One value for PhotoColumns gives "1 values for 2
// columns".
void CheckValueCount(size_t values, size_t columns) {
    if (values != columns) throw Error(ErrorKind::Argument, fmt::format("{} values for {} columns", values, columns));
}

// Kind and decoder must agree with the type on each of these lines, since Next compares neither
// with the other.
ColumnReader::operator int() { return Next<int>(ColumnKind::Int, &DataRow::GetInt32); }
ColumnReader::operator float() { return Next<float>(ColumnKind::Float, &DataRow::GetFloat); }
ColumnReader::operator double() { return Next<double>(ColumnKind::Double, &DataRow::GetDouble); }
ColumnReader::operator bool() { return Next<bool>(ColumnKind::Bool, &DataRow::GetBoolean); }
ColumnReader::operator std::string() { return Next<std::string>(ColumnKind::Text, &DataRow::GetString); }
ColumnReader::operator IntList() { return Next<IntList>(ColumnKind::Ints, &DataRow::GetIntArray); }
ColumnReader::operator FloatList() { return Next<FloatList>(ColumnKind::Floats, &DataRow::GetFloatArray); }
ColumnReader::operator TextList() { return Next<TextList>(ColumnKind::Texts, &DataRow::GetStringArray); }
// This decoder and the one for pairs are not methods of DataRow, but receive the row as their
// first argument.
ColumnReader::operator Vector3() { return Next<Vector3>(ColumnKind::Vector, &data::DataTypeUtility::GetVector3); }
ColumnReader::operator PairList() { return Next<PairList>(ColumnKind::Pairs, &GetIntPairs); }

}  // namespace brannock::tables
