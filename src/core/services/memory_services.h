// Giving memory back: now and then after a scene has gone, and when the device runs low.
#pragma once

#include "core/services/global_service.h"
#include "framework/event_component.h"

namespace brannock::core {

class ResourcesCleaner : public Object, public IGlobalSingletonComponent {
public:
    void Initialize() override;
    void Update() override;

private:
    static constexpr int CLEANUP_FRAME_COUNT = 1000;

    void OnSceneUnloaded(const Ref<Object>& sender, framework::GameEventArgs& record);
    void UnloadUnusedAssets();

    // The resource manager and the event bus are read from the entry object's handles, not kept as
    // `m_resourceComponent` and `m_eventComponent`.
    bool m_isInitialized = false;
    // Unloading ends inside the call, so this stands for a finished `m_cleanupUnunsedAssetOperation`; `m_needCleanup`
    // is the frame count test that the scene handler makes.
    bool m_hasUnloaded = false;
    int m_lastTimeCleanupFrame = 0;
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
