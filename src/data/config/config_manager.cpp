/*
 * Answers reads of configuration rows from memory and asks the SQLite database only for what is
 * not there yet. A read goes from `ConfigManager` to the `DataTableCache` of its table, which is
 * made on the first read of that name. Rows read by id, by condition or as a whole table all pass
 * through `AddCacheRow` and so share one dictionary. A database must be registered before the
 * first read.
 */
#include "data/config/config_manager.h"

#include <algorithm>
#include <cctype>

#include "base/log.h"
#include "data/config/id_map.h"
#include "data/config/sqlite_database.h"

namespace brannock::data {

DataTableCache::DataTableCache(std::string_view table, Ref<SQLiteDatabase> database)
    : m_dataTableName(table), m_dataProvider(std::move(database)) {}

DataTableCache::~DataTableCache() = default;

Ref<DataRow> DataTableCache::GetRowByID(const Cell& id) {
    if (const auto* text = std::get_if<std::string>(&id)) return GetRowByKey(*text);
    // The number becomes an int first, so the real 7.0 finds the row of the integer 7.
    return GetRowByKey(NumberKey(id));
}

std::shared_ptr<const DataRowList> DataTableCache::GetAllRow() {
    if (!IsCachedAll()) {
        // Counted apart from the rows, so that a short read shows: with 10 counted and 8 fetched
        // the total stays 10, the 8 cached ids do not match it, and the next call reads again.
        m_dataTableTotalRowCount = m_dataProvider->GetDatatableRowCount(m_dataTableName);
        DataRowList rows = m_dataProvider->GetFullTableRows(m_dataTableName, RowOrder::Stored);
        // What was left out is not counted, so that a table with such a row is still read only once.
        m_dataTableTotalRowCount -= rows.size();
        m_dataRowList = std::make_shared<DataRowList>(Remember(std::move(rows)));
        // With 10 rows fetched and one dropped for its id, the total goes 10, 0, 9 and matches the
        // 9 cached ids. Rows that share an id count once in the dictionary, so the two numbers
        // then differ.
        m_dataTableTotalRowCount += m_dataRowList->size();
    }
    return m_dataRowList;
}

DataRowList DataTableCache::GetDataRowsByCondition(std::string_view condition) {
    return Remember(m_dataProvider->GetDataRowsBySqlCondition(m_dataTableName, condition));
}

void DataTableCache::AddCacheRow(DataRow& dataRow) {
    if (const auto* text = std::get_if<std::string>(&dataRow.UniqueID())) return m_dataRowDict.Add(*text, dataRow);
    m_dataRowDict.Add(NumberKey(dataRow.UniqueID()), dataRow);
}

// A row whose id cannot be a key (null, bytes, or a number beyond an int) costs that row only, and the line names it
// by its place among the rows read.
DataRowList DataTableCache::Remember(DataRowList rows) {
    size_t place = 0;
    // The test also does the caching. For the ids 1, null and 3, the line names row 2, and the
    // other two rows come back in their order.
    std::erase_if(rows, [&](const Ref<DataRow>& row) {
        ++place;
        try {
            AddCacheRow(*row);
            return false;
        } catch (const Error& error) {
            Log::Error("数据表{}跳过一行无法读取的数据，第{}行：{}", m_dataTableName, place, error.what());
            return true;
        }
    });
    return rows;
}

bool DataTableCache::IsCachedAll() const { return m_dataRowList && m_dataTableTotalRowCount == m_dataRowDict.Count(); }

int DataTableCache::NumberKey(const Cell& id) const {
    if (std::holds_alternative<std::monostate>(id)) throw UnsupportedIdError(m_dataTableName, "null");
    if (std::holds_alternative<Bytes>(id)) throw UnsupportedIdError(m_dataTableName, "bytes");
    return CellToInt(id);
}

Ref<DataRow> DataTableCache::GetRowByKey(const auto& key) {
    // The cast holds because `AddCacheRow` alone fills the dictionary, and it takes only a
    // `DataRow`.
    if (Object* cached = m_dataRowDict.Find(key)) return static_cast<DataRow*>(cached);

    const Ref<DataRow> row = m_dataProvider->GetDataRowByID(m_dataTableName, key);
    if (row) {
        // Kept under the id in the row's own first cell, not under the key that was asked for.
        AddCacheRow(*row);
    } else {
        Log::Warning("数据表:{}中找不到ID为：{} 的数据", m_dataTableName, key);
    }
    return row;
}

ConfigManager::ConfigManager() = default;

ConfigManager::~ConfigManager() = default;

ConfigManager& ConfigManager::Instance() {
    static ConfigManager instance;
    return instance;
}

void ConfigManager::RegisterDataProviderDB(Ref<SQLiteDatabase> dataProviderDB) {
    m_configDataProviderDB = std::move(dataProviderDB);
    // This destroys the table caches, so a reference from `GetOrCreateDataTableCache` must not be
    // kept across a registration. Rows and lists that callers hold are counted references and live
    // on.
    m_dataTableDict.clear();
}

Ref<DataRow> ConfigManager::GetDataRowByUniqueID(std::string_view table, const Cell& id) {
    return GetOrCreateDataTableCache(table).GetRowByID(id);
}

std::shared_ptr<const DataRowList> ConfigManager::GetDataTableAll(std::string_view table) {
    return GetOrCreateDataTableCache(table).GetAllRow();
}

DataRowList ConfigManager::GetDataTableRowsBySqlCondition(std::string_view table, std::string_view condition) {
    return GetOrCreateDataTableCache(table).GetDataRowsByCondition(condition);
}

DataTableCache& ConfigManager::GetOrCreateDataTableCache(std::string_view table) {
    if (const auto found = m_dataTableDict.find(table); found != m_dataTableDict.end()) return *found->second;
    if (!m_configDataProviderDB) {
        throw Error(ErrorKind::InvalidOperation, fmt::format("{} is read before the database is open.", table));
    }
    // The cache sits behind a pointer, so the reference stays good while other tables are added.
    return *m_dataTableDict.emplace(table, std::make_unique<DataTableCache>(table, m_configDataProviderDB))
                .first->second;
}

bool ConfigManager::HasDataTable(std::string_view table) {
    if (!m_configDataProviderDB) {
        throw Error(ErrorKind::InvalidOperation, fmt::format("{} is read before the database is open.", table));
    }
    // The name goes into the statement, so only a name made of letters, digits and "_" can be a table.
    if (table.empty() ||
        !std::ranges::all_of(table, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; })) {
        return false;
    }
    // `name =` compares case-sensitively, and a view does not count as a table.
    const std::optional<Cell> count = m_configDataProviderDB->ExecuteScalarQuery(
        fmt::format("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '{}'", table));
    return count && CellToInt(*count) > 0;
}

Error UnsupportedIdError(std::string_view table, std::string_view typeName) {
    return {ErrorKind::NotSupported, fmt::format("主键类型不支持：{}，主键类型：{}", table, typeName)};
}

}  // namespace brannock::data
