// Reads the configuration database. Every result is read whole, so no cursor outlives a call.
#pragma once

#include <memory>

#include "base/file.h"
#include "data/config/data_row.h"

struct sqlite3;

namespace brannock::data {

class IDatabaseLoader {
public:
    virtual ~IDatabaseLoader() = default;
    // The file to open for the database asset.
    virtual Path LoadSQLiteDb(std::string_view dbName) = 0;
};

// The shipped client's: copies the asset to the data folder on every open, so a stale or damaged copy is never used.
class SQLiteDatabaseLoader final : public IDatabaseLoader {
public:
    Path LoadSQLiteDb(std::string_view dbName) override;
};

// For running from source folders: the file is opened where it lies.
class EditorSQLiteLoader final : public IDatabaseLoader {
public:
    explicit EditorSQLiteLoader(Path assetFolder) : m_assetFolder(std::move(assetFolder)) {}
    Path LoadSQLiteDb(std::string_view dbName) override;

private:
    Path m_assetFolder;
};

enum class RowOrder { Stored, Ascending, Descending };

// A statement that is rejected is logged and reads as no rows; a failure in the middle of a result is an error.
class SQLiteDatabase : public Object {
public:
    // With the copying loader.
    SQLiteDatabase();
    explicit SQLiteDatabase(std::unique_ptr<IDatabaseLoader> loader);
    ~SQLiteDatabase() override;

    void Open(std::string_view dbName);
    void Close();

    // These run exactly one statement. A result is read whole at once, so it stands for the statement's reader.
    DataTable ExecuteQuery(const std::string& sql);
    std::optional<Cell> ExecuteScalarQuery(const std::string& sql);

    // A condition is the caller's SQL, so it must not be made of a player's input. An id may be.
    DataTable GetTableFullData(std::string_view table);
    DataTable GetTableDatasByCondition(std::string_view table, std::string_view condition);
    DataTable GetDataReaderByUniqueID(std::string_view table, std::string_view id);
    DataTable GetDataTable(std::string_view table, std::string_view condition);

    Ref<DataRow> GetDataRowByID(std::string_view table, std::string_view id);
    Ref<DataRow> GetDataRowByID(std::string_view table, int id);
    // By id, unless the condition has an "ORDER BY" in capitals.
    DataRowList GetDataRowsBySqlCondition(std::string_view table, std::string_view condition);
    DataRowList GetFullTableRows(std::string_view table, RowOrder order);
    int GetDatatableRowCount(std::string_view table);

private:
    class SQLiteCommandPool;
    struct Query;

    DataTable Run(const Query& query);
    std::optional<Cell> RunScalar(Query query);

    std::unique_ptr<IDatabaseLoader> m_databaseLoader;
    std::unique_ptr<sqlite3, void (*)(sqlite3*)> m_dbConnection;
    // Declared after the connection, so that its statements are finished before the connection closes.
    std::unique_ptr<SQLiteCommandPool> m_commandPool;
};

}  // namespace brannock::data
