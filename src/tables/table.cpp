#include "tables/table.h"

#include "base/log.h"
#include "data/config/config_manager.h"
#include "data/config/data_row.h"
#include "data/config/id_map.h"

namespace brannock::tables {

namespace {

std::string IdText(const data::DataRow& row) {
    try {
        return data::CellToText(row.UniqueID());
    } catch (const Error&) {
        return "?";
    }
}

}  // namespace

RecordCache::RecordCache(const char* className, Hooks hooks)
    : m_className(className), m_tableName(className), m_hooks(hooks) {}

RecordCache::~RecordCache() = default;

Object* RecordCache::LoadById(int id) { return LoadByKey(id); }
Object* RecordCache::LoadById(std::string_view id) { return LoadByKey(std::string(id)); }

template <class Key>
Object* RecordCache::LoadByKey(const Key& id) {
    const Ref<data::DataRow> row = m_hooks.provider().GetDataRowByUniqueID(m_tableName, id);
    if (!row) {
        Log::Error("数据表{}找不到id:{}的数据", m_className, id);
        return nullptr;
    }
    Ref<Object> record;
    // A row that cannot be read is left out as though it were missing.
    try {
        record = m_hooks.parse(*row);
    } catch (const Error& error) {
        Log::Error("数据表{}跳过一行无法读取的数据，id:{}：{}", m_tableName, IdText(*row), error.what());
        return nullptr;
    }
    m_hooks.add(*record);
    // What is lent is the cached record of the row's own id: the first one of that id stays, and the database may
    // match an id spelt otherwise than the row's, such as "07" for 7, which is not cached.
    if constexpr (std::same_as<Key, int>)
        return m_records.Find(row->GetInt32(0));
    else
        return m_records.Find(row->GetString(0));
}

void RecordCache::LoadAll(const std::function<void(Ref<Object>)>& append) {
    Load(*m_hooks.provider().GetDataTableAll(m_tableName), [&](const Ref<Object>& record) {
        append(record);
        m_hooks.add(*record);
    });
}

std::vector<Ref<Object>> RecordCache::LoadByCondition(std::string_view condition) {
    std::vector<Ref<Object>> records;
    Load(m_hooks.provider().GetDataTableRowsBySqlCondition(m_tableName, condition), [&](const Ref<Object>& record) {
        m_hooks.add(*record);
        records.push_back(record);
    });
    return records;
}

void RecordCache::Load(const data::DataRowList& rows, const std::function<void(Ref<Object>)>& keep) {
    for (const Ref<data::DataRow>& row : rows) {
        Ref<Object> record;
        // One bad row costs that row, not the rest of the table. The line names the table read, which is where the
        // row is to be mended.
        try {
            record = m_hooks.parse(*row);
        } catch (const Error& error) {
            Log::Error("数据表{}跳过一行无法读取的数据，id:{}：{}", m_tableName, IdText(*row), error.what());
            continue;
        }
        keep(std::move(record));
    }
}

// The cache only shares records, and hands them out as constant again.
void RecordCache::Add(int id, const Object& record) { m_records.Add(id, const_cast<Object&>(record)); }
void RecordCache::Add(const std::string& id, const Object& record) { m_records.Add(id, const_cast<Object&>(record)); }

void RecordCache::Clear() { m_records = {}; }

Ref<data::DataRow> FirstRow(data::IConfigDataProvider& provider, std::string_view tableName) {
    return At(*provider.GetDataTableAll(tableName), 0);
}

}  // namespace brannock::tables
