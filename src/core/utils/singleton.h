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
        if (!s_instance) MakeRef<T>();
        return static_cast<T&>(*s_instance);
    }
    // The next `Instance` makes a new object.
    virtual void Destroy() { s_instance = nullptr; }

protected:
    Singleton() { s_instance = this; }

private:
    static inline Ref<Object> s_instance;
};

// Made on first use, and never replaced.
template <class T>
class LazySingleton : public Object {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

// The class's name without its namespaces.
std::string PlainClassName(const std::type_info& type);

// The component in the scene, or else one made on an object that goes with its scene.
template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    static T& instance() {
        if (!s_instance) s_instance = engine::Scenes::FindComponent<T>();
        if (!s_instance) {
            s_instance = engine::SceneObject::Create("Singleton of " + PlainClassName(typeid(T)))->AddComponent<T>();
            s_instance->Init();
        }
        return *s_instance;
    }
    // Only for a component that `instance` made.
    virtual void Init() {}
    void OnApplicationQuit() override { s_instance = nullptr; }

protected:
    void Awake() override {
        if (!s_instance) s_instance = static_cast<T*>(this);
    }

private:
    static inline Ref<T> s_instance;
};

// Made on first use, on an object that outlives the scenes.
template <class T>
class D_MonoSingleton : public engine::Behaviour {
public:
    static T& Instance() {
        if (!s_instance) {
            const auto object = engine::SceneObject::Create("MonoSingleton:" + PlainClassName(typeid(T)));
            DontDestroyOnLoad(*object);
            object->Attach(s_instance = MakeRef<T>());
        }
        return *s_instance;
    }

protected:
    virtual void Initialize() {}
    void Awake() override { Initialize(); }

private:
    static inline Ref<T> s_instance;
};

// Placed in a scene, never made. The first to wake outlives the scenes; a later one destroys its object.
template <class T>
class S_MonoSingleton : public engine::Behaviour {
public:
    static const Ref<T>& Instance() { return s_instance; }

protected:
    virtual void Initialize() {}
    void Awake() override {
        if (s_instance) return engine::Destroy(GetSceneObject());
        DontDestroyOnLoad(GetSceneObject());
        s_instance = static_cast<T*>(this);
        Initialize();
    }

private:
    static inline Ref<T> s_instance;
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
