// The lists and maps of the save. Every change notifies, whether native code or a script makes it.
#pragma once

#include "base/collections.h"
#include "base/delegate.h"
#include "base/json_record.h"
#include "base/reflection/type_registry.h"

namespace brannock::data {

// A collection that names its own type and hears its own changes; nothing in the save is one.
class StorageCollectionBase : public Object {
public:
    using Handler = Delegate<void(StorageCollectionBase&)>;

    StorageCollectionBase() = default;
    explicit StorageCollectionBase(const Handler& handler) { SetOnStorageChangedEventHandler(handler); }

    // The first handler stays.
    void SetOnStorageChangedEventHandler(const Handler& handler) {
        if (!m_onChanged) m_onChanged = handler;
    }
    // Warns when there is no handler.
    void SendNotifyOnStorageContentChanged();

private:
    Handler m_onChanged;
};

// What the save's lists and maps share: one handler without arguments, and the maps that hold the collection as a
// value. Those hear its changes too, so that a list kept in a map reaches the map's module as well as its own.
class NotifyingCollection : public Object {
public:
    NotifyingCollection(const NotifyingCollection&) = delete;

    // The first handler stays for the collection's life.
    void SetOnStorageChangedEventHandler(const Action& handler) {
        if (!m_onChanged) m_onChanged = handler;
    }
    const Action& OnStorageChangedEventHandler() const { return m_onChanged; }
    // Warns when nothing hears it.
    void SendNotifyOnStorageContentChanged() const;

protected:
    explicit NotifyingCollection(const char* typeName) : m_typeName(typeName) {}
    ~NotifyingCollection() override = default;

    // A holder is known by a link that it owns, so a collection never keeps the map that holds it.
    using HolderLink = std::shared_ptr<const NotifyingCollection*>;
    HolderLink NewHolderLink() const { return std::make_shared<const NotifyingCollection*>(this); }
    void AddHolder(const HolderLink& holder) const;
    void RemoveHolder(const HolderLink& holder) const;

    template <class K, class V>
    friend class StorageDictionary;

private:
    struct Holder {
        std::weak_ptr<const NotifyingCollection*> link;
        // A map may hold the collection under several keys.
        int count;
    };

    const char* m_typeName;
    Action m_onChanged;
    mutable std::vector<Holder> m_holders;
};

template <class T>
class StorageList final : public NotifyingCollection {
public:
    explicit StorageList(std::vector<T> items = {}) : NotifyingCollection("StorageList`1"), m_items(std::move(items)) {}

    const std::vector<T>& Items() const { return m_items; }
    int Count() const { return static_cast<int>(m_items.size()); }
    T Get(int index) const { return At(m_items, index); }
    bool Contains(const T& item) const { return base::Contains(m_items, item); }

    void Set(int index, const T& item) {
        if (std::exchange(At(m_items, index), item) != item) SendNotifyOnStorageContentChanged();
    }
    void Add(const T& item) { Insert(Count(), item); }
    void Insert(int index, const T& item) {
        m_items.insert(m_items.begin() + CheckIndex(index, m_items.size() + 1), item);
        SendNotifyOnStorageContentChanged();
    }
    void AddRange(std::vector<T> items) {
        m_items.insert(m_items.end(), items.begin(), items.end());
        SendNotifyOnStorageContentChanged();
    }
    // All at once, with one notice.
    void Assign(std::vector<T> items) {
        m_items = std::move(items);
        SendNotifyOnStorageContentChanged();
    }
    void RemoveAt(int index) {
        m_items.erase(m_items.begin() + CheckIndex(index, m_items.size()));
        SendNotifyOnStorageContentChanged();
    }
    bool Remove(const T& item) {
        const int index = IndexOf(m_items, item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void Clear() { Assign({}); }

private:
    friend JsonCodec<StorageList>;

    std::vector<T> m_items;
};

// A key and value type of the save's maps, named but never given a field; no module holds one.
template <class TKey, class TValue>
class StoragePair {
public:
    StoragePair() = default;
};

// In insertion order. A list that is one of its values also notifies through the map.
template <class K, class V>
class StorageDictionary final : public NotifyingCollection {
public:
    StorageDictionary() : NotifyingCollection("StorageDictionary`2"), m_link(NewHolderLink()) {}

    const OrderedMap<K, V>& Entries() const { return m_entries; }
    int Count() const { return static_cast<int>(m_entries.size()); }
    V Get(const K& key) const { return m_entries.At(key); }
    V ValueOr(const K& key, V fallback = {}) const { return m_entries.ValueOr(key, std::move(fallback)); }
    bool ContainsKey(const K& key) const { return m_entries.Contains(key); }
    // The value is not compared.
    bool Contains(const std::pair<K, V>& pair) const { return ContainsKey(pair.first); }
    bool TryGetValue(const K& key, V& value) const {
        value = ValueOr(key);
        return ContainsKey(key);
    }

    void Set(const K& key, const V& value) {
        const V* present = m_entries.Find(key);
        if (present && !IsAbsent(*present) && *present == value) return;
        if (present) Release(*present);
        Hold(m_entries.Set(key, value));
        SendNotifyOnStorageContentChanged();
    }
    void Add(const K& key, const V& value) {
        Hold(m_entries.Add(key, value));
        SendNotifyOnStorageContentChanged();
    }
    void Add(const std::pair<K, V>& pair) { Add(pair.first, pair.second); }
    bool Remove(const K& key) {
        const V* present = m_entries.Find(key);
        if (!present) return false;
        Release(*present);
        m_entries.Remove(key);
        SendNotifyOnStorageContentChanged();
        return true;
    }
    // The value is not compared.
    bool Remove(const std::pair<K, V>& pair) { return Remove(pair.first); }
    void Clear() {
        ReleaseAll();
        m_entries.Clear();
        SendNotifyOnStorageContentChanged();
    }

private:
    friend JsonCodec<StorageDictionary>;

    static bool IsAbsent(const V& value) {
        if constexpr (std::is_arithmetic_v<V>) return false;
        return !value;
    }
    void Hold([[maybe_unused]] const V& value) const {
        if constexpr (std::derived_from<V, RefBase>) {
            if (!value.IsNull()) value.Get()->AddHolder(m_link);
        }
    }
    void Release([[maybe_unused]] const V& value) const {
        if constexpr (std::derived_from<V, RefBase>) {
            if (!value.IsNull()) value.Get()->RemoveHolder(m_link);
        }
    }
    void HoldAll() const {
        for (const auto& [key, value] : m_entries) Hold(value);
    }
    void ReleaseAll() const {
        for (const auto& [key, value] : m_entries) Release(value);
    }

    OrderedMap<K, V> m_entries;
    HolderLink m_link;
};

}  // namespace brannock::data

namespace brannock::inline base {

// Reading notifies nothing.
template <class T>
struct JsonCodec<data::StorageList<T>> {
    static void Write(JsonWriter& writer, const data::StorageList<T>& list) { WriteJson(writer, list.m_items); }
    static void Read(const Json& json, data::StorageList<T>& list) { ReadJson(json, list.m_items); }
};

template <class K, class V>
struct JsonCodec<data::StorageDictionary<K, V>> {
    static void Write(JsonWriter& writer, const data::StorageDictionary<K, V>& map) {
        WriteJson(writer, map.m_entries);
    }
    static void Read(const Json& json, data::StorageDictionary<K, V>& map) {
        map.ReleaseAll();
        ReadJson(json, map.m_entries);
        map.HoldAll();
    }
};

template <class T>
struct SelfDescribing<data::StorageList<T>> {
    static void Describe(Type& type) {
        using Self = data::StorageList<T>;
        TypeBuilder<Self>(type)
            .template AsList<T>("StorageList")
            .Property("Count", &Self::Count)
            .Method("get", &Self::Get, {"index"})
            .Method("set", &Self::Set, {"index", "item"})
            .Method("Contains", &Self::Contains, {"item"})
            .Method("IndexOf", [](Self& self, const T& item) { return IndexOf(self.Items(), item); }, {"item"})
            .Method("Add", &Self::Add, {"item"})
            .Method("AddRange", &Self::AddRange, {"items"})
            .Method("Insert", &Self::Insert, {"index", "item"})
            .Method("Remove", &Self::Remove, {"item"})
            .Method("RemoveAt", &Self::RemoveAt, {"index"})
            .Method("Clear", &Self::Clear);
        type.base = &TypeOf<data::NotifyingCollection>();
    }
};

template <class K, class V>
struct SelfDescribing<data::StorageDictionary<K, V>> {
    static void Describe(Type& type) {
        using Self = data::StorageDictionary<K, V>;
        TypeBuilder<Self>(type)
            .template AsMap<K, V>("StorageDictionary")
            .Property("Count", &Self::Count)
            .Property("Keys", [](Self& self) { return self.Entries().Keys(); })
            .Property("Values", [](Self& self) { return self.Entries().Values(); })
            .Method("get", &Self::Get, {"key"})
            .Method("set", &Self::Set, {"key", "value"})
            .Method("ContainsKey", &Self::ContainsKey, {"key"})
            .Method("TryGetValue", &Self::TryGetValue, {"key", "value"})
            .Method("Add", [](Self& self, const K& key, const V& value) { self.Add(key, value); }, {"key", "value"})
            .Method("Remove", [](Self& self, const K& key) { return self.Remove(key); }, {"key"})
            .Method("Clear", &Self::Clear);
        type.base = &TypeOf<data::NotifyingCollection>();
    }
};

}  // namespace brannock::inline base
