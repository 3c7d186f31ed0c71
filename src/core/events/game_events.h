// The game's static events.
#pragma once

#include <string>

#include "core/events/safe_delegate.h"

namespace brannock::engine {
// Declaring the two types is enough here, since the signatures below take them by reference or
// inside a `Ref`. Code that looks inside them needs their definitions.
class SceneObject;
struct Gesture;
}  // namespace brannock::engine

namespace brannock::core {

enum class FurnitureSkinType { SKINTYPE_STATIC, SKINTYPE_DYNAMIC };

namespace GameEvents::LoadingEvents {
// `SafeInvoke` on this event runs over a copy of the handler list, so a handler that is removed
// during the call still gets that call.
inline SafeAction<const std::string&> StartLoadingSceneEvent;
inline SafeAction<> EndLoadingSceneEvent;
}  // namespace GameEvents::LoadingEvents

namespace GameEvents::SystemEvents {
inline Event<void()> OnGameInitFinishEvent;
}

namespace GameEvents::CameraEvents {
inline Event<void(float)> OnMainCameraSizeChangedEvent;
inline SafeAction<bool> EnableMainCamera;
inline Event<void(const engine::Gesture&)> OnMainCameraDraggingEvent;
inline Event<void(const engine::Gesture&)> OnPinchBegin;
}  // namespace GameEvents::CameraEvents

namespace GameEvents::AvatarSystemEvent {
inline Event<void(bool)> OnUserAvatarChangedEvent;
}

namespace GameEvents::MapEvents {
inline Event<void(FurnitureSkinType, const Ref<engine::SceneObject>&)> OnDeactiveRoomSkinEvent;
inline Event<void()> TryGC;
}  // namespace GameEvents::MapEvents

}  // namespace brannock::core
