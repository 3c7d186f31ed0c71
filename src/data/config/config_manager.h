// The one way to the configuration tables' rows, for the table classes and the scripts alike.
#pragma once

#include <map>
#include <memory>

#include "data/config/data_row.h"
#include "data/config/id_map.h"

namespace brannock::data {

class SQLiteDatabase;

// The rows of one table that have been read so far, each under its id. The first row of an id stays.
class DataTableCache {
public:
    DataTableCache(std::string_view table, Ref<SQLiteDatabase> database);
    ~DataTableCache();

    // A row that is missing is warned of, and asked for again next time.
    Ref<DataRow> GetRowByID(const Cell& id);
    // In stored order, read once while no row is missing from the cache, and shared.
    std::shared_ptr<const DataRowList> GetAllRow();
    // Asks the database every time, and keeps what it gives. A row whose id cannot be a key is left out, with a line.
    DataRowList GetDataRowsByCondition(std::string_view sqlCondition);
    // A row whose id is neither a text nor a number is refused.
    void AddCacheRow(DataRow& dataRow);
    bool IsCachedAll() const;

private:
    int NumberKey(const Cell& id) const;
    Ref<DataRow> GetRowByKey(const auto& key);
    DataRowList Remember(DataRowList rows);

    std::string m_dataTableName;
    Ref<SQLiteDatabase> m_dataProvider;
    IdMap m_dataRowDict;
    std::shared_ptr<const DataRowList> m_dataRowList;
    size_t m_dataTableTotalRowCount = 0;
};

// Where the table classes and the scripts read rows.
class IConfigDataProvider {
public:
    virtual Ref<DataRow> GetDataRowByUniqueID(std::string_view dataTableName, const Cell& uniqueID) = 0;
    virtual std::shared_ptr<const DataRowList> GetDataTableAll(std::string_view dataTableName) = 0;
    virtual DataTableCache& GetOrCreateDataTableCache(std::string_view dataTableName) = 0;
    virtual DataRowList GetDataTableRowsBySqlCondition(std::string_view dataTableName,
                                                       std::string_view sqlCondition) = 0;

protected:
    ~IConfigDataProvider() = default;
};

// Remembers every row that it has read, by table and id. Reading before a database is registered is an error.
class ConfigManager final : public IConfigDataProvider {
public:
    static ConfigManager& Instance();

    // Drops the rows of the former database. The table classes keep their records until they are reloaded.
    void RegisterDataProviderDB(Ref<SQLiteDatabase> dataProviderDB);

    // The id is a text or a number. A row that is missing is warned of, and asked for again next time.
    Ref<DataRow> GetDataRowByUniqueID(std::string_view table, const Cell& id) override;
    // In stored order, read once and shared.
    std::shared_ptr<const DataRowList> GetDataTableAll(std::string_view table) override;
    // Asks the database every time.
    DataRowList GetDataTableRowsBySqlCondition(std::string_view table, std::string_view condition) override;
    DataTableCache& GetOrCreateDataTableCache(std::string_view table) override;
    // Whether the database has such a table at all: a read of one that is missing is logged and yields no rows,
    // which readers that must tell it from an empty table ask about.
    bool HasDataTable(std::string_view table);

private:
    ConfigManager();
    ~ConfigManager();

    Ref<SQLiteDatabase> m_configDataProviderDB;
    std::map<std::string, std::unique_ptr<DataTableCache>, std::less<>> m_dataTableDict;
};

Error UnsupportedIdError(std::string_view table, std::string_view typeName);

}  // namespace brannock::data
