// Giving memory back: now and then after a scene has gone, and when the device runs low.
#pragma once

#include "core/services/global_service.h"
#include "framework/event_component.h"
#include "framework/resource_component.h"

namespace brannock::core {

class ResourcesCleaner : public Object, public IGlobalSingletonComponent {
public:
    void Initialize() override;
    void Update() override;
    // Stops listening, which the listeners' hold on this object would otherwise outlive.
    void Destroy() override;

private:
    static constexpr int CLEANUP_FRAME_COUNT = 1000;

    void OnSceneEvent(const Ref<Object>& sender, framework::GameEventArgs& record);
    void OnLowMemory();
    void UnloadUnusedAssets();

    bool m_isInitialized = false;
    Ref<framework::ResourceComponent> m_resourceComponent;
    Ref<framework::EventComponent> m_eventComponent;
    int m_lastTimeCleanupFrame = 0;
    bool m_needCleanup = false;
    // Unloading ends inside the call, so an operation held has always finished.
    bool m_cleanupUnunsedAssetOperation = false;
};

class MemoryComponent : public framework::FrameworkComponent {
public:
    void SetOnMemoryWarningCallBack(Action callback) { memoryWarningCallBack.Add(std::move(callback)); }
    void RemoveMemroyWarningCallback(const Action& callback) { memoryWarningCallBack.Remove(callback); }

private:
    void Start() override;
    void DropReferences() override;
    void OnLowMemory();

    Event<void()> memoryWarningCallBack;
};

void DescribeMemoryServices(TypeRegistry& types);

}  // namespace brannock::core
