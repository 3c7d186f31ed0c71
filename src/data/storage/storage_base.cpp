/*
 * Turns a module's field list into save text, change notices and script properties. A setter that
 * changes a field calls Changed, which drops the field's cached JSON and informs the module. By
 * default the module then marks itself dirty and raises its event. A change inside a collection
 * takes the same path through the handler that CollectionField installs. SerializeStorageData
 * joins the cached members, so only fields changed since the last time are written anew.
 */
#include "data/storage/storage_base.h"

#include "base/log.h"

namespace brannock::data {
namespace {

// A ";" inside a text would otherwise cut the entry in two when IniUserData splits the save.
constexpr JsonWriter::Style kSaveStyle{.alsoEscape = ";"};

// A field's property finds it by its place in the module's list.
class FieldProperties : TypeBuilderBase {
public:
    explicit FieldProperties(Type& type) : TypeBuilderBase(type) {}

    // The accessors carry the field's index and not its address, because they serve every module
    // of the class. This works as each field adds itself to the list on construction, which gives
    // all modules of a class the same order.
    void Add(const StorageField& field, size_t index) {
        const Type& value = field.ValueType();
        Function getter = detail::NewFunction(Get, &index, sizeof index, value, {{&m_type}});
        Function setter = detail::NewFunction(Set, &index, sizeof index, TypeOf<void>(), {{&m_type}, {&value}});
        AddProperty(field.Name(), false, std::move(getter), field.IsWritable() ? std::move(setter) : Function());
    }

private:
    static StorageField& Find(const std::byte* index, const Value& module) {
        return *At(FromValue<StorageBase>(module).Fields(), detail::ReadTarget<size_t>(index));
    }
    static Value Get(const std::byte* index, Value* arguments) { return Find(index, arguments[0]).GetValue(); }
    static Value Set(const std::byte* index, Value* arguments) {
        Find(index, arguments[0]).SetValue(arguments[1]);
        return {};
    }
};

}  // namespace

void StorageCollectionBase::SendNotifyOnStorageContentChanged() {
    m_onChanged ? m_onChanged(*this) : Log::Warning("StorageCollectionBaseOnStorageChanged Handler is Null");
}

void NotifyingCollection::SendNotifyOnStorageContentChanged() const {
    // Holders that no longer exist are dropped first, so that they do not hide the case in which
    // nobody listens.
    std::erase_if(m_holders, [](const Holder& holder) { return holder.link.expired(); });
    if (!m_onChanged && m_holders.empty()) {
        Log::Warning("{}OnStorageChanged Handler is Null", m_typeName);
        return;
    }
    // A handler may change what holds this collection.
    const std::vector<Holder> holders = m_holders;
    m_onChanged.CallIfSet();
    for (const Holder& holder : holders) {
        // A holder may have gone while an earlier handler ran, so each link is locked just before
        // its use.
        if (const auto link = holder.link.lock()) (*link)->SendNotifyOnStorageContentChanged();
    }
}

// A collection can sit in the same holder more than once. The count keeps one entry for it, so a
// change notifies that holder once, and after two additions only the second removal ends the
// notices.
void NotifyingCollection::AddHolder(const HolderLink& holder) const {
    const auto found = std::ranges::find_if(m_holders, [&](const Holder& held) { return held.link.lock() == holder; });
    found == m_holders.end() ? m_holders.push_back({holder, 1}) : void(++found->count);
}

void NotifyingCollection::RemoveHolder(const HolderLink& holder) const {
    const auto found = std::ranges::find_if(m_holders, [&](const Holder& held) { return held.link.lock() == holder; });
    if (found != m_holders.end() && --found->count == 0) m_holders.erase(found);
}

const std::string& StorageField::JsonMember() const {
    // Empty means not built yet, which is unambiguous because a built member has at least its key.
    // The result has no braces around it, as in "m_Level":3.
    if (m_json.empty()) {
        JsonWriter writer(kSaveStyle);
        WriteValue(writer.Key(Key()));
        m_json = writer.Take();
    }
    return m_json;
}

void StorageField::Read(const Json& json) {
    // ReadValue bypasses Changed, so the cache has to be dropped here. Doing it first means that a
    // read that throws halfway leaves no outdated text behind.
    m_json.clear();
    ReadValue(json);
}

void StorageField::Changed() {
    // This comes before the notice, since a handler may serialize the module at once.
    m_json.clear();
    m_module.OnFieldChanged();
}

template <class Collection>
CollectionField<Collection>::CollectionField(StorageBase* module, Names names)
    : StorageField(module, names),
      m_collection(MakeRef<Collection>()),
      m_self(std::make_shared<CollectionField*>(this)) {
    // The module's `OnStorageCollectionChangedHandler`: it only notifies the module.
    m_collection->SetOnStorageChangedEventHandler([weakSelf = std::weak_ptr(m_self)] {
        if (const auto self = weakSelf.lock()) (*self)->Changed();
    });
}

template <class Collection>
void CollectionField<Collection>::Clear() {
    m_collection->Clear();
}

template <class Collection>
const Type& CollectionField<Collection>::ValueType() const {
    return TypeOf<Collection>();
}

template <class Collection>
Value CollectionField<Collection>::GetValue() const {
    return ToValue(m_collection);
}

template <class Collection>
void CollectionField<Collection>::WriteValue(JsonWriter& writer) const {
    WriteJson(writer, *m_collection);
}

template <class Collection>
void CollectionField<Collection>::ReadValue(const Json& json) {
    // The collection object stays the same, so the handler set in the constructor and references
    // held by scripts remain valid.
    ReadJson(json, *m_collection);
}

// The member bodies are defined here and not in the header, so a ListField or MapField of other
// types needs its own line in this list to link.
template class CollectionField<StorageList<int>>;
template class CollectionField<StorageList<OptionalText>>;
template class CollectionField<StorageDictionary<int, int>>;
template class CollectionField<StorageDictionary<int, int64_t>>;
template class CollectionField<StorageDictionary<int, OptionalText>>;
template class CollectionField<StorageDictionary<int, Ref<StorageList<int>>>>;
template class CollectionField<StorageDictionary<std::string, int>>;
template class CollectionField<StorageDictionary<std::string, OptionalText>>;

void StorageBase::SendNotifyOnStorageContentChanged() {
    // The mark comes before the event, so that a handler calling TrySerializeStorageData gets the
    // text.
    MarkDirty();
    OnStorageChangedEvent.CallIfSet(*this);
}

void StorageBase::Clear() {
    // The fields report their changes one by one, so a single call can raise the module's event
    // many times.
    for (StorageField* field : m_fields) field->Clear();
}

std::string StorageBase::SerializeStorageData() const {
    // The storage key goes last so that each field before it can end with a comma. The tail also
    // closes the object, whose opening brace is added by hand below.
    const std::string tail = JsonWriter(kSaveStyle).Key("m_storageKey").Text(m_storageKey).EndObject().Take();
    size_t size = 1 + tail.size();
    // The size is exact: one for the brace, then the tail and each member with its comma. Members
    // of 10 and 12 characters and a tail of 30 give 1 + 30 + 11 + 13 = 55. This loop also fills
    // the caches that the next one reads.
    for (const StorageField* field : m_fields) size += field->JsonMember().size() + 1;

    std::string text = "{";
    text.reserve(size);
    for (const StorageField* field : m_fields) text.append(field->JsonMember()) += ',';
    text += tail;
    return text;
}

bool StorageBase::TrySerializeStorageData(std::string& serializedStorageData) {
    serializedStorageData = m_isDirty ? SerializeStorageData() : "";
    // The mark is cleared only after the text is built, so an exception leaves the module dirty. A
    // new module starts unmarked and gives false and an empty text until its first change.
    return std::exchange(m_isDirty, false);
}

void StorageBase::Read(const Json& json) {
    if (!json.IsObject()) throw Error(ErrorKind::Format, fmt::format("The JSON of {} is not an object.", m_storageKey));
    for (StorageField* field : m_fields) {
        // The stored "m_storageKey" belongs to no field and is not compared with this module's. If
        // a value throws, the fields before it keep what they have just read.
        if (const std::string key = field->Key(); json.Has(key)) field->Read(json[key]);
    }
}

// The prototype must be of the class that the type describes, as its indexes are later applied to
// other modules of that type.
void DescribeFields(Type& type, const StorageBase& prototype) {
    FieldProperties properties(type);
    for (size_t i = 0; i < prototype.Fields().size(); ++i) properties.Add(*prototype.Fields()[i], i);
}

void DescribeStorageBase(TypeRegistry& types) {
    using Collection = NotifyingCollection;
    types.NativeClass<Collection>("NotifyingCollection")
        .Property("OnStorageChangedEventHandler", &Collection::OnStorageChangedEventHandler,
                  &Collection::SetOnStorageChangedEventHandler)
        .Method("SendNotifyOnStorageContentChanged", &Collection::SendNotifyOnStorageContentChanged);
    types.NativeClass<StorageCollectionBase>("StorageCollectionBase")
        .Constructor<>()
        .Constructor<StorageCollectionBase::Handler>({"handler"})
        .Method("SendNotifyOnStorageContentChanged", &StorageCollectionBase::SendNotifyOnStorageContentChanged);
    // No constructor is described, as this one is protected; each module class adds its own.
    types.Class<StorageBase>("StorageBase")
        .Property("StorageKey", &StorageBase::StorageKey)
        .Property("IsUserDataModule", &StorageBase::IsUserDataModule)
        .Method("SendNotifyOnStorageContentChanged", &StorageBase::SendNotifyOnStorageContentChanged)
        .Method("SerializeStorageData", &StorageBase::SerializeStorageData)
        .Method("TrySerializeStorageData", &StorageBase::TrySerializeStorageData, {"serializedStorageData"})
        .Method("Clear", &StorageBase::Clear);
}

}  // namespace brannock::data
