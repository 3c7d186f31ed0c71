/*
 * Copies a tree of scene objects and puts the copy into a scene. `Cloner` works in two passes:
 * `CopyTree` makes the objects and their components and notes which copy stands for which
 * original, then the stored fields are copied with references inside the tree turned to the
 * copies. `InstantiateAs` names and places the result, and refreshes its activity last.
 */
#include "engine/scene/instantiate.h"

#include <boost/unordered/unordered_flat_map.hpp>

#include "base/reflection/type_registry.h"
#include "engine/scene/scene.h"

namespace brannock::engine {
namespace {

constexpr std::string_view kCloneMark = "(Clone)";

class Cloner {
public:
    Ref<SceneObject> Clone(SceneObject& original) {
        const Ref<SceneObject> copy = CopyTree(original, nullptr);
        // Only after the whole tree exists, since a component on the root may refer to one on a
        // grandchild, whose copy must be in `m_copies` by then.
        for (const auto& [from, to] : m_components) {
            from->ShareWithCopy(*to);
            CopyFields(*from, *to);
        }
        return copy;
    }

private:
    Ref<SceneObject> CopyTree(SceneObject& original, const Ref<Transform>& parent) {
        Transform& transform = original.GetTransform();
        const auto copy = SceneObject::CreateDetached({}, dynamic_cast<RectTransform*>(&transform));
        copy->ShareLabels(original);
        copy->SetActive(original.IsActiveSelf());
        copy->SetLayer(original.Layer());
        copy->Place(parent);
        copy->GetTransform().CopyPlacement(transform);
        m_copies[&original] = copy;
        m_copies[&transform] = copy->GetTransform();

        // The first component is the transform, which came with the new object and is mapped
        // above.
        for (const Ref<Component>& component : std::span(original.Components()).subspan(1)) {
            // A class that is not described can only have been added at run time, as a listener.
            const Type& type = component->GetType();
            // One skipped here gets no entry in `m_copies`, so a copied reference to it still
            // leads to the original.
            if (*type.native != typeid(*component) || !type.create) continue;
            const Ref<Component> added = copy->AddComponent(type);
            m_copies[component.Get()] = added;
            m_components.emplace_back(component, added);
        }
        for (const Ref<Transform>& child : transform.Children())
            CopyTree(child->GetSceneObject(), copy->GetTransform());
        return copy;
    }

    void CopyFields(Object& from, Object& to) {
        for (const Member* field : from.GetType().StoredMembers()) field->Set(&to, Copy(field->Get(&from)));
    }

    // Containers are rebuilt item by item, so that the copy never shares an array or map with the
    // original, and objects at any depth reach `CopyObject`.
    Value Copy(const Value& value) {
        switch (value.GetKind()) {
            case Kind::Array: {
                Value::Items items;
                for (const Value& item : value.AsArray()) items.push_back(Copy(item));
                return Value::Array(std::move(items));
            }
            case Kind::Map: {
                Value::Entries entries;
                for (const auto& [key, item] : value.AsMap()) entries.emplace_back(Copy(key), Copy(item));
                return Value::Map(std::move(entries));
            }
            case Kind::Object: return Value::Of(CopyObject(*value.AsObject()));
            default: return value;
        }
    }

    // Assets and objects outside the tree are shared; plain data is copied.
    Ref<Object> CopyObject(Object& original) {
        if (dynamic_cast<EngineObject*>(&original)) {
            const auto found = m_copies.find(&original);
            return found == m_copies.end() ? &original : found->second;
        }
        const Type& type = original.GetType();
        // A collection object is remade from its copied contents rather than field by field.
        if (type.shape != Type::Shape::Plain) return type.CreateCollection(Copy(type.Contents(original)));
        // A struct's box is a copy already, with the members that are not stored.
        const Ref<Object> copy = type.isStruct ? &original : type.Create();
        CopyFields(original, *copy);
        // Plain data is not entered in `m_copies`, so two fields that share one such object get a
        // copy each.
        return copy;
    }

    boost::unordered_flat_map<Object*, Ref<Object>> m_copies;
    std::vector<std::pair<Ref<Component>, Ref<Component>>> m_components;
};

Ref<SceneObject> InstantiateAs(const std::string& name, SceneObject& original, const Ref<Transform>& parent) {
    const Ref<SceneObject> copy = CopyDetached(original);
    copy->SetName(name);
    copy->Place(parent, Scenes::Active());
    // Last, so that whatever wakes here finds its fields, name and parent already set.
    copy->RefreshActivity();
    return copy;
}

}  // namespace

// The mark is added each time: a copy of "Chair(Clone)" is named "Chair(Clone)(Clone)".
Ref<SceneObject> Instantiate(SceneObject& original, const Ref<Transform>& parent) {
    return InstantiateAs(original.Name() + std::string(kCloneMark), original, parent);
}

Ref<SceneObject> InstantiateUnmarked(SceneObject& original, const Ref<Transform>& parent) {
    return InstantiateAs(ReplaceAll(original.Name(), kCloneMark, ""), original, parent);
}

// The copy has no parent, is not placed in the active scene, and its activity is not refreshed
// here; that is left to the caller.
Ref<SceneObject> CopyDetached(SceneObject& original) { return Cloner().Clone(original); }

}  // namespace brannock::engine
