// A save module is a list of fields. That one list gives its JSON, its change notices, `Clear` and its script
// properties:
//
//     struct StorageGarden final : StorageModule<StorageGarden> {
//         static constexpr auto StorageModukeKey = "StorageGarden";
//         Field<int> Size{this, "Size", 4};          // "m_Size" in the save; garden.Size(), garden.Size.Set(5)
//         ListField<int> Trees{this, "Trees"};       // garden.Trees().Add(7)
//     };
#pragma once

#include <memory>

#include "base/text.h"
#include "data/storage/collections.h"

namespace brannock::data {

class StorageField;

class StorageBase : public Object {
public:
    using ChangeHandler = Delegate<void(StorageBase&)>;

    StorageBase(const StorageBase&) = delete;

    const std::string& StorageKey() const { return m_storageKey; }
    // False for a module that belongs to the device.
    bool IsUserDataModule() const { return m_isUserData; }
    const std::vector<StorageField*>& Fields() const { return m_fields; }

    void MarkDirty() { m_isDirty = true; }
    void SendNotifyOnStorageContentChanged();
    // Texts become empty, numbers 0 and switches off, whatever their defaults.
    void Clear();

    // Holds no ";", which ends an entry of the save text.
    std::string SerializeStorageData() const;
    // Only when the module is dirty, which it then no longer is.
    bool TrySerializeStorageData(std::string& serializedStorageData);
    // Notifies nothing. Unknown keys are ignored, and absent ones leave their fields.
    void Read(const Json& json);

    ChangeHandler OnStorageChangedEvent;

protected:
    StorageBase(std::string storageKey, bool isUserData)
        : m_storageKey(std::move(storageKey)), m_isUserData(isUserData) {}

private:
    friend class StorageField;

    // What a field's setter does once its value has changed.
    virtual void OnFieldChanged() { SendNotifyOnStorageContentChanged(); }

    std::string m_storageKey;
    bool m_isUserData;
    bool m_isDirty = false;
    std::vector<StorageField*> m_fields;
};

enum class StorageScope { User, Global };

// What a module class declares of itself: the name it is stored under, and whether it belongs to one user.
class StorageModuleAttribute {
public:
    StorageModuleAttribute(std::string storageModuleName, bool isUserData)
        : m_storageModuleName(std::move(storageModuleName)), m_isUserData(isUserData) {}

    const std::string& StorageModuleName() const { return m_storageModuleName; }
    bool IsUserData() const { return m_isUserData; }

private:
    std::string m_storageModuleName;
    bool m_isUserData = true;
};

// Declares a module: its `StorageModuleAttribute` has `Self::StorageModukeKey` for its name and the scope.
template <class Self, StorageScope kScope = StorageScope::User>
class StorageModule : public StorageBase {
public:
    StorageModule() : StorageBase(Self::StorageModukeKey, kScope == StorageScope::User) {}

    static StorageModuleAttribute Attribute() { return {Self::StorageModukeKey, kScope == StorageScope::User}; }

    // Null for an empty text and for JSON's null. A format error for anything else that is not this module.
    static Ref<Self> Parse(std::string_view text) {
        const Json json = Trim(text).empty() ? Json() : Json::Parse(text);
        if (json.IsNull()) return nullptr;
        const Ref<Self> module = MakeRef<Self>();
        module->Read(json);
        return module;
    }
};

class StorageField {
public:
    // Without a `key`, the field is saved as "m_" and its name.
    struct Names {
        Names(const char* propertyName, const char* jsonKey = nullptr) : property(propertyName), key(jsonKey) {}
        const char* property;
        const char* key;
    };

    StorageField(const StorageField&) = delete;

    const char* Name() const { return m_names.property; }
    std::string Key() const { return m_names.key ? m_names.key : std::string("m_") + Name(); }
    // Key and value. It is kept until the field changes, so that a change costs one field and not the whole module.
    const std::string& JsonMember() const;
    void Read(const Json& json);
    virtual void Clear() = 0;

    // As scripts see the field. A collection cannot be replaced.
    virtual const Type& ValueType() const = 0;
    virtual bool IsWritable() const = 0;
    virtual Value GetValue() const = 0;
    virtual void SetValue(const Value&) { Throw(ErrorKind::NotSupported); }

protected:
    StorageField(StorageBase* module, Names names) : m_module(*module), m_names(names) {
        module->m_fields.push_back(this);
    }
    ~StorageField() = default;

    void Changed();

private:
    virtual void WriteValue(JsonWriter& writer) const = 0;
    virtual void ReadValue(const Json& json) = 0;

    StorageBase& m_module;
    Names m_names;
    mutable std::string m_json;
};

template <class T>
class Field final : public StorageField {
public:
    Field(StorageBase* module, Names names, T initial = {})
        : StorageField(module, names), m_value(std::move(initial)) {}
    enum class Marking { OnChange, OnEveryWrite };
    Field(StorageBase* module, Names names, Marking marking)
        : StorageField(module, names), m_value(), m_marking(marking) {}

    const T& operator()() const { return m_value; }
    // An equal value changes nothing, unless every write counts.
    void Set(T value) {
        if (value == m_value && m_marking == Marking::OnChange) return;
        m_value = std::move(value);
        Changed();
    }

private:
    void Clear() override {
        if constexpr (std::is_arithmetic_v<T>) {
            Set({});
        } else {
            Set("");
        }
    }
    const Type& ValueType() const override { return TypeOf<T>(); }
    bool IsWritable() const override { return true; }
    Value GetValue() const override { return ToValue(m_value); }
    void SetValue(const Value& value) override { Set(FromValue<T>(value)); }
    void WriteValue(JsonWriter& writer) const override { WriteJson(writer, m_value); }
    void ReadValue(const Json& json) override { ReadJson(json, m_value); }

    T m_value;
    Marking m_marking = Marking::OnChange;
};

template <class Collection>
class CollectionField final : public StorageField {
public:
    CollectionField(StorageBase* module, Names names);

    Collection& operator()() const { return *m_collection; }

private:
    void Clear() override;
    const Type& ValueType() const override;
    bool IsWritable() const override { return false; }
    Value GetValue() const override;
    void WriteValue(JsonWriter& writer) const override;
    void ReadValue(const Json& json) override;

    Ref<Collection> m_collection;
    // The collection's handler holds this weakly, because a script may keep the collection longer than the module.
    std::shared_ptr<CollectionField*> m_self;
};

using TextField = Field<OptionalText>;
// storage_base.cpp lists the instances of these two.
template <class T>
using ListField = CollectionField<StorageList<T>>;
template <class K, class V>
using MapField = CollectionField<StorageDictionary<K, V>>;

// Gives a described module class one script property for each of its fields.
void DescribeFields(Type& type, const StorageBase& prototype);

void DescribeStorageBase(TypeRegistry& types);

}  // namespace brannock::data
