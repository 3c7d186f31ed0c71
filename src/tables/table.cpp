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

RecordCache::RecordCache(const char* className, Loader load)
    : m_className(className), m_tableName(className), m_load(load), m_records(std::make_unique<data::IdMap>()) {}

RecordCache::~RecordCache() = default;

Object* RecordCache::Get(int id) {
    Object* record = m_records->Find(id);
    return record ? record : LoadById(id);
}

Object* RecordCache::Get(std::string_view id) {
    Object* record = m_records->Find(id);
    return record ? record : LoadById(std::string(id));
}

template <class Key>
Object* RecordCache::LoadById(const Key& id) {
    const Ref<data::DataRow> row = ConfigManager::Instance().GetDataRowByUniqueID(m_tableName, id);
    if (!row) {
        Log::Error("数据表{}找不到id:{}的数据", m_className, id);
        return nullptr;
    }
    // The database may match an id that is spelt otherwise than the record's own, such as "07" for 7.
    m_records->Add(id, *m_load(*row));
    return m_records->Find(id);
}

std::vector<Ref<Object>> RecordCache::LoadAll() {
    return Load(*ConfigManager::Instance().GetDataTableAll(m_tableName));
}

std::vector<Ref<Object>> RecordCache::LoadByCondition(std::string_view condition) {
    return Load(ConfigManager::Instance().GetDataTableRowsBySqlCondition(m_tableName, condition));
}

std::vector<Ref<Object>> RecordCache::Load(const data::DataRowList& rows) {
    std::vector<Ref<Object>> records;
    records.reserve(rows.size());
    for (const Ref<data::DataRow>& row : rows) {
        // One bad row costs that row, not the table.
        try {
            records.push_back(m_load(*row));
        } catch (const Error& error) {
            Log::Error("数据表{}跳过一行无法读取的数据，id:{}：{}", m_className, IdText(*row), error.what());
        }
    }
    return records;
}

// The cache only shares records, and hands them out as constant again.
void RecordCache::Add(int id, const Object& record) { m_records->Add(id, const_cast<Object&>(record)); }
void RecordCache::Add(const std::string& id, const Object& record) { m_records->Add(id, const_cast<Object&>(record)); }

void RecordCache::Clear() { *m_records = {}; }

Ref<data::DataRow> FirstRow(std::string_view tableName) {
    return At(*ConfigManager::Instance().GetDataTableAll(tableName), 0);
}

}  // namespace brannock::tables
