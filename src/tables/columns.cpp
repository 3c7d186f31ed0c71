#include "tables/columns.h"

namespace brannock::tables {
namespace {

using data::DataRow;

PairList GetIntPairs(const DataRow& row, int index) {
    constexpr int kIntKeysAndValues = 122;
    return data::DataTypeUtility::GetPairArray<data::PairIntInt>(row, index, kIntKeysAndValues);
}

}  // namespace

template <class T>
T ColumnReader::Next(ColumnKind kind, auto decode) {
    if (m_row) return std::invoke(decode, *m_row, m_index++);
    m_columns->push_back({m_name, kind});
    return {};
}

ColumnReader::operator int() { return Next<int>(ColumnKind::Int, &DataRow::GetInt32); }
ColumnReader::operator float() { return Next<float>(ColumnKind::Float, &DataRow::GetFloat); }
ColumnReader::operator double() { return Next<double>(ColumnKind::Double, &DataRow::GetDouble); }
ColumnReader::operator bool() { return Next<bool>(ColumnKind::Bool, &DataRow::GetBoolean); }
ColumnReader::operator std::string() { return Next<std::string>(ColumnKind::Text, &DataRow::GetString); }
ColumnReader::operator IntList() { return Next<IntList>(ColumnKind::Ints, &DataRow::GetIntArray); }
ColumnReader::operator FloatList() { return Next<FloatList>(ColumnKind::Floats, &DataRow::GetFloatArray); }
ColumnReader::operator TextList() { return Next<TextList>(ColumnKind::Texts, &DataRow::GetStringArray); }
ColumnReader::operator Vector3() { return Next<Vector3>(ColumnKind::Vector, &data::DataTypeUtility::GetVector3); }
ColumnReader::operator PairList() { return Next<PairList>(ColumnKind::Pairs, &GetIntPairs); }

}  // namespace brannock::tables
