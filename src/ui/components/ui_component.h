// UI components: native objects that each wrap one scene object, and that the scripts know only by an id.
#pragma once

#include "base/ordered_map.h"
#include "engine/scene/scene_object.h"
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

    // A child that was destroyed by itself stays listed, with id 0.
    const OrderedMap<int, Ref<UIComponentBase>>& ChildComponentDict() const { return m_childComponentDict; }
    void AddChild(UIComponentBase& child) { m_childComponentDict.Set(child.UniqueID(), child); }

    // Removes its listeners and gives its id back. The children are the caller's to destroy, beforehand.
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

    // Calls each listener with this component's id.
    void Report(const auto& listeners, const auto&... args) const {
        listeners.ForEach([&](const auto& listener) { m_sender->Send(listener, args...); });
    }

private:
    int m_componentUniqueId = 0;
    Ref<Sender> m_sender;
    OrderedMap<int, Ref<UIComponentBase>> m_childComponentDict;
};

// The base kind, which binds no widget.
class GameUIComponent : public UIComponentBase {
public:
    // Over the descendant at the path `child`, or the root itself. Null when there is no such descendant, which is
    // warned about, and when it lacks the kind's widget.
    static Ref<GameUIComponent> Make(engine::SceneObject& root, const std::string& child, const Type& kind);
    static Ref<GameUIComponent> Make(engine::SceneObject& root, int childIndex, const Type& kind,
                                     const std::string& childPath);

    // The engine may have destroyed it.
    const Ref<engine::SceneObject>& UIComponentSceneObject() const { return m_componentObject; }
    engine::Transform& UIComponentTransform() const { return m_componentObject->GetTransform(); }

    void SetChildren(bool isShow);
    void SetParentActive(bool isActive) { UIComponentTransform().Parent()->GetSceneObject().SetActive(isActive); }

    // A text that is no colour gives the last one that was, at first white.
    Color ParseColor(std::string_view text) { return m_colorGet = TryParseColor(text).value_or(m_colorGet); }

    // Safe when the widget is gone.
    virtual void RemoveAllEventListeners() {}

protected:
    // Binds the kind's widget, and returns whether it is there.
    virtual bool OnInitUIComponent() { return true; }
    void OnDestroy() final;

    // Keeps the relay on the widget's event exactly once while it is needed.
    template <class Signature>
    static void Hook(Event<Signature>& source, const typename Event<Signature>::Listener& relay, bool isNeeded) {
        if (!isNeeded) source.Remove(relay);
        if (isNeeded && !source.Contains(relay)) source.Add(relay);
    }

private:
    Ref<engine::SceneObject> m_componentObject;
    Color m_colorGet;
};

// A kind that can be switched on and off. A plain one has nothing to switch, and reads as off.
class GameBehaviour : public GameUIComponent {
public:
    void SetEnable(bool isEnable);
    bool GetEnable() const { return m_behaviour && m_behaviour->IsEnabled(); }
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
    // Makes the template's component once, and hides its object.
    GameUIComponent& MakeCollectionTemplate(const std::string& templateName);

private:
    Ref<GameUIComponent> m_template;
};

}  // namespace brannock::ui
