/*
 * Collects rows from JSON sources into typed cells, table by table, and writes them out as one
 * SQLite database. The constructor declares the known tables, Add and AddFolder merge rows into
 * them, and Write builds the database in memory before it saves the image. The order of the
 * sources matters, because a later one amends the rows of an earlier one. Errors carry the source,
 * table and column they arose in.
 */
#include "tools/tables/database_builder.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>
#include <sqlite3.h>

#include "tables/all_tables.h"

namespace brannock::tools {
namespace {

using data::Cell;
using tables::ColumnInfo;
using tables::ColumnKind;

// Runs a step, and puts the place in front of its error.
void Within(std::string_view place, auto&& step) {
    // Nested calls build the path from the outside in, as in "a.json: items: price: no such
    // column". The kind of the error is kept, and exceptions of other types pass unchanged.
    try {
        step();
    } catch (const Error& error) {
        throw Error(error.Kind(), fmt::format("{}: {}", place, error.what()));
    }
}

// Tells a table with ids from a constant table. It needs at least one column, and looks only at
// the first.
bool HasId(const std::vector<ColumnInfo>& columns) { return columns.front().name == "id"; }

struct Storage {
    const char* sqlType;
    // What a cell holds when its row doesn't mention the column. An explicit null in the JSON is
    // stored as NULL instead.
    Cell unset;
};

Storage StorageOf(ColumnKind kind) {
    switch (kind) {
        case ColumnKind::Int:
        case ColumnKind::Bool: return {"INTEGER", 0};
        case ColumnKind::Float:
        case ColumnKind::Double: return {"REAL", 0.0};
        case ColumnKind::Vector: return {"BLOB", Bytes(sizeof(Vector3))};
        case ColumnKind::Pairs: return {"BLOB", ToBytes("0:0")};
        default: return {"TEXT", ""};
    }
}

Cell ScalarCell(const Json& value) {
    switch (value.GetKind()) {
        case Json::Kind::Null: return {};
        case Json::Kind::Bool: return int64_t{value.AsBool()};
        case Json::Kind::Integer: return value.AsInt64();
        case Json::Kind::Real: return value.AsReal();
        default: return std::string(value.AsText());
    }
}

// Joins an array with commas, so [1, 2, 3] gives "1,2,3", and an empty array gives an empty text.
// A single value becomes its own text, which also lets AddRows use this for ids.
std::string ListText(const Json& value) {
    if (!value.IsArray()) return data::CellToText(ScalarCell(value));
    std::vector<std::string> items;
    for (const Json& item : value.Items()) items.push_back(data::CellToText(ScalarCell(item)));
    return Join(items, ",");
}

// Lays the numbers end to end as 4-byte floats in the machine's byte order: [1, 2, 3] gives 12
// bytes. The count isn't checked against the size of a vector.
Bytes FloatBytes(const Json& value) {
    std::vector<float> floats;
    for (const Json& item : value.Items()) floats.push_back(static_cast<float>(item.AsReal()));
    const auto* bytes = reinterpret_cast<const uint8_t*>(floats.data());
    return {bytes, bytes + floats.size() * sizeof(float)};
}

// A value of the wrong kind is stored as it is, which is how tests make a malformed cell.
Cell ToCell(const Json& value, ColumnKind kind) {
    if (value.IsNull()) return {};
    if (kind == ColumnKind::Vector) return FloatBytes(value);
    if (kind == ColumnKind::Pairs) return ToBytes(ListText(value));
    return value.IsArray() ? ListText(value) : ScalarCell(value);
}

// A database in memory.
class Draft {
public:
    Draft() {
        sqlite3* handle = nullptr;
        sqlite3_open(":memory:", &handle);
        m_handle.reset(handle);
    }

    void AddTable(std::string_view name, const std::vector<ColumnInfo>& columns,
                  const std::vector<std::vector<Cell>>& rows) {
        std::vector<std::string> definitions;
        for (const ColumnInfo& column : columns) {
            // The brackets quote the name, so that an SQL keyword can serve as one.
            definitions.push_back(fmt::format("[{}] {}", column.name, StorageOf(column.kind).sqlType));
        }
        Execute(fmt::format("CREATE TABLE [{}] ({})", name, Join(definitions, ", ")));
        if (rows.empty()) return;

        // One placeholder for each column, filled by position, so a row must have as many cells as
        // the table has columns, in the same order.
        Execute(fmt::format("INSERT INTO [{}] VALUES ({})", name, Join(tables::TextList(columns.size(), "?"), ", ")),
                rows);
        // Not a primary key, which would store the rows by id rather than as they were written.
        if (HasId(columns) && columns.size() > 1) Execute(fmt::format("CREATE INDEX [{0}.id] ON [{0}] (id)", name));
    }

    void Save(const Path& file) const {
        sqlite3_int64 size = 0;
        // With no flags, SQLite returns a copy of the database in its own allocated memory, which
        // has to be released with sqlite3_free.
        const std::unique_ptr<void, decltype(&sqlite3_free)> image(sqlite3_serialize(m_handle.get(), "main", &size, 0),
                                                                   sqlite3_free);
        WriteFile(file, {static_cast<const char*>(image.get()), static_cast<size_t>(size)});
    }

private:
    // Once for each row of parameters.
    void Execute(const std::string& sql, const std::vector<std::vector<Cell>>& rows = {{}}) {
        // The default argument is one row without parameters, which runs the statement once. An
        // empty list of rows would run it not at all.
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_handle.get(), sql.c_str(), -1, &statement, nullptr));
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
        for (const std::vector<Cell>& row : rows) {
            // SQLite numbers parameters from 1, the cells count from 0.
            for (int i = 0; i < std::ssize(row); ++i) Check(Bind(statement, i + 1, row[i]));
            sqlite3_step(statement);
            // Reset returns the error of the step before it, so this check covers both. It also
            // readies the statement, which can't take new values until it is reset.
            Check(sqlite3_reset(statement));
        }
    }

    static int Bind(sqlite3_stmt* statement, int slot, const Cell& cell) {
        if (const auto* integer = std::get_if<int64_t>(&cell)) return sqlite3_bind_int64(statement, slot, *integer);
        if (const auto* real = std::get_if<double>(&cell)) return sqlite3_bind_double(statement, slot, *real);
        if (const auto* text = std::get_if<std::string>(&cell)) {
            // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy. The cell must
            // stay unchanged until the step has run, which holds because the rows outlive Execute.
            return sqlite3_bind_text64(statement, slot, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        if (const auto* bytes = std::get_if<Bytes>(&cell)) {
            return sqlite3_bind_blob64(statement, slot, bytes->data(), bytes->size(), SQLITE_STATIC);
        }
        // An empty cell, as made from a JSON null, ends up here.
        return sqlite3_bind_null(statement, slot);
    }

    void Check(int status) const {
        // Not for the result of sqlite3_step, whose successes are SQLITE_ROW and SQLITE_DONE
        // rather than SQLITE_OK.
        if (status != SQLITE_OK) throw Error(ErrorKind::Io, sqlite3_errmsg(m_handle.get()));
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_handle{nullptr, sqlite3_close};
};

}  // namespace

DatabaseBuilder::DatabaseBuilder() {
    const auto declare = [this](const char* name, std::vector<ColumnInfo> (*listColumns)()) {
        m_tables.Add(name, {listColumns()});
    };
    // Registers the name and columns of each table class, so Write creates a table even when no
    // source gives it rows.
    tables::AllTables::ForEach([&]<class T> { declare(tables::NameOf<T>, &tables::ListColumns<tables::LayoutOf<T>>); });
}

DatabaseBuilder& DatabaseBuilder::Add(std::string_view json, std::string_view sourceName) {
    Within(sourceName, [&] {
        const Json source = Json::Parse(json);
        for (const auto& [name, table] : source.Members()) {
            Within(name, [&] {
                // A table is either a bare array of rows or an object with "rows" and, for a
                // variant, a "layout".
                AddRows(FindOrDeclare(std::string(name), table["layout"]), table.IsObject() ? table["rows"] : table);
            });
        }
    });
    return *this;
}

DatabaseBuilder& DatabaseBuilder::AddFolder(const Path& folder) {
    // The directory is listed in no particular order. The set sorts the paths, so which file
    // amends which doesn't depend on the file system. Subfolders aren't entered.
    for (const Path& file : std::set<Path>(std::filesystem::directory_iterator(folder), {})) {
        if (file.extension() == ".json") Add(ReadFile(file), file.string());
    }
    return *this;
}

void DatabaseBuilder::Write(const Path& file) const {
    Draft draft;
    for (const auto& [name, table] : m_tables) draft.AddTable(name, table.columns, table.rows);
    draft.Save(file);
}

DatabaseBuilder::TableRows& DatabaseBuilder::FindOrDeclare(const std::string& name, const Json& layout) {
    // For a table that is already known, the layout is ignored.
    if (!m_tables.Contains(name)) {
        const std::string model(layout.IsText() ? layout.AsText() : "");
        if (!m_tables.Contains(model)) {
            throw Error(ErrorKind::KeyNotFound, "no such table; a variant names a table as its \"layout\"");
        }
        // Copies the columns alone: a variant starts without the rows of its model.
        m_tables.Add(name, {m_tables.At(model).columns});
    }
    return m_tables.At(name);
}

void DatabaseBuilder::AddRows(TableRows& table, const Json& rows) {
    const bool hasId = HasId(table.columns);
    std::map<std::string, size_t> earlier;
    // Maps each id, as text, to the first row that has it; a constant table's row goes under one
    // common key. Rows added below don't enter the map, so an id given twice within one source
    // makes two rows.
    for (size_t i = 0; i < table.rows.size(); ++i) earlier.emplace(hasId ? data::CellToText(table.rows[i][0]) : "", i);

    std::vector<Cell> blank;
    for (const ColumnInfo& column : table.columns) blank.push_back(StorageOf(column.kind).unset);

    for (const Json& row : rows.Items()) {
        if (hasId && !row.Has("id")) throw Error(ErrorKind::Format, "a row has no id");
        const auto amended = earlier.find(ListText(row["id"]));
        // An amended row keeps the cells that the new one doesn't name: {id 1, a 2, b 3} amended
        // by {id 1, b 5} becomes {id 1, a 2, b 5}. A new row starts from the unset values and so
        // has its full width.
        auto& cells = amended != earlier.end() ? table.rows[amended->second] : table.rows.emplace_back(blank);
        for (const auto& [name, value] : row.Members()) {
            Within(name, [&] {
                const auto column = std::ranges::find(table.columns, name, &ColumnInfo::name);
                if (column == table.columns.end()) throw Error(ErrorKind::KeyNotFound, "no such column");
                // Cells stand in the order of the columns, so the column's position is the cell's
                // index.
                cells[column - table.columns.begin()] = ToCell(value, column->kind);
            });
        }
    }
}

}  // namespace brannock::tools
