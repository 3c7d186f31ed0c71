/*
 * Turns a SQLite file into in-memory tables that the rest of the program can query. Open gets a
 * path from the loader, connects read-only, checks the file and only then makes the statement
 * pool, so a pool exists only for a connection that passed the checks. The public lookups build a
 * Query and hand it to Run, which takes a compiled statement from the pool, steps it, copies the
 * rows out and gives the statement back. Pooled statements borrow the connection, so the pool must
 * go before the connection does.
 */
#include "data/config/sqlite_database.h"

#include <algorithm>
#include <deque>

#include <sqlite3.h>

#include "base/log.h"
#include "core/resources/resource_loader.h"
#include "engine/application.h"
#include "engine/assets/assets.h"

namespace brannock::data {
namespace {

// Limits the idle statements only; statements in use are not counted.
constexpr int kCommandPoolSize = 16;
constexpr std::string_view kSelectAll = "SELECT * FROM ";
constexpr std::string_view kCountAll = "SELECT COUNT(*) FROM ";

// Wrapped because the header's deleter type returns void and sqlite3_close returns int. SQLite
// refuses to close a connection that still has unfinalized statements, so they must be gone by the
// time this runs.
void CloseConnection(sqlite3* connection) { sqlite3_close(connection); }

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Command = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// The message is that of the connection's latest call, so this must run before any other SQLite
// call on the same connection.
[[noreturn]] void Fail(sqlite3* connection) { throw Error(ErrorKind::Io, sqlite3_errmsg(connection)); }

// Both a row and the end of the result count as success; the caller tells them apart with
// sqlite3_data_count. Any other status, a busy database included, throws.
void Step(sqlite3_stmt* command) {
    const int status = sqlite3_step(command);
    if (status != SQLITE_ROW && status != SQLITE_DONE) Fail(sqlite3_db_handle(command));
}

// Table names cannot be bound, and scripts build them from data.
bool IsTableName(std::string_view name) {
    // The ranges are spelled out so that the locale plays no part. "item_2" passes, while an empty
    // name, a space, a quote or a dot fails, which keeps a name from ending its place in the SQL
    // and starting another clause.
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Adds exactly one cell for any value, so that cell indexes stay equal to column indexes.
void AppendCell(std::vector<Cell>& cells, sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER: cells.emplace_back(static_cast<int64_t>(sqlite3_value_int64(value))); break;
        case SQLITE_FLOAT: cells.emplace_back(sqlite3_value_double(value)); break;
        case SQLITE_TEXT: {
            // The text is asked for before its length, since asking may convert the value and
            // change its byte count. Building from a range keeps embedded zero bytes, and the copy
            // is needed because SQLite's buffer does not outlast the next step.
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            cells.emplace_back(std::in_place_type<std::string>, text, text + sqlite3_value_bytes(value));
            break;
        }
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const uint8_t*>(sqlite3_value_blob(value));
            cells.emplace_back(std::in_place_type<Bytes>, bytes, bytes + sqlite3_value_bytes(value));
            break;
        }
        // NULL still gets an empty cell; skipping it would shift the columns after it.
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

// The reader stands on its first record, if any. A failure on the way leaves the rest unread and reaches the caller.
DataTable GetDataTableBySQLiteDataReader(sqlite3_stmt* reader) {
    DataTable table;
    // The data count drops to 0 once the statement is done, whereas the column count would not.
    // With two records the loop adds the first, steps, adds the second, steps to the end and
    // stops.
    for (; sqlite3_data_count(reader) > 0; Step(reader)) table.AddDataRow(ReadRow(reader));
    return table;
}

// Used by Open before there is a pool, so it compiles and finalizes its own statement. The text is
// copied into the returned string before the statement goes; NULL or no row reads as an empty
// string.
std::string Scalar(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) Fail(connection);
    const Command command(statement);
    Step(statement);
    const unsigned char* text = sqlite3_column_text(statement, 0);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

struct SQLiteDatabase::Query {
    static Query Select(std::string_view select, std::string_view table, std::string_view clauses = "") {
        // The text is built even for a bad name, but Run looks at the flag before it compiles
        // anything, so such text gets no further than the log.
        return {.sql = fmt::format("{}{}{}", select, table, clauses), .hasValidTable = IsTableName(table)};
    }

    std::string sql;
    // Stays true for SQL that a caller wrote whole, as there is no separate table name to check.
    bool hasValidTable = true;
    // Bound to the first placeholder when set. An empty string still counts as set and is bound as
    // empty text.
    std::optional<std::string> parameter;
    std::string_view logLabel = ",sqlCommand.ExecuteReader -> Exception:";
};

// Idle statements, oldest first. A compiled statement is tied to its text, so the oldest idle one is taken among
// those of the query's own text, and a query of another text is compiled afresh.
class SQLiteDatabase::SQLiteCommandPool {
public:
    SQLiteCommandPool(sqlite3* connection, int poolSize) : m_sqlConnection(connection), m_poolSize(poolSize) {}
    // Finalizes the idle statements while the connection is still open.
    ~SQLiteCommandPool() { Dispose(); }

    // The oldest idle statement of this text, or a new one. Any number may be in use at once.
    Command Acquire(const std::string& sql) {
        // Released statements are added at the back, so the first match from the front has been
        // idle longest.
        const auto idle =
            std::ranges::find_if(m_commandPool, [&](const Command& other) { return sql == sqlite3_sql(other.get()); });
        if (idle == m_commandPool.end()) return Compile(sql);
        // Ownership leaves the queue before the erase, which then destroys an empty pointer and
        // not the statement about to be used.
        Command command = std::move(*idle);
        m_commandPool.erase(idle);
        return command;
    }

    // Kept while fewer than the pool's size are idle, and otherwise finished.
    void Release(Command command) {
        if (std::ssize(m_commandPool) >= m_poolSize) return;
        // The reset ends the read that the statement may still hold open. It does not clear bound
        // values, so that is done separately, or a later query would start with the previous one's
        // parameter.
        sqlite3_reset(command.get());
        sqlite3_clear_bindings(command.get());
        m_commandPool.push_back(std::move(command));
    }

    // In queue order.
    void Dispose() {
        while (!m_commandPool.empty()) m_commandPool.pop_front();
        // From here on Compile throws instead of using a connection that is about to close.
        m_sqlConnection = nullptr;
    }

private:
    Command Compile(const std::string& sql) {
        if (!m_sqlConnection) throw Error(ErrorKind::InvalidOperation, "the database is not open");
        sqlite3_stmt* statement = nullptr;
        const char* rest = nullptr;
        // On failure SQLite leaves the statement null, so there is nothing to finalize before
        // throwing.
        if (sqlite3_prepare_v2(m_sqlConnection, sql.c_str(), -1, &statement, &rest) != SQLITE_OK) Fail(m_sqlConnection);
        Command command(statement);
        // Blank or comment-only SQL compiles to a null statement. SQLite stops after the first
        // statement, so for "SELECT 1; SELECT 2" the rest is " SELECT 2" and the query is refused,
        // while "SELECT 1;" leaves nothing and passes.
        if (!command || !Trim({rest, sql.data() + sql.size()}).empty()) {
            throw Error(ErrorKind::Argument, "a query is exactly one statement");
        }
        return command;
    }

    sqlite3* m_sqlConnection;
    int m_poolSize;
    std::deque<Command> m_commandPool;
};

// A copy in place that is the same, byte for byte, is kept, so that a start with an unchanged database writes
// nothing; any other is replaced in one rename, so that a reader never meets a half-written database.
Path SQLiteDatabaseLoader::LoadSQLiteDb(std::string_view dbName) {
    // Only the file name is kept, so "Assets/Config/game.db" is copied to "game.db" in the data
    // folder. Two assets with the same file name would share one copy.
    const Path copy = engine::Application::DataFolder() / Path(dbName).filename();
    const std::string path(dbName);
    const Ref<engine::TextAsset> asset =
        core::ResourceLoader::Instance().LoadAssetSync(path, &TypeOf<engine::TextAsset>()).As<engine::TextAsset>();
    if (!asset) {
        throw Error(ErrorKind::KeyNotFound, "The configuration database " + path +
                                                (engine::Assets::Locate(path) ? " cannot be read." : " is missing."));
    }
    if (!HoldsExactly(copy, asset->Text())) WriteFile(copy, asset->Text());
    return copy;
}

Path EditorSQLiteLoader::LoadSQLiteDb(std::string_view dbName) {
    // "Assets/Config/game.db" becomes "Config/game.db" under the asset folder; a name without the
    // prefix is joined as it is.
    return m_assetFolder / (dbName.starts_with("Assets/") ? ReplaceAll(dbName, "Assets/", "") : std::string(dbName));
}

SQLiteDatabase::SQLiteDatabase() : SQLiteDatabase(std::make_unique<SQLiteDatabaseLoader>()) {}

SQLiteDatabase::SQLiteDatabase(std::unique_ptr<IDatabaseLoader> loader)
    : m_databaseLoader(std::move(loader)), m_dbConnection(nullptr, CloseConnection) {}

// Defined here, where the pool's type is complete, as destroying its unique_ptr requires.
SQLiteDatabase::~SQLiteDatabase() { Close(); }

void SQLiteDatabase::Open(std::string_view dbName) {
    // Comes before Close, so a loader that throws leaves the database that was open still in use.
    const Path file = m_databaseLoader->LoadSQLiteDb(dbName);
    Close();
    sqlite3* handle = nullptr;
    // Read-only mode also keeps SQLite from creating a missing file. Without its mutex, SQLite
    // does not guard the connection, so two threads must not use it at once.
    const int status = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands out a handle even when opening fails, and that handle must be closed
    // too. The error text below comes from the status alone, so it needs no connection.
    m_dbConnection.reset(handle);
    if (status != SQLITE_OK) {
        m_dbConnection.reset();
        throw Error(ErrorKind::Io, fmt::format("Cannot open '{}': {}", file.string(), sqlite3_errstr(status)));
    }
    // A file that is cut short, or no database at all, is found out now and not by the tables one by one.
    try {
        if (Scalar(handle, "PRAGMA quick_check(1)") != "ok") throw Error(ErrorKind::Io, "the file is damaged");
        // SQLite takes a file of zero length for a valid empty database, which passes the check
        // above; only the count of its schema entries shows that nothing is there.
        if (Scalar(handle, "SELECT count(*) FROM sqlite_master") == "0")
            throw Error(ErrorKind::Io, "it holds no tables");
    } catch (const Error& error) {
        m_dbConnection.reset();
        throw Error(ErrorKind::Io, fmt::format("Cannot open '{}': {}", file.string(), error.what()));
    }
    m_commandPool = std::make_unique<SQLiteCommandPool>(m_dbConnection.get(), kCommandPoolSize);
}

void SQLiteDatabase::Close() {
    // The pool is made last in Open, so without a connection there is no pool either, and closing
    // twice does nothing.
    if (!m_dbConnection) return;
    m_commandPool.reset();
    m_dbConnection.reset();
}

DataTable SQLiteDatabase::Run(const Query& query) {
    Command command;
    // Back to the pool before returning, whether the statement ran, failed, or failed part-way through its rows.
    const auto release = [&] {
        // The test also covers a failure before a statement was acquired, when the pool itself may
        // be null.
        if (command) m_commandPool->Release(std::move(command));
    };
    try {
        if (!m_commandPool) throw Error(ErrorKind::InvalidOperation, "the database is not open");
        if (!query.hasValidTable) throw Error(ErrorKind::Argument, "a table name has only letters, digits and \"_\"");
        command = m_commandPool->Acquire(query.sql);
        if (const auto& text = query.parameter) {
            // Parameters count from 1. SQLITE_TRANSIENT makes SQLite take its own copy of the
            // text.
            sqlite3_bind_text64(command.get(), 1, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        // The first step belongs to this block, so a query that fails before its first row is
        // logged and gives an empty table. Later steps happen in the block below, whose failures
        // reach the caller.
        Step(command.get());
    } catch (const Error& error) {
        release();
        Log::Error("sqlQuery:{}{}{}", query.sql, query.logLabel, error.what());
        return {};
    }
    DataTable table;
    try {
        table = GetDataTableBySQLiteDataReader(command.get());
    } catch (...) {
        release();
        throw;
    }
    release();
    return table;
}

std::optional<Cell> SQLiteDatabase::RunScalar(Query query) {
    query.logLabel = "sqlCommand.ExecuteScalar -> Exception:";
    // The whole result is read though only its first row is used. A rejected statement and an
    // empty result both end as nullopt.
    const Ref<DataRow> first = Run(query).First();
    return first ? std::optional(first->UniqueID()) : std::nullopt;
}

DataTable SQLiteDatabase::ExecuteQuery(const std::string& sql) { return Run({.sql = sql}); }

std::optional<Cell> SQLiteDatabase::ExecuteScalarQuery(const std::string& sql) { return RunScalar({.sql = sql}); }

DataTable SQLiteDatabase::GetTableFullData(std::string_view table) { return Run(Query::Select(kSelectAll, table)); }

DataTable SQLiteDatabase::GetTableDatasByCondition(std::string_view table, std::string_view condition) {
    // The formatted clause is a temporary that lives until the call ends, which is enough because
    // Select copies it into the query's text.
    return Run(Query::Select(kSelectAll, table, condition.empty() ? "" : fmt::format(" WHERE {}", condition)));
}

DataTable SQLiteDatabase::GetDataReaderByUniqueID(std::string_view table, std::string_view id) {
    // The id travels as a bound value and not as SQL, so quotes inside it have no effect on the
    // statement.
    Query query = Query::Select(kSelectAll, table, " WHERE id = ?");
    query.parameter = id;
    return Run(query);
}

DataTable SQLiteDatabase::GetDataTable(std::string_view table, std::string_view condition) {
    return GetTableDatasByCondition(table, condition);
}

Ref<DataRow> SQLiteDatabase::GetDataRowByID(std::string_view table, std::string_view id) {
    return GetDataReaderByUniqueID(table, id).First();
}

Ref<DataRow> SQLiteDatabase::GetDataRowByID(std::string_view table, int id) {
    // The number is bound as text. Against an id column declared INTEGER, SQLite converts "42"
    // back to 42 before comparing.
    return GetDataRowByID(table, fmt::to_string(id));
}

DataRowList SQLiteDatabase::GetDataRowsBySqlCondition(std::string_view table, std::string_view condition) {
    if (Contains(condition, "ORDER BY")) return GetDataTable(table, condition).TableAllRows();
    // A condition of "chapter = 3" ends as "WHERE chapter = 3 ORDER BY id ASC".
    return GetDataTable(table, fmt::format("{} ORDER BY id ASC", condition)).TableAllRows();
}

DataRowList SQLiteDatabase::GetFullTableRows(std::string_view table, RowOrder order) {
    // No ordering is asked for here, so the rows come in whatever order SQLite scans them.
    if (order == RowOrder::Stored) return GetTableFullData(table).TableAllRows();
    return Run(Query::Select(kSelectAll, table,
                             order == RowOrder::Ascending ? " ORDER BY id ASC" : " ORDER BY id DESC"))
        .TableAllRows();
}

int SQLiteDatabase::GetDatatableRowCount(std::string_view table) {
    // A rejected query also counts as 0, so 0 alone does not prove that the table is empty.
    return CellToInt(RunScalar(Query::Select(kCountAll, table)).value_or(0));
}

}  // namespace brannock::data
