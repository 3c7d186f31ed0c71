// The two forms of a table class. Each table is an alias of one, and costs nothing to compile until it is used.
#pragma once

#include <functional>

#include "data/config/config_manager.h"
#include "data/config/id_map.h"
#include "tables/columns.h"

namespace brannock::tables {

// The half of `Table` that is the same for every class.
class RecordCache {
public:
    // What the class itself does: `ParseDataRow`, `AddModule` and `ConfigDataProvider`.
    struct Hooks {
        Ref<Object> (*parse)(const data::DataRow& row);
        void (*add)(Object& record);
        data::IConfigDataProvider& (*provider)();
    };

    RecordCache(const char* className, Hooks hooks);
    ~RecordCache();

    // `TABLE_NAME`, which callers may point at another table of the same layout.
    std::string& TableName() { return m_tableName; }

    // A cached record is found in the caller, and only one not yet read costs a call.
    Object* Get(int id) {
        Object* record = m_records.Find(id);
        return record ? record : LoadById(id);
    }
    Object* Get(std::string_view id) {
        Object* record = m_records.Find(id);
        return record ? record : LoadById(id);
    }
    // Each record as soon as it is made, and then into the cache.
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
    void Load(const data::DataRowList& rows, const std::function<void(Ref<Object>)>& keep);

    const char* m_className;
    std::string m_tableName;
    Hooks m_hooks;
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
    using Key = std::conditional_t<std::same_as<decltype(L::id), int>, int, std::string_view>;

public:
    // A record as callers keep it, and a list of them: records are shared, never copied.
    using Record = Ref<const Table>;
    using Records = std::vector<Record>;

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

    // The class's name at first. A caller that points it at another table of the same layout follows with `reload`,
    // so that no record of the former table stays; the not-found line still names the class.
    static std::string& TABLE_NAME() { return Cache().TableName(); }

private:
    friend Ref<Table> brannock::MakeRef<Table, tables::ColumnReader>(tables::ColumnReader&&);

    explicit Table(ColumnReader reader) : L{Columns(reader)} {}

    static data::IConfigDataProvider& ConfigDataProvider() { return data::ConfigManager::Instance(); }

    static RecordCache& Cache() {
        static RecordCache cache(kClass.text, {&ParseRecord, &AddRecord, &ConfigDataProvider});
        return cache;
    }
    static Ref<Object> ParseRecord(const data::DataRow& row) { return MakeRef<Table>(ColumnReader(row)); }
    static void AddRecord(Object& record) { Cache().Add(static_cast<const Table&>(record).id, record); }
    static Record Typed(const Ref<Object>& record) { return Ref<Table>(static_cast<Table*>(record.Get())); }
    static Records Typed(const std::vector<Ref<Object>>& records) {
        Records typed;
        typed.reserve(records.size());
        for (const Ref<Object>& record : records) typed.push_back(Typed(record));
        return typed;
    }

    // `moduleDict`, the records by key, is the cache's map.
    static inline Records allModuleList;
    static inline bool m_isLoadAll = false;
};

// An index error when the table has no rows.
Ref<data::DataRow> FirstRow(data::IConfigDataProvider& provider, std::string_view tableName);

// A table whose first row holds named values, each read through a static property of its class:
// `ConstChat::WorldChatMax()`.
template <ClassName kClass, class L>
class ConstantTable {
public:
    static constexpr const char* TABLE_NAME = kClass.text;

    // Reads the row on first use, and again after `reload`.
    static const L& LoadData() {
        if (!m_isLoadAll) {
            const Ref<data::DataRow> row = FirstRow(ConfigDataProvider(), TABLE_NAME);
            ColumnReader reader(*row);
            s_values = L{Columns(reader)};
            m_isLoadAll = true;
        }
        return *s_values;
    }

    static void reload() { m_isLoadAll = false; }

protected:
    using Layout = L;

    // What a property returns: the value, loaded first.
    template <class V>
    static const V& Value(V L::*value) {
        return LoadData().*value;
    }

private:
    static data::IConfigDataProvider& ConfigDataProvider() { return data::ConfigManager::Instance(); }

    // The `m_` values of the row (`m_WorldChatMax` and the others), kept as one row.
    static inline std::optional<L> s_values;
    static inline bool m_isLoadAll = false;
};

namespace detail {
template <ClassName kClass, class L>
L LayoutOf(const Table<kClass, L>*);
template <ClassName kClass, class L>
L LayoutOf(const ConstantTable<kClass, L>*);
template <ClassName kClass, class L>
constexpr const char* NameOf(const Table<kClass, L>*) {
    return kClass.text;
}
template <ClassName kClass, class L>
constexpr const char* NameOf(const ConstantTable<kClass, L>*) {
    return kClass.text;
}
}  // namespace detail

// The columns of a table class, for the tools that make a database of its layout.
template <class T>
using LayoutOf = decltype(detail::LayoutOf(static_cast<const T*>(nullptr)));

// The own name of a table class, which its not-found line gives and from which callers build the names of the
// variant tables of the same layout.
template <class T>
inline constexpr const char* NameOf = detail::NameOf(static_cast<const T*>(nullptr));

}  // namespace brannock::tables
