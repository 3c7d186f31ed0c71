// The script surface that the platform's global services share.
#pragma once

#include "base/reflection/type_registry.h"

namespace brannock::platform {

template <class T>
TypeBuilder<T> DescribeService(TypeRegistry& types, std::string_view name) {
    return types.Class<T>(name)
        .template Constructor<>()
        .StaticProperty("Instance", &T::Instance)
        .Method("Initialize", [](T& service) { service.Initialize(); })
        .Method("Start", [](T& service) { service.Start(); })
        .Method("Update", [](T& service) { service.Update(); })
        .Method("OnPause", [](T& service, bool isPause) { service.OnPause(isPause); }, {"isPause"});
}

}  // namespace brannock::platform
