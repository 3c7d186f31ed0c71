// UI components: native objects that each wrap one scene object, and that the scripts know only by an id.
#pragma once

#include "base/ordered_map.h"
#include "base/reflection/convert.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "ui/components/callbacks.h"

namespace brannock::ui {

// The id with which a component's callbacks are called. Tweens and loads may outlast the component: they go on
// reporting the id that it had, but fall silent while that id names something else.
class Sender : public Object {
public:
    explicit Sender(int id) : m_id(id) {}

    void Release() { m_isReleased = true; }
    void Send(const auto& callback, const auto&... args) const {
        if (callback && !IsIdTaken()) callback(m_id, args...);
    }

private:
    bool IsIdTaken() const;

    int m_id;
    bool m_isReleased = false;
};

class UIComponentBase : public Object {
public:
    // From the pool of the scene objects' handles. 0 once the component is destroyed.
    int UniqueID() const { return m_componentUniqueId; }

    // Every kind wraps a scene object. None once the component is destroyed.
    const Ref<engine::SceneObject>& ComponentObject() const { return m_componentObject; }

    // A child that was destroyed by itself stays listed, with id 0.
    const OrderedMap<int, Ref<UIComponentBase>>& ChildComponentDict() const { return m_childComponentDict; }
    // Replaces what was recorded under that id.
    void AddChild(int childComonentID, UIComponentBase& childComponent) {
        m_childComponentDict.Set(childComonentID, childComponent);
    }
    void AddChild(UIComponentBase& childComponent) { AddChild(childComponent.UniqueID(), childComponent); }
    void RemoveChild(int childComponentID) { m_childComponentDict.Remove(childComponentID); }

    // Removes its children's listeners and gives its id back. The children are the caller's to destroy, beforehand.
    void Destroy();

    // The callback with this component's id bound as its first argument; empty for an empty one.
    template <class... Args>
    Delegate<void(Args...)> WithId(const Delegate<void(int, Args...)>& callback) const {
        if (!callback) return {};
        return [sender = m_sender, callback](Args... args) { sender->Send(callback, args...); };
    }

protected:
    void AssignComponentId();
    virtual void OnDestroy() = 0;

    Ref<engine::SceneObject> m_componentObject;

    // Calls each listener with this component's id.
    void Report(const auto& listeners, const auto&... args) const {
        listeners.ForEach([&](const auto& listener) { m_sender->Send(listener, args...); });
    }

private:
    // The same instance asked twice gets the same id.
    static int AssignComponentID(UIComponentBase& componentInstance);
    static void FreeComponentID(int componentID);

    int m_componentUniqueId = 0;
    Ref<Sender> m_sender;
    OrderedMap<int, Ref<UIComponentBase>> m_childComponentDict;
};

// The base kind, which binds no widget.
class GameUIComponent : public UIComponentBase {
public:
    // Over the descendant at the path `child`, or the root itself. Null when there is no such descendant, which is
    // warned about, and when it lacks the kind's widget.
    static Ref<GameUIComponent> Make(engine::SceneObject& rootSceneObject, const std::string& child,
                                     const Type& uiComponentType);
    static Ref<GameUIComponent> Make(engine::SceneObject& rootSceneObject, int childIndex, const Type& uiComponentType,
                                     const std::string& childPath);

    // The typed forms: null also when what is made is not a `T`.
    template <class T>
    static Ref<T> Make(engine::SceneObject& rootSceneObject, const std::string& child) {
        return Make(rootSceneObject, child, TypeOf<T>()).template As<T>();
    }
    template <class T>
    static Ref<T> Make(engine::SceneObject& uiComponentSceneObject) {
        return Make<T>(uiComponentSceneObject, "");
    }
    template <class T>
    static Ref<T> Make(engine::Transform& uiComponentTransform) {
        return Make<T>(uiComponentTransform.GetSceneObject(), "");
    }
    template <class T>
    static Ref<T> Make(engine::Transform& rootTransform, const std::string& child) {
        return Make<T>(rootTransform.GetSceneObject(), child);
    }
    // Recorded in the parent's child table.
    template <class T>
    static Ref<T> Make(GameUIComponent& parentComponent, const std::string& child) {
        Ref<T> made = Make<T>(*parentComponent.UIComponentSceneObject(), child);
        if (made) parentComponent.AddChild(*made);
        return made;
    }

    // The engine may have destroyed it.
    const Ref<engine::SceneObject>& UIComponentSceneObject() const { return m_componentObject; }
    // `m_uiComponentTransform`: the scene object's own.
    engine::Transform& UIComponentTransform() const { return m_componentObject->GetTransform(); }
    // Looked up once; a null-reference error on an object without one.
    engine::RectTransform& UIComponentRectTransfrom();

    Vector2 AnchorMin() { return UIComponentRectTransfrom().AnchorMin(); }
    void SetAnchorMin(Vector2 value) { UIComponentRectTransfrom().SetAnchorMin(value); }
    Vector2 AnchorMax() { return UIComponentRectTransfrom().AnchorMax(); }
    void SetAnchorMax(Vector2 value) { UIComponentRectTransfrom().SetAnchorMax(value); }
    Vector2 AnchoredPosition() { return UIComponentRectTransfrom().AnchoredPosition(); }
    void SetAnchoredPosition(Vector2 value) { UIComponentRectTransfrom().SetAnchoredPosition(value); }
    Vector2 SizeDelta() { return UIComponentRectTransfrom().SizeDelta(); }
    void SetSizeDelta(Vector2 value) { UIComponentRectTransfrom().SetSizeDelta(value); }
    Vector2 Pivot() { return UIComponentRectTransfrom().Pivot(); }
    void SetPivot(Vector2 value) { UIComponentRectTransfrom().SetPivot(value); }
    Vector2 OffsetMin() { return UIComponentRectTransfrom().OffsetMin(); }
    void SetOffsetMin(Vector2 value) { UIComponentRectTransfrom().SetOffsetMin(value); }
    Vector2 OffsetMax() { return UIComponentRectTransfrom().OffsetMax(); }
    void SetOffsetMax(Vector2 value) { UIComponentRectTransfrom().SetOffsetMax(value); }
    Vector3 AnchoredPosition3D() { return UIComponentRectTransfrom().AnchoredPosition3D(); }
    void SetAnchoredPosition3D(Vector3 value) { UIComponentRectTransfrom().SetAnchoredPosition3D(value); }
    brannock::Rect Rect() { return UIComponentRectTransfrom().GetRect(); }

    Vector3 Position() const { return UIComponentTransform().Position(); }
    void SetPosition(Vector3 value) { UIComponentTransform().SetPosition(value); }
    Vector3 LocalPosition() const { return UIComponentTransform().LocalPosition(); }
    void SetLocalPosition(Vector3 value) { UIComponentTransform().SetLocalPosition(value); }
    Vector3 LocalEulerAngles() const { return UIComponentTransform().LocalEulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { UIComponentTransform().SetLocalEulerAngles(degrees); }
    Vector3 LocalScale() const { return UIComponentTransform().LocalScale(); }
    void SetLocalScale(Vector3 value) { UIComponentTransform().SetLocalScale(value); }
    Quaternion LocalRotation() const { return UIComponentTransform().LocalRotation(); }
    void SetLocalRotation(Quaternion value) { UIComponentTransform().SetLocalRotation(value); }
    const Ref<engine::Transform>& Parent() const { return UIComponentTransform().Parent(); }
    void SetParent(const Ref<engine::Transform>& p, bool worldPositionStays = true) {
        UIComponentTransform().SetParent(p, worldPositionStays);
    }

    int ChildCount() const { return UIComponentTransform().ChildCount(); }
    void SetAsLastSibling() { UIComponentTransform().SetAsLastSibling(); }
    void SetSiblingIndex(int index) { UIComponentTransform().SetSiblingIndex(index); }
    int GetSiblingIndex() const { return UIComponentTransform().SiblingIndex(); }
    engine::Transform& GetChild(int index) const { return UIComponentTransform().GetChild(index); }

    void SetChildren(bool isShow);
    void SetParentActive(bool isActive) { Require(Parent()).GetSceneObject().SetActive(isActive); }

    bool IsActive() const { return m_componentObject->IsActiveInHierarchy(); }
    bool activeInHierarchy() const { return IsActive(); }
    bool IsActiveSelf() const { return m_componentObject->IsActiveSelf(); }

    // A text that is no colour gives the last one that was, at first white.
    Color ParseColor(std::string_view text) { return colorGet = TryParseColor(text).value_or(colorGet); }

    virtual void SetEnable(bool) {}
    virtual bool GetEnable() const { return IsActive(); }
    // Safe when the widget is gone.
    virtual void RemoveAllEventListeners() {}

protected:
    // Binds the kind's widget, and returns whether it is there.
    virtual bool OnInitUIComponent() { return true; }
    void OnDestroy() final;

    // One for every component, made again if the engine has destroyed it.
    static const Ref<engine::Material>& getGrayMaterial();

    // Keeps the relay on the widget's event exactly once while it is needed. It is hooked again on any change of the
    // list that finds it gone, not only when the list was empty: removing all listeners of one component also drops
    // the relay of another over the same widget, whose listeners would else stay deaf.
    template <class Signature>
    static void Hook(Event<Signature>& source, const typename Event<Signature>::Listener& relay, bool isNeeded) {
        if (!isNeeded) source.Remove(relay);
        if (isNeeded && !source.Contains(relay)) source.Add(relay);
    }

private:
    bool CreateGameUIComponent(engine::SceneObject& uiComponentSceneObject);

    Ref<engine::RectTransform> m_uiComponentWidgetTransform;
    Color colorGet;
};

// A kind that can be switched on and off. A plain one has nothing to switch, and reads as off.
class GameBehaviour : public GameUIComponent {
public:
    void SetEnable(bool isEnable) override;
    bool GetEnable() const override { return m_behaviour && m_behaviour->IsEnabled(); }
    bool IsActiveAndEnabled() const { return m_behaviour && m_behaviour->IsActiveAndEnabled(); }

protected:
    virtual void SetSelfComponent(const Ref<engine::Behaviour>& behaviour) { m_behaviour = behaviour; }

private:
    Ref<engine::Behaviour> m_behaviour;
};

enum class IfAbsent { Fail, Add };

// A kind that binds the widget of class `W` on its scene object, and switches that one.
template <class W, class Base = GameBehaviour, IfAbsent kIfAbsent = IfAbsent::Fail>
class WidgetKind : public Base {
public:
    // A null-reference error once the widget is destroyed.
    W& Widget() const { return *m_widget; }
    const Ref<W>& WidgetIfAny() const { return m_widget; }

protected:
    bool OnInitUIComponent() override {
        engine::SceneObject& object = *this->UIComponentSceneObject();
        m_widget = object.GetComponent<W>();
        if constexpr (kIfAbsent == IfAbsent::Add) m_widget = object.GetOrAddComponent<W>();
        if constexpr (std::derived_from<Base, GameBehaviour>) this->SetSelfComponent(m_widget);
        return static_cast<bool>(m_widget);
    }

private:
    Ref<W> m_widget;
};

// The parent of cells that the scripts clone from one hidden child.
class GameUICollection : public GameUIComponent {
public:
    // Makes the template's component once, hides its object, and returns the template's id.
    int MakeCollectionTemplate(const std::string& templateName);
    const Ref<GameUIComponent>& Template() const { return m_template; }

private:
    Ref<GameUIComponent> m_template;
    Ref<engine::Transform> m_templateTransform;
};

}  // namespace brannock::ui
