// The registry of global services. It makes them in a fixed order and passes the engine's notices on in that order.
#pragma once

#include <typeindex>

#include "base/ordered_map.h"
#include "core/services/global_service.h"
#include "framework/framework_component.h"

namespace brannock::core {

// The error of a service ends the pass, so those after it miss that call.
class ServiceRegistry : public framework::FrameworkComponent {
public:
    template <class T>
    Ref<T> GetSingletonComponent() const {
        return m_globalSingleComponentList.ValueOr(typeid(T)).object.template As<T>();
    }

protected:
    // Each service is initialised and started before the next is made.
    template <class T>
    void RegisterSingleComponent() {
        const Ref<T> service = MakeRef<T>();
        Register({service, service.Get()});
    }
    template <std::derived_from<IGlobalComponentRegisterChecker> T>
    void TryRegisterSingleComponent() {
        const Ref<T> service = MakeRef<T>();
        if (service->CheckComponentNeedRegister()) Register({service, service.Get()});
    }
    void PassOnPause(bool isPause);

private:
    struct Entry {
        Ref<Object> object;
        IGlobalSingletonComponent* service = nullptr;
    };

    void Register(const Entry& entry);
    void Update() override;
    void OnDestroy() override;

    OrderedMap<std::type_index, Entry> m_globalSingleComponentList;
};

class GlobalSingletonComponent : public ServiceRegistry {
public:
    void OnApplicationPause(bool isPaused) override { PassOnPause(isPaused); }

private:
    void Start() override;
};

void DescribeGlobalSingletonComponent(TypeRegistry& types);

}  // namespace brannock::core
