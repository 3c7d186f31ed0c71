// A node of a scene or of a template: a transform and any other components.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/log.h"
#include "base/shared_text.h"
#include "engine/scene/transform.h"

namespace brannock::engine {

class Scene;

class SceneObject : public EngineObject {
public:
    // At the parent's origin, or as a root of the active scene.
    static Ref<SceneObject> Create(const std::string& name, const Ref<Transform>& parent = nullptr);
    static Ref<SceneObject> CreateRect(const std::string& name, const Ref<Transform>& parent = nullptr);

    const std::string& Name() const override { return m_name.Get(); }
    void SetName(const std::string& name) override {
        if (name != Name()) m_name = SharedText(name);
    }

    Transform& GetTransform() const { return static_cast<Transform&>(*m_slots[0]); }
    // A null-reference error when the transform is a plain one.
    RectTransform& GetRectTransform() const { return *m_slots[0].As<RectTransform>(); }
    // Replaces a plain transform, which is then destroyed.
    RectTransform& EnsureRectTransform();

    // Null for a template.
    const Ref<Scene>& GetScene() const;
    // The object becomes a root of that scene.
    void MoveToScene(Scene& scene);

    bool IsActiveSelf() const { return m_isActiveSelf; }
    // Never true in a template.
    bool IsActiveInHierarchy() const { return m_isActiveInHierarchy; }
    void SetActive(bool isActive);

    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return m_extras ? m_extras->tag.Get() : Untagged().Get(); }
    void SetTag(const std::string& tag) {
        if (tag != Tag()) OwnExtras().tag = SharedText(tag);
    }
    // Takes the other's name and tag, which the two then share.
    void ShareLabels(const SceneObject& other) {
        m_name = other.m_name;
        const SharedText& tag = other.m_extras ? other.m_extras->tag : Untagged();
        if (m_extras || tag.Get() != Untagged().Get()) OwnExtras().tag = tag;
    }

    // On an active object, the component wakes inside the call.
    template <class T>
    Ref<T> AddComponent() {
        const Ref<T> component = MakeRef<T>();
        Attach(component);
        return component;
    }
    Ref<Component> AddComponent(const Type& type);
    // For a new component that is set up before it wakes.
    void Attach(const Ref<Component>& component);
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> present = GetComponent<T>();
        return present ? present : AddComponent<T>();
    }

    // The transform first.
    std::span<const Ref<Component>> Components() const {
        if (IsListApart()) return m_extras->more;
        return {m_slots, m_slots[0].IsNull() ? 0u : m_slots[1].IsNull() ? 1u : 2u};
    }
    // Lookups honour base classes. This one also finds interfaces.
    template <class T>
    T* FindComponent() const {
        for (const Ref<Component>& component : Components()) {
            if (T* found = DynamicCast<T>(component.Get())) return found;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetComponent() const {
        return FindComponent<T>();
    }
    Ref<Component> GetComponent(const Type& type) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectComponents(found);
        return found;
    }
    // These search this object, then its descendants depth first, or its ancestors upward.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<Ref<T>> found;
        Walk(includeInactive, [&](SceneObject& object) { object.CollectComponents(found); });
        return found;
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) {
        Ref<T> found;
        Walk(includeInactive, [&](SceneObject& object) { found = found ? found : object.GetComponent<T>(); });
        return found;
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        const Ref<Transform>& parent = GetTransform().Parent();
        return found || !parent ? found : parent->GetSceneObject().GetComponentInParent<T>();
    }

    // Visits this object, then its descendants depth first. The visit must not change the hierarchy.
    void Walk(bool includeInactive, auto&& visit) {
        visit(*this);
        for (const Ref<Transform>& child : GetTransform().Children()) {
            SceneObject& object = child->GetSceneObject();
            if (includeInactive || object.m_isActiveSelf) object.Walk(includeInactive, visit);
        }
    }

    // Calls a notice of `Behaviour`, or of an interface, on every active and enabled behaviour that has it.
    // Returns whether one had.
    template <class Listener, class... Parameters, class... Args>
    bool Tell(void (Listener::*notice)(Parameters...), Args&&... args) {
        bool heard = false;
        const Ref<SceneObject> held = this;
        for (size_t i = 1; i < Components().size(); ++i) {
            const Ref<Behaviour> behaviour = Components()[i].As<Behaviour>();
            auto* listener = DynamicCast<Listener>(behaviour.Get());
            if (!listener || !behaviour->IsActiveAndEnabled()) continue;
            heard = true;
            Guarded([&] { (listener->*notice)(args...); });
        }
        return heard;
    }

    // An object of no scene, as the root of a template, or of a tree that is being built and must not wake yet.
    static Ref<SceneObject> CreateDetached(const std::string& name, bool hasRect);
    // Puts a detached tree under the parent, or else among the scene's roots, keeping its local placement.
    void Place(const Ref<Transform>& parent, const Ref<Scene>& scene = nullptr);
    // Wakes, enables and disables the behaviours of this tree, as it now stands.
    void RefreshActivity();
    // The same for several trees, all of which are active before the first behaviour wakes.
    static void RefreshActivity(std::span<const Ref<SceneObject>> trees);

protected:
    void DestroyNow() override;

private:
    friend class Component;
    friend class Transform;

    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const {
        for (const Ref<Component>& component : Components()) {
            if (T* match = DynamicCast<T>(component.Get())) found.push_back(match);
        }
    }
    static const SharedText& Untagged() {
        static const SharedText untagged("Untagged");
        return untagged;
    }
    // What few objects have, which they keep apart.
    struct Extras {
        // Once there are three or more components, all of them, the transform first.
        std::vector<Ref<Component>> more;
        // Of a root only.
        Ref<Scene> scene;
        SharedText tag = Untagged();
    };
    bool IsListApart() const { return m_extras && !m_extras->more.empty(); }
    Extras& OwnExtras() {
        if (!m_extras) m_extras = std::make_unique<Extras>();
        return *m_extras;
    }
    // Clearing the scene of an object that has no extras makes none.
    void SetScene(const Ref<Scene>& scene) {
        if (!scene.IsNull() || m_extras) OwnExtras().scene = scene;
    }
    // The object's own, which only a root has.
    const Ref<Scene>& StoredScene() const {
        static const Ref<Scene> none;
        return m_extras ? m_extras->scene : none;
    }
    void Detach(Component& component);
    void MarkActivity(bool isParentActive, std::vector<Ref<Behaviour>>& affected);
    void TearDown();

    // These fit in the bytes that the object's header leaves, where a house's thousands of objects need no more.
    bool m_isActiveSelf : 1 = true;
    bool m_isActiveInHierarchy : 1 = false;
    bool m_isDestroying : 1 = false;
    uint8_t m_layer = 0;
    SharedText m_name;
    // `m_components`: the transform and the one component that most objects have beside it, in place; once there
    // are more, all of them in the extras, and the transform still first here.
    Ref<Component> m_slots[2];
    // `m_scene` and `m_tag` with the longer list of components: a house's thousands of objects are children that
    // are untagged and have one or two components, and hold none of them.
    std::unique_ptr<Extras> m_extras;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return GetSceneObject().GetComponent<T>();
}

// The 32 layers are named by "Settings/Layers.json", an array of names. -1 when no layer has the name.
int NameToLayer(std::string_view name);

void DescribeSceneObject(TypeRegistry& types);

}  // namespace brannock::engine
