#include "data/config/sqlite_database.h"

#include <algorithm>
#include <deque>

#include <sqlite3.h>

#include "base/log.h"

namespace brannock::data {
namespace {

constexpr size_t kCommandPoolSize = 16;

struct SQLiteDeleter {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Command = std::unique_ptr<sqlite3_stmt, SQLiteDeleter>;

// Table names cannot be bound, and scripts build them from data.
bool IsTableName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

void AppendCell(std::vector<Cell>& cells, sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER: cells.emplace_back(static_cast<int64_t>(sqlite3_value_int64(value))); break;
        case SQLITE_FLOAT: cells.emplace_back(sqlite3_value_double(value)); break;
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            cells.emplace_back(std::in_place_type<std::string>, text, text + sqlite3_value_bytes(value));
            break;
        }
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const uint8_t*>(sqlite3_value_blob(value));
            cells.emplace_back(std::in_place_type<Bytes>, bytes, bytes + sqlite3_value_bytes(value));
            break;
        }
        default: cells.emplace_back();
    }
}

Ref<DataRow> ReadRow(sqlite3_stmt* command) {
    const int count = sqlite3_column_count(command);
    std::vector<Cell> cells;
    cells.reserve(count);
    for (int column = 0; column < count; ++column) AppendCell(cells, sqlite3_column_value(command, column));
    return MakeRef<DataRow>(std::move(cells));
}

}  // namespace

struct SQLiteDatabase::Query {
    static Query Select(std::string_view what, std::string_view table, std::string_view clauses = "") {
        return {.sql = fmt::format("SELECT {} FROM {}{}", what, table, clauses), .hasValidTable = IsTableName(table)};
    }

    std::string sql;
    bool hasValidTable = true;
    std::optional<std::string> parameter;
    std::string_view logLabel = ",sqlCommand.ExecuteReader";
};

// The open file, with the statements used last kept compiled.
class SQLiteDatabase::Connection {
public:
    explicit Connection(const Path& file) {
        sqlite3* handle = nullptr;
        const int status = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        m_handle.reset(handle);
        if (status != SQLITE_OK) {
            throw Error(ErrorKind::Io, fmt::format("Cannot open '{}': {}", file.string(), sqlite3_errstr(status)));
        }
        // A file that is cut short, or no database at all, is found out now and not by the tables one by one.
        try {
            if (Scalar("PRAGMA quick_check(1)") != "ok") throw Error(ErrorKind::Io, "the file is damaged");
            if (Scalar("SELECT count(*) FROM sqlite_master") == "0") throw Error(ErrorKind::Io, "it holds no tables");
        } catch (const Error& error) {
            throw Error(ErrorKind::Io, fmt::format("Cannot open '{}': {}", file.string(), error.what()));
        }
    }

    // The statement, standing on its first row if it has one.
    Command Start(const Query& query) {
        if (!query.hasValidTable) throw Error(ErrorKind::Argument, "a table name has only letters, digits and \"_\"");
        Command command = Acquire(query.sql);
        if (const auto& text = query.parameter) {
            sqlite3_bind_text64(command.get(), 1, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        Step(command);
        return command;
    }

    void Step(const Command& command) {
        const int status = sqlite3_step(command.get());
        if (status != SQLITE_ROW && status != SQLITE_DONE) Fail();
    }

    void Release(Command command) {
        sqlite3_reset(command.get());
        if (m_idle.size() == kCommandPoolSize) m_idle.pop_back();
        m_idle.push_front(std::move(command));
    }

private:
    std::string Scalar(const std::string& sql) {
        const Command command = Compile(sql);
        Step(command);
        const unsigned char* text = sqlite3_column_text(command.get(), 0);
        return text ? reinterpret_cast<const char*>(text) : "";
    }

    Command Acquire(const std::string& sql) {
        const auto idle = std::ranges::find_if(m_idle, [&](auto& other) { return sql == sqlite3_sql(other.get()); });
        if (idle == m_idle.end()) return Compile(sql);
        Command command = std::move(*idle);
        m_idle.erase(idle);
        return command;
    }

    Command Compile(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        const char* rest = nullptr;
        if (sqlite3_prepare_v2(m_handle.get(), sql.c_str(), -1, &statement, &rest) != SQLITE_OK) Fail();
        Command command(statement);
        if (!command || !Trim({rest, sql.data() + sql.size()}).empty()) {
            throw Error(ErrorKind::Argument, "a query is exactly one statement");
        }
        return command;
    }

    [[noreturn]] void Fail() const { throw Error(ErrorKind::Io, sqlite3_errmsg(m_handle.get())); }

    std::unique_ptr<sqlite3, SQLiteDeleter> m_handle;
    std::deque<Command> m_idle;
};

Path EditorSQLiteLoader::LoadSQLiteDb(std::string_view dbName) {
    return m_assetFolder / (dbName.starts_with("Assets/") ? ReplaceAll(dbName, "Assets/", "") : std::string(dbName));
}

SQLiteDatabase::SQLiteDatabase(std::unique_ptr<IDatabaseLoader> loader) : m_loader(std::move(loader)) {}

SQLiteDatabase::~SQLiteDatabase() = default;

void SQLiteDatabase::Open(std::string_view dbName) {
    m_connection = std::make_unique<Connection>(m_loader->LoadSQLiteDb(dbName));
}

void SQLiteDatabase::Close() { m_connection.reset(); }

DataTable SQLiteDatabase::Run(const Query& query) {
    Command command;
    try {
        if (!m_connection) throw Error(ErrorKind::InvalidOperation, "the database is not open");
        command = m_connection->Start(query);
    } catch (const Error& error) {
        Log::Error("sqlQuery:{}{} -> Exception:{}", query.sql, query.logLabel, error.what());
        return {};
    }

    DataTable rows;
    for (; sqlite3_data_count(command.get()) > 0; m_connection->Step(command)) rows.push_back(ReadRow(command.get()));
    m_connection->Release(std::move(command));
    return rows;
}

std::optional<Cell> SQLiteDatabase::RunScalar(Query query) {
    query.logLabel = "sqlCommand.ExecuteScalar";
    const DataTable rows = Run(query);
    return rows.empty() ? std::nullopt : std::optional(rows.front()->UniqueID());
}

DataTable SQLiteDatabase::ExecuteQuery(const std::string& sql) { return Run({.sql = sql}); }

std::optional<Cell> SQLiteDatabase::ExecuteScalarQuery(const std::string& sql) { return RunScalar({.sql = sql}); }

Ref<DataRow> SQLiteDatabase::GetDataRowByID(std::string_view table, std::string_view id) {
    Query query = Query::Select("*", table, " WHERE id = ?");
    query.parameter = id;
    const DataTable rows = Run(query);
    return rows.empty() ? nullptr : rows.front();
}

DataTable SQLiteDatabase::GetDataTable(std::string_view table, std::string_view condition) {
    return Run(Query::Select("*", table, condition.empty() ? "" : fmt::format(" WHERE {}", condition)));
}

DataTable SQLiteDatabase::GetDataRowsBySqlCondition(std::string_view table, std::string_view condition) {
    if (Contains(condition, "ORDER BY")) return GetDataTable(table, condition);
    return GetDataTable(table, fmt::format("{} ORDER BY id ASC", condition));
}

DataTable SQLiteDatabase::GetFullTableRows(std::string_view table, RowOrder order) {
    if (order == RowOrder::Stored) return GetDataTable(table, "");
    return Run(Query::Select("*", table, order == RowOrder::Ascending ? " ORDER BY id ASC" : " ORDER BY id DESC"));
}

int SQLiteDatabase::GetDatatableRowCount(std::string_view table) {
    return CellToInt(RunScalar(Query::Select("COUNT(*)", table)).value_or(0));
}

}  // namespace brannock::data
