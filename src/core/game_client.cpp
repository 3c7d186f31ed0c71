/*
 * Fills the static handles through which other code reaches the game's components, announces that
 * they are ready, and describes them to the type registry. The first entry object to wake takes
 * the instance slot; `Start` looks the components up by type and then starts the routine that
 * raises the event. The visiting functions keep the handle lists in one place, so that filling and
 * describing the framework handles cannot drift apart.
 */
#include "core/game_client.h"

#include "base/reflection/type_registry.h"
#include "core/builtin_data_component.h"
#include "core/input/input_component.h"
#include "core/scripting/hot_fix_component.h"
#include "core/utils/datetime_helper.h"
#include "data/config/config_data_component.h"
#include "data/storage/storage_component.h"
#include "engine/scene/scene.h"
#include "framework/entity_component.h"
#include "framework/event_component.h"
#include "framework/localization_component.h"
#include "framework/procedure_component.h"
#include "framework/resource_component.h"
#include "framework/scene_component.h"
#include "framework/sound_component.h"
#include "net/account/user_component.h"
#include "net/clock/system_clock.h"
#include "net/transport/network_connection_component.h"
#include "platform/haptics/haptics_component.h"
#include "platform/notifications/local_notifications.h"

namespace brannock::core {
namespace {

using Client = BrannockGameClient;

// The entry object that woke first and lives on.
Ref<Client> _instance;

// The framework handles, in the order of their declaration, which is also the order they are filled in.
void ForEachFrameworkHandle(auto&& visit) {
    // The text is the property name given to the registry, and filling ignores it. A handle
    // missing from this list would be neither filled nor described.
    visit("Base", Client::Base);
    visit("Config", Client::Config);
    visit("DataNode", Client::DataNode);
    visit("DataTable", Client::DataTable);
    visit("Debugger", Client::Debugger);
    visit("Download", Client::Download);
    visit("Entity", Client::Entity);
    visit("Event", Client::Event);
    visit("FileSystem", Client::FileSystem);
    visit("Fsm", Client::Fsm);
    visit("Localization", Client::Localization);
    visit("Network", Client::Network);
    visit("ObjectPool", Client::ObjectPool);
    visit("Procedure", Client::Procedure);
    visit("Resource", Client::Resource);
    visit("Scene", Client::Scene);
    visit("Setting", Client::Setting);
    visit("Sound", Client::Sound);
    visit("UI", Client::UI);
    visit("WebRequest", Client::WebRequest);
}

// The game handles, in the order of their declaration.
void ForEachGameHandle(auto&& visit) {
    // This list serves only the description. A new game handle also needs a line in the fill-order
    // list below, or it stays null.
    visit("HotFix", Client::HotFix);
    visit("Input", Client::Input);
    visit("BuiltinData", Client::BuiltinData);
    visit("NetworkConnection", Client::NetworkConnection);
    visit("User", Client::User);
    visit("SystemClock", Client::SystemClock);
    visit("LocalStorage", Client::LocalStorage);
    visit("ConfComponent", Client::ConfComponent);
    visit("NewLocalNotification", Client::NewLocalNotification);
    visit("Haptics", Client::Haptics);
    visit("ClansComponent", Client::ClansComponent);
}

// The game handles in the order the entry object fills them when it starts.
void ForEachGameHandleInFillOrder(auto&& visit) {
    visit(Client::BuiltinData);
    visit(Client::HotFix);
    visit(Client::Input);
    visit(Client::User);
    visit(Client::LocalStorage);
    visit(Client::NetworkConnection);
    visit(Client::SystemClock);
    visit(Client::ConfComponent);
    visit(Client::NewLocalNotification);
    visit(Client::Haptics);
    visit(Client::ClansComponent);
}

Action InitializedListeners() {
    // With no listeners the result is null rather than a callable that does nothing, so a reader
    // of the property can test it.
    const Event<void()> snapshot = Client::OnGameClientComponentInitializedEvent;
    return snapshot ? Action(snapshot) : nullptr;
}

void ReplaceInitializedListeners(Action listener) {
    // Assigning replaces the whole set. Code that reads the property, adds its own listener and
    // writes the result back would otherwise have the earlier listeners called twice.
    Client::OnGameClientComponentInitializedEvent.Clear();
    Client::OnGameClientComponentInitializedEvent.Add(std::move(listener));
}

}  // namespace

void BrannockGameClient::Awake() {
    // An entry object that wakes while the slot is taken leaves here, before it can replace the
    // instance or be kept across scene loads.
    if (_instance) return;
    _instance = this;
    DontDestroyOnLoad(GetSceneObject());
}

void BrannockGameClient::Start() {
    DatetimeHelper::SetLogTimeBegin();
    const auto fill = []<class T>(Ref<T>& handle) {
        // A kind that the framework does not build has no registration to find.
        if constexpr (!std::same_as<T, framework::FrameworkComponent>) handle = framework::GetFrameworkComponent<T>();
    };
    // The lookup goes by the handle's declared type: `Base` asks for a `BaseComponent`, while
    // `Config`, typed `FrameworkComponent`, is skipped and keeps its null.
    ForEachFrameworkHandle([&](const char*, auto& handle) { fill(handle); });
    ForEachGameHandleInFillOrder(fill);
    DatetimeHelper::SetLogTimeEnd("Orv InitialCustomComponents end : ");
    // This comes after both fills, so listeners of the event find the handles already set.
    StartRoutine(AnnounceNextFrame());
}

engine::Routine BrannockGameClient::AnnounceNextFrame() {
    // The wait gives components that start later in this same frame a chance to subscribe before
    // the event is raised.
    co_await engine::NextFrame();
    OnGameClientComponentInitializedEvent();
}

void DescribeGameClient(TypeRegistry& types) {
    auto client = types.Class<Client, engine::Behaviour>("BrannockGameClient");
    client.StaticProperty("OnGameClientComponentInitializedEvent", &InitializedListeners, &ReplaceInitializedListeners);
    // The registry gets the address of the static handle, not its present value, so describing the
    // class before `Start` has run still lets later reads see the filled handle. `ReadOnly` keeps
    // users of the registry from replacing it.
    const auto describe = [&](const char* name, auto& handle) { client.StaticProperty(name, &handle).ReadOnly(); };
    ForEachFrameworkHandle(describe);
    ForEachGameHandle(describe);
}

}  // namespace brannock::core
