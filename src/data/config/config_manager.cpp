#include "data/config/config_manager.h"

#include "base/log.h"
#include "data/config/id_map.h"
#include "data/config/sqlite_database.h"

namespace brannock::data {

// The rows of one table that have been read so far.
class DataTableCache {
public:
    DataTableCache(std::string_view table, Ref<SQLiteDatabase> database)
        : m_table(table), m_database(std::move(database)) {}

    Ref<DataRow> GetRowByID(const Cell& id) {
        if (const auto* text = std::get_if<std::string>(&id)) return GetRowByKey(*text);
        return GetRowByKey(NumberKey(id));
    }

    std::shared_ptr<const DataRowList> GetAllRow() {
        if (!IsCachedAll()) {
            const int rowCount = m_database->GetDatatableRowCount(m_table);
            m_allRows =
                std::make_shared<DataRowList>(Remember(m_database->GetFullTableRows(m_table, RowOrder::Stored)));
            m_rowCount = rowCount;
        }
        return m_allRows;
    }

    DataRowList GetDataRowsByCondition(std::string_view condition) {
        return Remember(m_database->GetDataRowsBySqlCondition(m_table, condition));
    }

private:
    bool IsCachedAll() const { return m_allRows && m_rowCount == m_rows.Count(); }

    int NumberKey(const Cell& id) const {
        if (std::holds_alternative<std::monostate>(id)) throw UnsupportedIdError(m_table, "null");
        if (std::holds_alternative<Bytes>(id)) throw UnsupportedIdError(m_table, "bytes");
        return CellToInt(id);
    }

    Ref<DataRow> GetRowByKey(const auto& key) {
        if (Object* cached = m_rows.Find(key)) return static_cast<DataRow*>(cached);

        const Ref<DataRow> row = m_database->GetDataRowByID(m_table, fmt::to_string(key));
        if (row) {
            AddCacheRow(*row);
        } else {
            Log::Warning("数据表:{}中找不到ID为：{} 的数据", m_table, key);
        }
        return row;
    }

    void AddCacheRow(DataRow& row) {
        if (const auto* text = std::get_if<std::string>(&row.UniqueID())) return m_rows.Add(*text, row);
        m_rows.Add(NumberKey(row.UniqueID()), row);
    }

    DataRowList Remember(DataRowList rows) {
        for (const Ref<DataRow>& row : rows) AddCacheRow(*row);
        return rows;
    }

    std::string m_table;
    Ref<SQLiteDatabase> m_database;
    IdMap m_rows;
    std::shared_ptr<const DataRowList> m_allRows;
    size_t m_rowCount = 0;
};

ConfigManager::ConfigManager() = default;

ConfigManager::~ConfigManager() = default;

ConfigManager& ConfigManager::Instance() {
    static ConfigManager instance;
    return instance;
}

void ConfigManager::RegisterDataProviderDB(Ref<SQLiteDatabase> database) {
    m_database = std::move(database);
    m_caches.clear();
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
    if (const auto found = m_caches.find(table); found != m_caches.end()) return *found->second;
    if (!m_database) {
        throw Error(ErrorKind::InvalidOperation, fmt::format("{} is read before the database is open.", table));
    }
    return *m_caches.emplace(table, std::make_unique<DataTableCache>(table, m_database)).first->second;
}

Error UnsupportedIdError(std::string_view table, std::string_view typeName) {
    return {ErrorKind::NotSupported, fmt::format("主键类型不支持：{}，主键类型：{}", table, typeName)};
}

}  // namespace brannock::data
