/*
 * Builds the global services and drives them through their lives. A registry's Start registers the
 * services one by one, and the list this fills then serves lookups by type, frame updates, pause
 * notices and teardown. The place of a service in Start therefore also decides when it is updated
 * and destroyed relative to the others. The game and the editing scenes have a registry each, and
 * differ in what they register.
 */
#include "core/services/global_singleton_component.h"

#include "base/reflection/type_registry.h"
#include "core/resources/resource_loader.h"
#include "core/services/main_thread_dispatcher.h"
#include "core/services/memory_services.h"
#include "core/timers/time_module.h"
#include "map/flights/bezier.h"
#include "platform/ads/ads_component.h"
#include "platform/analytics/bi_component.h"
#include "platform/device/performance_adaptor.h"
#include "platform/payment/purchase_component.h"
#include "platform/push/push_component.h"
#include "platform/support/help_desk.h"
#include "ui/widgets/emoji.h"

namespace brannock::core {
namespace {

// Shaders are only state here, so `WarmupAllShader` has nothing to do and nobody calls it; the service keeps its place
// in the order.
class ShaderComponent : public GlobalService<ShaderComponent> {};

// The registry of the editing scenes.
class GlobalEditorSingletonComponent : public ServiceRegistry {
    void Start() override {
        ServiceRegistry::Start();
        // Registered here again because this registry does not derive from the game's, and so gets
        // none of its services.
        RegisterSingleComponent<map::BezierTools>();
    }
};

}  // namespace

void ServiceRegistry::Register(const Entry& entry) {
    entry.service->Initialize();
    // Added between the two calls: a service whose Initialize throws never enters the list, while
    // one that is starting can already be looked up. The typeid of the dereferenced pointer is
    // that of the concrete class, which is the key GetSingletonComponent asks for.
    m_globalSingleComponentList.Add(typeid(*entry.service), entry);
    entry.service->Start();
}

void ServiceRegistry::Update() {
    for (const auto& [type, entry] : m_globalSingleComponentList) entry.service->Update();
}

void ServiceRegistry::PassOnPause(bool isPause) {
    for (const auto& [type, entry] : m_globalSingleComponentList) entry.service->OnPause(isPause);
}

// A service may still look another up while it is torn down.
void ServiceRegistry::OnDestroy() {
    for (const auto& [type, entry] : m_globalSingleComponentList) entry.service->Destroy();
    // Emptied only after the loop, so a lookup during teardown still finds services whose Destroy
    // has already run.
    m_globalSingleComponentList = {};
}

void GlobalSingletonComponent::Start() {
    ServiceRegistry::Start();
    RegisterSingleComponent<EngineCoreBridgeComponent>();
    RegisterSingleComponent<ResourcesCleaner>();
    // Comes before the services below, so work handed to the main thread runs ahead of their
    // updates in the same frame.
    RegisterSingleComponent<MainThreadDispatcher>();
    RegisterSingleComponent<TimeModule>();
    RegisterSingleComponent<platform::VekPComponent>();
    RegisterSingleComponent<platform::BIComponent>();
    RegisterSingleComponent<platform::ZendeskComponent>();
    RegisterSingleComponent<ui::EmojiUtility>();
    RegisterSingleComponent<platform::QuorraComponent>();
    RegisterSingleComponent<map::BezierTools>();
    RegisterSingleComponent<ShaderComponent>();
    RegisterSingleComponent<platform::FireBaseSingletonComponent>();
    RegisterSingleComponent<platform::PerformanceQualityAdaptor>();
}

void DescribeGlobalSingletonComponent(TypeRegistry& types) {
    types.NativeClass<GlobalSingletonComponent, framework::FrameworkComponent>("GlobalSingletonComponent");
    types.NativeClass<GlobalEditorSingletonComponent, framework::FrameworkComponent>("GlobalEditorSingletonComponent");
}

}  // namespace brannock::core
