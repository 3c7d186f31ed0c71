// Process-wide services: plain objects that get the frame tick, the pause notice and a teardown.
#pragma once

#include "core/utils/singleton.h"

namespace brannock::core {

class IGlobalSingletonComponent {
public:
    virtual ~IGlobalSingletonComponent() = default;

    virtual void Initialize() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void Destroy() {}
    virtual void OnPause(bool /*isPause*/) {}
};

// For a service that may decline to be registered.
class IGlobalComponentRegisterChecker {
public:
    virtual ~IGlobalComponentRegisterChecker() = default;

    virtual bool CheckComponentNeedRegister() = 0;
};

// A service that is also reached through `Instance`, which its teardown forgets.
template <class T>
class GlobalService : public Singleton<T>, public IGlobalSingletonComponent {
public:
    void Destroy() override { Singleton<T>::Destroy(); }
};

}  // namespace brannock::core
