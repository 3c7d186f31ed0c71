// The creation rules of the client's managers. `T` is the derived class.
#pragma once

#include <typeinfo>

#include "engine/scene/scene.h"

namespace brannock::core {

// Made on first use. Constructing another object makes that one the instance.
template <class T>
class Singleton : public Object {
public:
    static T& Instance() {
        if (!_instance) MakeRef<T>();
        return static_cast<T&>(*_instance);
    }
    // The next `Instance` makes a new object.
    virtual void Destroy() { _instance = nullptr; }

protected:
    Singleton() { _instance = this; }

private:
    static inline Ref<Object> _instance;
};

// Made on first use, and never replaced.
template <class T>
class LazySingleton : public Object {
public:
    static T& Instance() {
        static T _instance;
        return _instance;
    }
};

// The class's name without its namespaces.
std::string PlainClassName(const std::type_info& type);

// The component in the scene, or else one made on an object that goes with its scene.
template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    static T& instance() {
        if (!m_Instance) m_Instance = engine::Scenes::FindComponent<T>();
        if (!m_Instance) {
            m_Instance = engine::SceneObject::Create("Singleton of " + PlainClassName(typeid(T)))->AddComponent<T>();
            m_Instance->Init();
        }
        return *m_Instance;
    }
    // Only for a component that `instance` made.
    virtual void Init() {}
    void OnApplicationQuit() override { m_Instance = nullptr; }

protected:
    void Awake() override {
        if (!m_Instance) m_Instance = static_cast<T*>(this);
    }

private:
    static inline Ref<T> m_Instance;
};

// Made on first use, on an object that outlives the scenes.
template <class T>
class D_MonoSingleton : public engine::Behaviour {
public:
    static T& Instance() {
        if (!_instance) {
            const auto object = engine::SceneObject::Create("MonoSingleton:" + PlainClassName(typeid(T)));
            DontDestroyOnLoad(*object);
            object->Attach(_instance = MakeRef<T>());
        }
        return *_instance;
    }

protected:
    virtual void Initialize() {}
    void Awake() override { Initialize(); }

private:
    static inline Ref<T> _instance;
};

// Placed in a scene, never made. The first to wake outlives the scenes; a later one destroys its object.
template <class T>
class S_MonoSingleton : public engine::Behaviour {
public:
    static const Ref<T>& Instance() { return _instance; }

protected:
    virtual void Initialize() {}
    void Awake() override {
        if (_instance) return engine::Destroy(GetSceneObject());
        DontDestroyOnLoad(GetSceneObject());
        _instance = static_cast<T*>(this);
        Initialize();
    }

private:
    static inline Ref<T> _instance;
};

// Runs the routines that belong to no object, across scene loads.
class RoutineManager : public D_MonoSingleton<RoutineManager> {
public:
    using Behaviour::StartRoutine;
    // On that behaviour instead, with which it then ends.
    Ref<engine::RunningRoutine> StartRoutine(engine::Routine routine, engine::Behaviour& mono) {
        return mono.StartRoutine(std::move(routine));
    }
};

}  // namespace brannock::core
