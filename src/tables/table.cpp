#include "tables/table.h"

#include "base/log.h"
#include "data/config/config_manager.h"
#include "data/config/data_row.h"
#include "data/config/id_map.h"

namespace brannock::tables {

using data::ConfigManager;

namespace {

std::string IdText(const data::DataRow& row) {
    try {
        return data::CellToText(row.UniqueID());
    } catch (const Error&) {
        return "?";
    }
}

}  // namespace

RecordCache::RecordCache(const char* className, const std::string& tableName, Loader load)
    : m_className(className), m_tableName(tableName), m_load(load) {}

RecordCache::~RecordCache() = default;

Object* RecordCache::LoadById(int id) { return LoadByKey(id); }
Object* RecordCache::LoadById(std::string_view id) { return LoadByKey(std::string(id)); }

template <class Key>
Object* RecordCache::LoadByKey(const Key& id) {
    const Ref<data::DataRow> row = ConfigManager::Instance().GetDataRowByUniqueID(m_tableName, id);
    if (!row) {
        Log::Error("数据表{}找不到id:{}的数据", m_className, id);
        return nullptr;
    }
    const Ref<Object> record = m_load(*row);
    // What is lent is the cached record of the row's own id: the first one of that id stays, and the database may
    // match an id spelt otherwise than the row's, such as "07" for 7, which is not cached.
    if constexpr (std::same_as<Key, int>)
        return m_records.Find(row->GetInt32(0));
    else
        return m_records.Find(row->GetString(0));
}

void RecordCache::LoadAll(const std::function<void(Ref<Object>)>& append) {
    Load(*ConfigManager::Instance().GetDataTableAll(m_tableName), append);
}

std::vector<Ref<Object>> RecordCache::LoadByCondition(std::string_view condition) {
    std::vector<Ref<Object>> records;
    Load(ConfigManager::Instance().GetDataTableRowsBySqlCondition(m_tableName, condition),
         [&](Ref<Object> record) { records.push_back(std::move(record)); });
    return records;
}

void RecordCache::Load(const data::DataRowList& rows, const std::function<void(Ref<Object>)>& append) {
    for (const Ref<data::DataRow>& row : rows) {
        Ref<Object> record;
        // One bad row costs that row, not the table.
        try {
            record = m_load(*row);
        } catch (const Error& error) {
            Log::Error("数据表{}跳过一行无法读取的数据，id:{}：{}", m_className, IdText(*row), error.what());
            continue;
        }
        append(std::move(record));
    }
}

// The cache only shares records, and hands them out as constant again.
void RecordCache::Add(int id, const Object& record) { m_records.Add(id, const_cast<Object&>(record)); }
void RecordCache::Add(const std::string& id, const Object& record) { m_records.Add(id, const_cast<Object&>(record)); }

void RecordCache::Clear() { m_records = {}; }

Ref<data::DataRow> FirstRow(std::string_view tableName) {
    return At(*ConfigManager::Instance().GetDataTableAll(tableName), 0);
}

}  // namespace brannock::tables
