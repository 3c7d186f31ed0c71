// The entry object of the launch scene, and the handles through which everything reaches the game's components.
#pragma once

#include "engine/scene/component.h"

namespace brannock::framework {
class BaseComponent;
class EntityComponent;
class EventComponent;
class FrameworkComponent;
class LocalizationComponent;
class ProcedureComponent;
class ResourceComponent;
class SceneComponent;
class SoundComponent;
}  // namespace brannock::framework

namespace brannock::data {
class ConfigDataComponent;
class StorageComponent;
}  // namespace brannock::data

namespace brannock::net {
class ClansComponent;
class NetworkConnectionComponent;
class SystemClock;
class UserComponent;
}  // namespace brannock::net

namespace brannock::platform {
class HapticsComponent;
class NewLocalNotificationComponent;
}  // namespace brannock::platform

namespace brannock::core {

class BuiltinDataComponent;
class HotFixComponent;
class InputComponent;

class BrannockGameClient : public engine::Behaviour {
public:
    using OnGameClientComponentInitialized = void();

    // Null until the entry object has started, and for a component that the launch scene lacks. The framework builds
    // no component of the kinds typed `FrameworkComponent` here, so those handles stay null.
    static inline Ref<framework::BaseComponent> Base;
    static inline Ref<framework::FrameworkComponent> Config;
    static inline Ref<framework::FrameworkComponent> DataNode;
    static inline Ref<framework::FrameworkComponent> DataTable;
    static inline Ref<framework::FrameworkComponent> Debugger;
    static inline Ref<framework::FrameworkComponent> Download;
    static inline Ref<framework::EntityComponent> Entity;
    static inline Ref<framework::EventComponent> Event;
    static inline Ref<framework::FrameworkComponent> FileSystem;
    static inline Ref<framework::FrameworkComponent> Fsm;
    static inline Ref<framework::LocalizationComponent> Localization;
    static inline Ref<framework::FrameworkComponent> Network;
    static inline Ref<framework::FrameworkComponent> ObjectPool;
    static inline Ref<framework::ProcedureComponent> Procedure;
    static inline Ref<framework::ResourceComponent> Resource;
    static inline Ref<framework::SceneComponent> Scene;
    static inline Ref<framework::FrameworkComponent> Setting;
    static inline Ref<framework::SoundComponent> Sound;
    static inline Ref<framework::FrameworkComponent> UI;
    static inline Ref<framework::FrameworkComponent> WebRequest;

    static inline Ref<HotFixComponent> HotFix;
    static inline Ref<InputComponent> Input;
    static inline Ref<BuiltinDataComponent> BuiltinData;
    static inline Ref<net::NetworkConnectionComponent> NetworkConnection;
    static inline Ref<net::UserComponent> User;
    static inline Ref<net::SystemClock> SystemClock;
    static inline Ref<data::StorageComponent> LocalStorage;
    static inline Ref<data::ConfigDataComponent> ConfComponent;
    static inline Ref<platform::NewLocalNotificationComponent> NewLocalNotification;
    static inline Ref<platform::HapticsComponent> Haptics;
    static inline Ref<net::ClansComponent> ClansComponent;

    // Raised one frame after the handles were filled.
    static inline base::Event<OnGameClientComponentInitialized> OnGameClientComponentInitializedEvent;

    // Before the framework, so that the handles are there when any other component starts.
    int UpdateOrder() const override { return -1000; }

private:
    void Awake() override;
    void Start() override;
    engine::Routine AnnounceNextFrame();
};

void DescribeGameClient(TypeRegistry& types);

}  // namespace brannock::core
