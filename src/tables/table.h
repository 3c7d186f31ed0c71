// The two forms of a table class. Each table is an alias of one, and costs nothing to compile until it is used.
#pragma once

#include <functional>

#include "data/config/config_manager.h"
#include "data/config/id_map.h"
#include "tables/columns.h"

namespace brannock::tables {

template <size_t N>
struct ClassName {
    constexpr ClassName(const char (&name)[N]) { std::char_traits<char>::copy(text, name, N); }
    char text[N]{};
};

// The half of `Table` that is the same for every class.
class RecordCache {
public:
    // Makes a record of the row and offers it to the cache.
    using Loader = Ref<Object> (*)(const data::DataRow& row);

    // The table is the one that `tableName` names at each read.
    RecordCache(const char* className, const std::string& tableName, Loader load);
    ~RecordCache();

    // A cached record is found in the caller, and only one not yet read costs a call.
    Object* Get(int id) {
        Object* record = m_records.Find(id);
        return record ? record : LoadById(id);
    }
    Object* Get(std::string_view id) {
        Object* record = m_records.Find(id);
        return record ? record : LoadById(id);
    }
    // Each record as soon as it is made.
    void LoadAll(const std::function<void(Ref<Object>)>& append);
    std::vector<Ref<Object>> LoadByCondition(std::string_view condition);
    void Add(int id, const Object& record);
    void Add(const std::string& id, const Object& record);
    void Clear();

private:
    Object* LoadById(int id);
    Object* LoadById(std::string_view id);
    template <class Key>
    Object* LoadByKey(const Key& id);
    void Load(const data::DataRowList& rows, const std::function<void(Ref<Object>)>& append);

    const char* m_className;
    const std::string& m_tableName;
    Loader m_load;
    data::IdMap m_records;
};

// What `Get` returns: the cached record, lent uncounted to the expression that asked for it, as a temporary `Ref`
// would be, but without touching the count. A record kept any longer, even in a local, must be a `Record`, whose
// count holds it across a `reload`. So this is usable only as a temporary: with `const auto row = ConfTask::Get(id)`
// every use of `row` fails to compile, and `const ConfTask::Record row = ConfTask::Get(id)` is the way.
template <class T>
class LentRecord {
public:
    LentRecord(std::nullptr_t) {}
    explicit LentRecord(T* record) : m_record(record) {}
    LentRecord(const LentRecord&) = delete;
    LentRecord& operator=(const LentRecord&) = delete;

    explicit operator bool() const&& { return m_record != nullptr; }
    const T* operator->() const&& { return &*std::move(*this); }
    const T& operator*() const&& {
        if (!m_record) Throw(ErrorKind::NullReference);
        return *m_record;
    }
    operator Ref<const T>() const&& { return Ref<T>(m_record); }

private:
    T* m_record = nullptr;
};

// An object is one record, and the statics read the table. Records are shared, so they outlive a `reload`.
template <ClassName kClass, class L>
class Table final : public Object, public L {
public:
    using Layout = L;
    using Key = std::conditional_t<std::same_as<decltype(L::id), int>, int, std::string_view>;
    using Record = Ref<const Table>;
    using Records = std::vector<Record>;

    static constexpr const char* kName = kClass.text;

    explicit Table(ColumnReader reader) : L{Columns(reader)} {}
    // One value per column, in column order.
    template <class... V>
    requires(!std::same_as<std::remove_cvref_t<V>, ColumnReader> && ...) explicit Table(V&&... values)
        : Table(ReadValues<L>({ColumnValue(std::forward<V>(values))...})) {}

    // Null, after an error line, when there is no such row.
    static LentRecord<Table> Get(Key key) { return LentRecord<Table>(static_cast<Table*>(Cache().Get(key))); }

    // In stored order. Always the same list, which `reload` empties.
    static const Records& GetAll() {
        if (!m_isLoadAll) {
            // A read cut short keeps the records made before it and leaves the table to be read again.
            Cache().LoadAll([](Ref<Object> record) { allModuleList.push_back(Typed(record)); });
            m_isLoadAll = true;
        }
        return allModuleList;
    }

    // Queries on every call and makes new records; by id unless the condition has an "ORDER BY".
    static Records FindByCondition(std::string_view sql) { return Typed(Cache().LoadByCondition(sql)); }

    static Record ParseDataRow(const data::DataRow& row) { return MakeRef<Table>(ColumnReader(row)); }
    // The first record of an id stays.
    static void AddModule(const Record& record) { Cache().Add(record->id, *record); }

    static void reload() {
        Cache().Clear();
        allModuleList.clear();
        m_isLoadAll = false;
    }

    // Read at each call: a table of the same layout under another name may be put here, and `reload` then forgets
    // the records of the former.
    static inline std::string TABLE_NAME = kClass.text;
    static void SwitchTo(std::string tableName) {
        TABLE_NAME = std::move(tableName);
        reload();
    }

private:
    static data::IConfigDataProvider& ConfigDataProvider() { return data::ConfigManager::Instance(); }
    static RecordCache& Cache() {
        static RecordCache cache(kName, TABLE_NAME, &LoadRecord);
        return cache;
    }
    static Ref<Object> LoadRecord(const data::DataRow& row) {
        Ref<Table> record = MakeRef<Table>(ColumnReader(row));
        Cache().Add(record->id, *record);
        return record;
    }
    static Record Typed(const Ref<Object>& record) { return Ref<Table>(static_cast<Table*>(record.Get())); }
    static Records Typed(const std::vector<Ref<Object>>& records) {
        Records typed;
        typed.reserve(records.size());
        for (const Ref<Object>& record : records) typed.push_back(Typed(record));
        return typed;
    }

    // The cache's records by key are `moduleDict`.
    static inline Records allModuleList;
    static inline bool m_isLoadAll = false;
};

// An index error when the table has no rows.
Ref<data::DataRow> FirstRow(std::string_view tableName);

// A table whose first row holds named values: `ConstChat::LoadData().WorldChatMax`.
template <ClassName kClass, class L>
class ConstantTable {
public:
    using Layout = L;

    // `TABLE_NAME`.
    static constexpr const char* kName = kClass.text;

    // Reads the row on first use, and again after `reload`.
    static const L& LoadData() {
        if (!m_isLoadAll) {
            const Ref<data::DataRow> row = FirstRow(kName);
            ColumnReader reader(*row);
            s_values = L{Columns(reader)};
            m_isLoadAll = true;
        }
        return *s_values;
    }

    static void reload() { m_isLoadAll = false; }
    static data::IConfigDataProvider& ConfigDataProvider() { return data::ConfigManager::Instance(); }

private:
    // The `m_` values of the row.
    static inline std::optional<L> s_values;
    static inline bool m_isLoadAll = false;
};

}  // namespace brannock::tables
