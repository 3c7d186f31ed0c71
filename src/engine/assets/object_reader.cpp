#include "engine/assets/object_reader.h"

#include "base/log.h"
#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/assets/assets.h"
#include "engine/scene/instantiate.h"

namespace brannock::engine {
namespace {

[[noreturn]] void Fail(const std::string& reason) { throw Error(ErrorKind::Format, reason); }

// Puts a place before the text of whatever goes wrong there.
decltype(auto) Within(std::string_view place, auto&& read) {
    try {
        return read();
    } catch (const Error& error) {
        throw Error(error.Kind(), fmt::format("{}: {}", place, error.what()));
    }
}

const Type& ClassNamed(std::string_view name, const Type& expected) {
    const Type* type = TypeRegistry::Instance().Find(name);
    if (!type || !type->IsA(expected)) Fail(fmt::format("'{}' is not a kind of {}.", name, expected.name));
    return *type;
}

int g_wholeOrNothing = 0;

// False, with the reason in the log, when the resource at `path` is missing or cannot be read.
bool LoadOrLeaveOut(const std::string& path, const Type* wanted, Ref<EngineObject>& found) {
    try {
        found = Assets::Load(path, wanted);
        return true;
    } catch (const Error& error) {
        // Only a template is as essential as the file that names it, and only while a whole tree is required.
        if (g_wholeOrNothing > 0 && path.ends_with(".prefab")) throw;
        const std::string_view what = error.what();
        Log::Error("{}{}{} It is left out.", what.find(path) == what.npos ? path + ": " : "", what,
                   what.ends_with('.') ? "" : ".");
        return false;
    }
}

// Reads values for the fields of one object. `holder` is where paths start, and null outside a tree.
class FieldReader {
public:
    FieldReader(std::span<const Ref<SceneObject>> roots, Ref<Transform> holder) : m_roots(roots), m_holder(holder) {}

    void ReadFields(const Json& json, Object& target) const {
        const std::vector<const Member*>& fields = target.GetType().StoredMembers();
        for (const auto& [name, value] : json.Members()) {
            const auto field = std::ranges::find(fields, name, &Member::name);
            if (field == fields.end() && name == "type") continue;
            Within(name, [&] {
                if (field == fields.end()) Fail("There is no such field.");
                (*field)->Set(&target, Read(value, (*field)->ValueType()));
            });
        }
    }

    Ref<Object> ReadObject(const Json& json, const Type& declared) const {
        if (!json.IsObject()) Fail("Expected an object.");
        const bool namesClass = json.Has("type") && !declared.FindMember("type");
        const Ref<Object> object = (namesClass ? ClassNamed(json["type"].AsText(), declared) : declared).Create();
        ReadFields(json, *object);
        return object;
    }

private:
    Value Read(const Json& json, const Type& type) const {
        if (json.IsNull()) return {};
        switch (type.kind) {
            case Kind::Bool: return Value::Bool(json.AsBool());
            case Kind::Int:
            case Kind::Long: return json.IsText() ? ReadNamedInteger(json.AsText(), type) : Value::Long(json.AsInt64());
            case Kind::Real: return Value::Real(json.AsReal());
            case Kind::Text: return ToValue(json.AsText());
            case Kind::Vector: return ReadVector(json, type);
            case Kind::Array: return ReadArray(json, type);
            case Kind::Map: return ReadMap(json, type);
            case Kind::Class: return ToValue(ClassNamed(json.AsText(), TypeOf<Object>()));
            case Kind::Object: return Value::Of(ReadReferenceOrObject(json, type));
            default: Fail("A file cannot set this field.");
        }
    }

    static Value ReadNamedInteger(std::string_view text, const Type& type) {
        const std::optional<int64_t> number = type.IsEnum() ? type.EnumValue(text) : TryParse<int64_t>(text);
        if (!number) Fail(fmt::format("'{}' is not one of its values.", text));
        return Value::Long(*number);
    }

    static Value ReadVector(const Json& json, const Type& type) {
        const bool isColor = type.name == TypeOf<Color>().name;
        if (isColor && json.IsText()) {
            const std::optional<Color> color = TryParseColor(json.AsText());
            if (!color) Fail("Expected a colour.");
            return ToValue(*color);
        }
        const std::vector<Json> items = json.Items();
        if (items.size() != type.components.size()) Fail(fmt::format("Expected {} numbers.", type.components.size()));
        Value::Floats floats{};
        for (size_t i = 0; i < items.size(); ++i) floats[i] = static_cast<float>(items[i].AsReal());
        return Value::Vector(type, floats);
    }

    Value ReadArray(const Json& json, const Type& type) const {
        Value::Items items;
        for (const Json& item : json.Items()) items.push_back(Read(item, *type.element));
        return Value::Array(std::move(items));
    }

    Value ReadMap(const Json& json, const Type& type) const {
        Value::Entries entries;
        for (const auto& [key, item] : json.Members()) {
            entries.emplace_back(type.key->kind == Kind::Text ? ToValue(key) : ReadNamedInteger(key, *type.key),
                                 Within(key, [&] { return Read(item, *type.element); }));
        }
        return Value::Map(std::move(entries));
    }

    Ref<Object> ReadReferenceOrObject(const Json& json, const Type& type) const {
        if (type.shape == Type::Shape::List) return type.CreateCollection(ReadArray(json, type));
        if (type.shape == Type::Shape::Map) return type.CreateCollection(ReadMap(json, type));
        if (!json.IsText() && !type.IsA(TypeOf<Component>()) && !type.IsA(TypeOf<SceneObject>())) {
            return ReadObject(json, type);
        }
        const std::string path(json.AsText());
        if (path.starts_with("Assets/")) return LoadResource(path, type);
        const Ref<Object> found = FindInTree(path, type);
        if (!found) Fail(fmt::format("There is no {} at '{}'.", type.name, path));
        return found;
    }

    // Only the file that refers to a resource is essential to itself: a resource that is missing or damaged is
    // named and left out. One of the wrong kind is a fault of the referring file.
    static Ref<Object> LoadResource(const std::string& path, const Type& type) {
        Ref<EngineObject> found;
        if (!LoadOrLeaveOut(path, &type, found)) return nullptr;
        if (!found) Fail(fmt::format("There is no {} at '{}'.", type.name, path));
        return found;
    }

    Ref<EngineObject> FindInTree(std::string_view path, const Type& type) const {
        Ref<Transform> found;
        if (!path.starts_with('/')) {
            if (m_holder) found = m_holder->Find(path);
        } else {
            const std::string_view name = path.substr(1, path.find('/', 1) - 1);
            const auto root = std::ranges::find(m_roots, name, [](const auto& object) { return object->Name(); });
            if (root != m_roots.end())
                found = (*root)->GetTransform().Find(path.substr(std::min(path.size(), name.size() + 2)));
        }
        if (!found) return nullptr;
        SceneObject& object = found->GetSceneObject();
        return TypeOf<SceneObject>().IsA(type) ? Ref<EngineObject>(object) : object.GetComponent(type);
    }

    std::span<const Ref<SceneObject>> m_roots;
    Ref<Transform> m_holder;
};

// Makes every object and component first, so that a field can refer to any of them.
class TreeReader {
public:
    ~TreeReader() { std::ranges::for_each(m_roots, DestroyImmediate); }

    std::vector<Ref<SceneObject>> Read(const std::vector<Json>& roots, const std::string& unnamed) {
        for (const Json& root : roots) ReadNode(root, nullptr, unnamed);
        for (const auto& [component, json] : m_components) {
            Within(component->Name() + "." + component->GetType().name,
                   [&] { FieldReader(m_roots, component->GetTransform()).ReadFields(json, *component); });
        }
        return std::exchange(m_roots, {});
    }

private:
    void ReadNode(const Json& json, const Ref<Transform>& parent, const std::string& unnamed) {
        if (!json.IsObject()) Fail("Expected an object.");
        const std::string name = json.Has("name") ? std::string(json["name"].AsText()) : unnamed;
        Within(name, [&] {
            const bool isRect = json["components"].Has("RectTransform");
            const Ref<SceneObject> object = json.Has("template")
                                                ? CopyTemplate(std::string(json["template"].AsText()), name, isRect)
                                                : SceneObject::CreateDetached(name, isRect);
            object->SetName(name);
            object->Place(parent);
            if (!parent) m_roots.push_back(object);
            if (parent && !json.Has("template")) object->SetLayer(parent->GetSceneObject().Layer());

            ReadComponents(json["components"], *object);
            for (const auto& [key, value] : json.Members()) ReadProperty(key, value, *object);
        });
    }

    // A template that cannot be loaded leaves a plain object in its place, so that the paths into the tree still lead
    // somewhere and what the referring file adds to it still stands.
    static Ref<SceneObject> CopyTemplate(const std::string& path, const std::string& name, bool isRect) {
        Ref<EngineObject> loaded;
        if (!LoadOrLeaveOut(path, nullptr, loaded)) return SceneObject::CreateDetached(name, isRect);
        const Ref<SceneObject> original = loaded.As<SceneObject>();
        if (!original) Fail("'" + path + "' is not a template.");
        return CopyDetached(*original);
    }

    void ReadProperty(std::string_view key, const Json& value, SceneObject& object) {
        if (key == "active") {
            object.SetActive(Within(key, [&] { return value.AsBool(); }));
        } else if (key == "tag") {
            object.SetTag(std::string(Within(key, [&] { return value.AsText(); })));
        } else if (key == "layer") {
            const int layer = Within(key, [&] { return NameToLayer(value.AsText()); });
            layer >= 0 ? object.SetLayer(layer) : Fail("layer: There is no such layer.");
        } else if (key == "children") {
            for (const Json& child : value.Items()) ReadNode(child, object.GetTransform(), "Object");
        } else if (key != "name" && key != "template" && key != "components") {
            Fail(fmt::format("{}: There is no such field.", key));
        }
    }

    // An array stands for several components of one class; a single entry sets up the one that is there, if any.
    void ReadComponents(const Json& components, SceneObject& object) {
        if (components.Has("RectTransform")) object.EnsureRectTransform();
        for (const auto& [name, json] : components.Members()) {
            const Type& type = ClassNamed(name, TypeOf<Component>());
            if (json.IsArray()) {
                for (const Json& item : json.Items()) m_components.emplace_back(object.AddComponent(type), item);
            } else {
                const Ref<Component> present = object.GetComponent(type);
                const bool isSame = present && &present->GetType() == &type;
                m_components.emplace_back(isSame ? present : object.AddComponent(type), json);
            }
        }
    }

    std::vector<Ref<SceneObject>> m_roots;
    std::vector<std::pair<Ref<Component>, Json>> m_components;
};

}  // namespace

Ref<EngineObject> LoadOrLeaveOut(const std::string& path, const Type* wanted, bool* isLeftOut) {
    Ref<EngineObject> found;
    const bool isLoaded = LoadOrLeaveOut(path, wanted, found);
    if (isLeftOut) *isLeftOut = !isLoaded;
    return found;
}

WholeOrNothing::WholeOrNothing() { ++g_wholeOrNothing; }

WholeOrNothing::~WholeOrNothing() { --g_wholeOrNothing; }

std::vector<Ref<SceneObject>> ReadScene(const std::string& path) {
    const Json json = Assets::ReadJson(path);
    return Within(path, [&] {
        if (!json["objects"].IsArray()) Fail("objects: Expected an array.");
        return TreeReader().Read(json["objects"].Items(), "Object");
    });
}

Ref<SceneObject> ReadTemplate(const std::string& path) {
    const Json json = Assets::ReadJson(path);
    return Within(path, [&] { return TreeReader().Read({json}, Path(path).stem()).front(); });
}

Ref<EngineObject> ReadDataAsset(const std::string& path) {
    const Json json = Assets::ReadJson(path);
    return Within(path, [&] {
        if (!json.Has("type")) Fail("type: The class is not named.");
        return FieldReader({}, nullptr).ReadObject(json, TypeOf<Asset>()).As<EngineObject>();
    });
}

void ReadFields(const Json& json, Object& target, const std::string& path) {
    Within(path, [&] { FieldReader({}, nullptr).ReadFields(json, target); });
}

}  // namespace brannock::engine
