/*
 * Creates scene objects, stores their components, and carries activity and destruction through the
 * tree. A new object is built detached, placed under a parent or in a scene, and then refreshed,
 * which is when its behaviours wake. Changes of activity run in two passes: flags first,
 * behaviours after, because a behaviour may change the hierarchy. Slot 0 holds the transform until
 * the object is torn down, and much of the code relies on it without a check.
 */
#include "engine/scene/scene_object.h"

#include "base/json_record.h"
#include "base/reflection/type_registry.h"
#include "engine/assets/assets.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"

namespace brannock::engine {
namespace {

constexpr int kLayerCount = 32;

Ref<SceneObject> CreatePlaced(const std::string& name, bool hasRect, const Ref<Transform>& parent) {
    const Ref<SceneObject> object = SceneObject::CreateDetached(name, hasRect);
    object->Place(parent, Scenes::Active());
    object->RefreshActivity();
    return object;
}

}  // namespace

Ref<SceneObject> SceneObject::Create(const std::string& name, const Ref<Transform>& parent) {
    return CreatePlaced(name, false, parent);
}

Ref<SceneObject> SceneObject::CreateRect(const std::string& name, const Ref<Transform>& parent) {
    return CreatePlaced(name, true, parent);
}

Ref<SceneObject> SceneObject::CreateDetached(const std::string& name, bool hasRect) {
    const auto object = MakeRef<SceneObject>();
    object->SetName(name);
    object->m_slots[0] = hasRect ? Ref<Component>(MakeRef<RectTransform>()) : MakeRef<Transform>();
    // The transform goes straight into its slot, without `Attach`, and needs its owner set by
    // hand.
    object->m_slots[0]->m_sceneObject = object;
    return object;
}

void SceneObject::Place(const Ref<Transform>& parent, const Ref<Scene>& scene) {
    // The scene is stored before linking, because `Link` finds a root's sibling list through it. A
    // child stores none and gets its scene from its root. Activity is left alone, so the caller
    // must refresh it.
    SetScene(parent ? nullptr : scene);
    GetTransform().Link(parent ? parent : nullptr);
    Transform::TellChildrenChanged(parent);
}

RectTransform& SceneObject::EnsureRectTransform() {
    if (const Ref<RectTransform> present = m_slots[0].As<RectTransform>()) return *present;

    const Ref<Transform> plain = &GetTransform(), rect = MakeRef<RectTransform>();
    // The new transform takes the old one's place in the sibling list, so the order stays. This
    // must come before `m_parent` is moved out below, since `Siblings` reads it.
    if (TransformList* siblings = plain->Siblings()) siblings->View()[plain->SiblingIndex()] = rect;
    m_slots[0] = rect;
    // The separate list holds the transform a second time, and both entries must agree.
    if (IsListApart()) m_extras->more.front() = rect;
    rect->m_sceneObject = this;
    rect->m_parent = std::move(plain->m_parent);
    rect->m_children = std::move(plain->m_children);
    for (const Ref<Transform>& child : rect->Children()) child->m_parent = rect;
    // The parent's rectangle is fetched before the placement is copied, since an anchored position
    // is measured from a point in that rectangle.
    rect->FollowParent();
    rect->CopyPlacement(*plain);
    rect->TellChildrenToFollow();
    plain->Finish();
    return GetRectTransform();
}

// Climbs to the root at each call, as no other object of the tree stores the scene.
const Ref<Scene>& SceneObject::GetScene() const { return GetTransform().Root().GetSceneObject().StoredScene(); }

void SceneObject::MoveToScene(Scene& scene) {
    GetTransform().SetParent(nullptr);
    // The object is a root of its old scene by now. It must leave that list while the old scene is
    // still stored, or `Unlink` would look in the wrong one.
    GetTransform().Unlink();
    Place(nullptr, scene);
    RefreshActivity();
}

void SceneObject::SetActive(bool isActive) {
    if (m_isActiveSelf == isActive) return;
    m_isActiveSelf = isActive;
    // Kept beforehand, since a behaviour that wakes or is disabled may move or destroy this
    // object.
    const Ref<Transform> parent = GetTransform().Parent();
    RefreshActivity();
    Transform::TellChildrenChanged(parent);
}

void SceneObject::RefreshActivity() {
    if (const Ref<SceneObject> self = this) RefreshActivity({&self, 1});
}

void SceneObject::RefreshActivity(std::span<const Ref<SceneObject>> trees) {
    std::vector<Ref<Behaviour>> affected;
    for (const Ref<SceneObject>& tree : trees) {
        const Ref<Transform>& parent = tree->GetTransform().Parent();
        // A root counts as active when it has a scene, which keeps templates and detached trees
        // asleep.
        tree->MarkActivity(parent ? parent->GetSceneObject().m_isActiveInHierarchy : !tree->StoredScene().IsNull(),
                           affected);
    }
    for (const Ref<Behaviour>& behaviour : affected) {
        // An earlier behaviour in the list may have destroyed this one.
        if (behaviour) behaviour->FollowState();
    }
}

void SceneObject::MarkActivity(bool isParentActive, std::vector<Ref<Behaviour>>& affected) {
    const bool isActive = isParentActive && m_isActiveSelf;
    // An unchanged flag means that nothing below changes either. So when a parent is switched off
    // and on, a child that is itself switched off stays false and its subtree is skipped. Own
    // components are collected before those of the children, so a parent's behaviours come first.
    if (m_isActiveInHierarchy == isActive) return;
    m_isActiveInHierarchy = isActive;
    CollectComponents(affected);
    for (const Ref<Transform>& child : GetTransform().Children())
        child->GetSceneObject().MarkActivity(isActive, affected);
}

void SceneObject::SetLayer(int layer) {
    // A layer out of range is logged and the old one stays.
    if (layer < 0 || layer >= kLayerCount) return Log::Error("A layer lies between 0 and 31; {} does not.", layer);
    m_layer = layer;
}

Ref<Component> SceneObject::AddComponent(const Type& type) {
    // An object has exactly one transform, so asking for either kind gives the present one,
    // converted if need be.
    if (&type == &TypeOf<RectTransform>()) return EnsureRectTransform();
    if (&type == &TypeOf<Transform>()) return Ref<Transform>(GetTransform());
    if (!type.IsA(TypeOf<Component>())) throw Error(ErrorKind::Argument, "'" + type.name + "' is not a component.");
    const Ref<Component> component = type.Create().As<Component>();
    Attach(component);
    return component;
}

void SceneObject::Attach(const Ref<Component>& component) {
    component->m_sceneObject = this;
    // Storage has two forms. With a transform and A present, adding B moves to the list
    // {transform, A, B}, while slot 0 keeps the transform and slot 1 is given up. The list is
    // tested first because an empty slot 1 then no longer means room.
    const bool isListed = IsListApart();
    if (!isListed && m_slots[1].IsNull()) {
        m_slots[1] = component;
    } else {
        std::vector<Ref<Component>>& more = OwnExtras().more;
        if (!isListed) {
            more.reserve(4);
            more.push_back(m_slots[0]);
            more.push_back(std::move(m_slots[1]));
        }
        more.push_back(component);
    }
    // Comes last, so that a behaviour that wakes here can already be found on its object.
    if (const Ref<Behaviour> behaviour = component.As<Behaviour>()) behaviour->FollowState();
}

void SceneObject::Detach(Component& component) {
    // The list is not folded back into the slots when it shrinks. It still holds the transform, so
    // `IsListApart` stays true.
    if (IsListApart()) {
        std::erase(m_extras->more, &component);
    } else if (m_slots[1] == &component) {
        m_slots[1] = nullptr;
    }
}

Ref<Component> SceneObject::GetComponent(const Type& type) const {
    for (const Ref<Component>& component : Components()) {
        if (component->GetType().IsA(type)) return component;
    }
    return nullptr;
}

void SceneObject::DestroyNow() {
    // An `OnDestroy` that destroys the same object again ends here.
    if (m_isDestroying) return;
    m_isDestroying = true;
    // All behaviours of the tree, inactive ones too, are retired while the hierarchy is still
    // whole, so that their last calls can use it.
    for (const Ref<Behaviour>& behaviour : GetComponentsInChildren<Behaviour>(true)) {
        if (behaviour) behaviour->Retire();
    }
    if (IsDestroyed()) return;  // An `OnDestroy` took an ancestor down.

    const Ref<Transform> parent = GetTransform().Parent();
    TearDown();
    Transform::TellChildrenChanged(parent);
}

void SceneObject::TearDown() {
    // Leaving the parent's or the scene's list may drop the last other reference.
    const Ref<SceneObject> held = this;
    m_isDestroying = true;
    m_isActiveInHierarchy = false;
    while (GetTransform().ChildCount() > 0) GetTransform().Children().back()->GetSceneObject().TearDown();
    while (Components().size() > 1) DestroyImmediate(Components().back());

    // Must precede clearing the stored scene, through which a root finds its list.
    GetTransform().Unlink();
    GetTransform().Finish();
    // The tag stays readable.
    if (m_extras) {
        m_extras->more = {};
        m_extras->scene = nullptr;
    }
    // Cleared late, because `GetTransform` reads slot 0 without a check. `Components` is empty
    // from here on.
    for (Ref<Component>& held : m_slots) held = nullptr;
    Finish();
}

int NameToLayer(std::string_view name) {
    // The settings are read at the first call and kept. Without them, "UI" gives 1.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> names{"Default", "UI"};
        Assets::ReadSettings("Layers", [&](const Json& listed) { names = FromJson<std::vector<std::string>>(listed); });
        return names;
    }();
    // An unnamed layer may stand in the settings as an empty string, which no lookup should match.
    return name.empty() ? -1 : IndexOf(names, name);
}

void DescribeSceneObject(TypeRegistry& types) {
    types.Class<SceneObject, EngineObject>("SceneObject")
        .Static("Create", &SceneObject::Create, {"name", "parent"}, {nullptr})
        .Static("Find", &Scenes::Find, {"name"})
        .Static("Instantiate",
                [](SceneObject& original, const Ref<Transform>& parent) { return Instantiate(original, parent); },
                {"original", "parent"}, {nullptr})
        .Property("Transform", &SceneObject::GetTransform)
        .Property("ActiveSelf", &SceneObject::IsActiveSelf)
        .Property("ActiveInHierarchy", &SceneObject::IsActiveInHierarchy)
        .Property("Layer", &SceneObject::Layer, &SceneObject::SetLayer)
        .Property("Tag", &SceneObject::Tag, &SceneObject::SetTag)
        .Method("SetActive", &SceneObject::SetActive, {"isActive"})
        .Method("AddComponent", [](SceneObject& self, const Type& type) { return self.AddComponent(type); }, {"type"})
        .Method("GetComponent", [](SceneObject& self, const Type& type) { return self.GetComponent(type); }, {"type"});
}

}  // namespace brannock::engine
