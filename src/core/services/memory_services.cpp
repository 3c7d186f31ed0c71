/*
 * Frees unused assets and collects script garbage, by two separate listeners. The cleaner works in
 * two steps: an event handler unloads the assets and sets a flag, and the next Update sees the
 * flag and collects the scripts' garbage. After an unloaded scene it does so only if enough frames
 * have passed since the last clean-up, but a low-memory notice skips that wait. The other listener
 * answers low memory alone, and passes the warning on to callbacks that were added to it.
 */
#include "core/services/memory_services.h"

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "core/scripting/hot_fix_component.h"
#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/frame.h"
#include "framework/scene_component.h"

namespace brannock::core {

void ResourcesCleaner::Initialize() {
    m_resourceComponent = BrannockGameClient::Resource;
    m_eventComponent = BrannockGameClient::Event;
    // The components may not exist yet. Nothing is subscribed then, and Update calls this again
    // each frame until both are there.
    if (!m_resourceComponent || !m_eventComponent) return;
    m_eventComponent->Subscribe(framework::LoadSceneSuccessEventArgs::EventId(),
                                {this, &ResourcesCleaner::OnSceneEvent});
    m_eventComponent->Subscribe(framework::UnloadSceneSuccessEventArgs::EventId(),
                                {this, &ResourcesCleaner::OnSceneEvent});
    engine::Application::LowMemory().Add({this, &ResourcesCleaner::OnLowMemory});
    m_isInitialized = true;
}

void ResourcesCleaner::Update() {
    if (!m_isInitialized) return Initialize();
    // True from 1000 frames after the last clean-up: with one at frame 500, frame 1499 gives 999
    // and is too early, frame 1500 gives 1000. This only allows a clean-up; a scene's unloading
    // still has to trigger it.
    if (!m_needCleanup && engine::Time::FrameCount() - m_lastTimeCleanupFrame > CLEANUP_FRAME_COUNT - 1) {
        m_needCleanup = true;
    }
    // Taking the flag resets it, so several unloads before this point lead to one collection.
    if (!std::exchange(m_cleanupUnunsedAssetOperation, false)) return;

    if (BrannockGameClient::HotFix) BrannockGameClient::HotFix->CollectGarbage();
    m_needCleanup = false;
    // The wait is counted from here, also after a clean-up that low memory caused.
    m_lastTimeCleanupFrame = engine::Time::FrameCount();
    Log::Info("GCCollect On:{}", m_lastTimeCleanupFrame);
}

void ResourcesCleaner::Destroy() {
    // Null if Initialize never found the event component.
    if (m_eventComponent) {
        m_eventComponent->Unsubscribe(framework::LoadSceneSuccessEventArgs::EventId(),
                                      {this, &ResourcesCleaner::OnSceneEvent});
        m_eventComponent->Unsubscribe(framework::UnloadSceneSuccessEventArgs::EventId(),
                                      {this, &ResourcesCleaner::OnSceneEvent});
    }
    engine::Application::LowMemory().Remove({this, &ResourcesCleaner::OnLowMemory});
    m_resourceComponent = nullptr;
    m_eventComponent = nullptr;
}

// Only an unload starts a clean-up; loads are heard and ignored.
void ResourcesCleaner::OnSceneEvent(const Ref<Object>&, framework::GameEventArgs& record) {
    if (m_needCleanup && dynamic_cast<framework::UnloadSceneSuccessEventArgs*>(&record)) UnloadUnusedAssets();
}

void ResourcesCleaner::OnLowMemory() {
    m_needCleanup = true;
    UnloadUnusedAssets();
}

void ResourcesCleaner::UnloadUnusedAssets() {
    engine::Assets::UnloadUnused();
    m_cleanupUnunsedAssetOperation = true;
}

void MemoryComponent::Start() {
    FrameworkComponent::Start();
    engine::Application::LowMemory().Add({this, &MemoryComponent::OnLowMemory});
}

void MemoryComponent::DropReferences() {
    engine::Application::LowMemory().Remove({this, &MemoryComponent::OnLowMemory});
    memoryWarningCallBack.Clear();
}

void MemoryComponent::OnLowMemory() {
    // Log searches in the field match this text, garbled as it is.
    Log::Info("�ڴ澯��---------");
    // Assets go first, so what the callbacks release is not covered by this unload.
    engine::Assets::UnloadUnused();
    memoryWarningCallBack();
}

void DescribeMemoryServices(TypeRegistry& types) {
    types.NativeClass<MemoryComponent, framework::FrameworkComponent>("MemoryComponent");
}

}  // namespace brannock::core
