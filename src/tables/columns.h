// A table's layout, said once:
//
//     struct PhotoColumns : Columns {
//         int id = Column("id");
//         std::string Photo = Column("Photo");
//     };
//
// Members are initialised in order, so making one decodes a row cell by cell. The order is a contract with the
// database and with the scripts, which read the same rows by position; misspelt names are in the database too.
#pragma once

#include "data/config/data_row.h"

namespace brannock::tables {

// A list is never empty: an empty cell gives one 0 or one empty text, which readers take as "none".
using IntList = std::vector<int>;
using FloatList = std::vector<float>;
using TextList = std::vector<std::string>;
using PairList = std::vector<data::PairIntInt>;

enum class ColumnKind { Int, Float, Double, Bool, Text, Ints, Floats, Texts, Vector, Pairs };

// A column's value given by code rather than read from a row.
using ColumnValue =
    std::variant<int, float, double, bool, std::string, IntList, FloatList, TextList, Vector3, PairList>;

struct ColumnInfo {
    std::string_view name;
    ColumnKind kind;
};

// Converts to each column's value in turn.
class ColumnReader {
public:
    explicit ColumnReader(const data::DataRow& row) : m_row(&row) {}
    // Decodes nothing, and lists the columns that it is asked for.
    explicit ColumnReader(std::vector<ColumnInfo>& columns) : m_columns(&columns) {}
    // Hands out the values in turn, each converted to its column's type.
    explicit ColumnReader(std::vector<ColumnValue> values) : m_values(std::move(values)), m_fromValues(true) {}

    operator int();
    operator float();
    operator double();
    operator bool();
    operator std::string();
    operator IntList();
    operator FloatList();
    operator TextList();
    operator Vector3();
    operator PairList();

private:
    friend class Columns;

    template <class T>
    T Next(ColumnKind kind, auto decode);

    const data::DataRow* m_row = nullptr;
    std::vector<ColumnInfo>* m_columns = nullptr;
    std::vector<ColumnValue> m_values;
    bool m_fromValues = false;
    const char* m_name = nullptr;
    int m_index = 0;
};

// A table class's name, as a template argument.
template <size_t N>
struct ClassName {
    constexpr ClassName(const char (&name)[N]) { std::char_traits<char>::copy(text, name, N); }
    char text[N]{};
};

template <ClassName kClass, class L>
class Table;
template <ClassName kClass, class L>
class ConstantTable;

// The base of every layout. It holds nothing: the reader that a record is made from is known only while its members
// are initialised, and only the table classes make one.
class Columns {
protected:
    // Only for a member's initialiser.
    static ColumnReader& Column(const char* name) {
        s_reader->m_name = name;
        return *s_reader;
    }

private:
    template <ClassName kClass, class L>
    friend class Table;
    template <ClassName kClass, class L>
    friend class ConstantTable;
    template <class Layout>
    friend std::vector<ColumnInfo> ListColumns();

    explicit Columns(ColumnReader& reader) { s_reader = &reader; }

    // Tables are read on the main thread only, one record at a time.
    static inline ColumnReader* s_reader = nullptr;
};

template <class Layout>
std::vector<ColumnInfo> ListColumns() {
    std::vector<ColumnInfo> columns;
    ColumnReader reader(columns);
    [[maybe_unused]] const Layout blank{Columns(reader)};
    return columns;
}

// An argument error unless there is one value per column.
void CheckValueCount(size_t values, size_t columns);

template <class Layout>
ColumnReader ReadValues(std::vector<ColumnValue> values) {
    CheckValueCount(values.size(), ListColumns<Layout>().size());
    return ColumnReader(std::move(values));
}

}  // namespace brannock::tables
