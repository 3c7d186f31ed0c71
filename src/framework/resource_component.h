// The resource manager: assets by their "Assets/" paths, at once or in a later frame.
#pragma once

#include "base/reflection/value.h"
#include "framework/framework_component.h"

namespace brannock::framework {

class ResourceUpdater;

// The built-in resources alone, or with the updates downloaded over them.
enum class ResourceMode { Package, Updatable };

// Scripts see these numbers.
enum class LoadResourceStatus { Success, NotExist, NotReady, DependencyError, TypeError, AssetError, Abort };

// Exactly one of the two is called; either may be empty, and a failure without its callback is logged.
struct LoadAssetCallbacks {
    // Takes the asset's name, the asset, the seconds that the load took and the user data. The asset is null when the
    // file holds none of the class that was asked for.
    Delegate<void(const std::string&, const Ref<engine::EngineObject>&, float, const Value&)> onSuccess;
    // Takes the asset's name, the status, the reason and the user data.
    Delegate<void(const std::string&, LoadResourceStatus, const std::string&, const Value&)> onFailure;
};

class ResourceComponent : public FrameworkComponent {
public:
    bool HasAsset(const std::string& assetName) const;

    // Null when the file holds no asset of that class, or when it cannot be read (a line then names it, and
    // `isLeftOut` is set); an error for a bad or unknown path.
    Ref<engine::EngineObject> LoadAssetSync(const std::string& assetName, const Type* assetType = nullptr,
                                            bool* isLeftOut = nullptr);
    // Calls back among the next frame's arrivals, the highest priority first and in the order of asking among equals;
    // a load asked in that frame, before or while they are served, waits for the frame after. For a malformed path, at
    // once. On the main thread.
    void LoadAsset(std::string assetName, int priority, const Type* assetType, LoadAssetCallbacks callbacks,
                   Value userData = {});
    // With the default priority, 0.
    void LoadAsset(std::string assetName, const Type* assetType, LoadAssetCallbacks callbacks, Value userData = {});
    // An asset lives for as long as it is referred to; one that was handed back goes at the next clean-up.
    void UnloadAsset(const Ref<engine::EngineObject>& asset);

    ResourceMode Mode() const { return m_mode; }
    // Of the installed update, or else of the built-in resources.
    int InternalResourceVersion() const;
    // Takes into use what is on the device, and calls back among the next frame's arrivals.
    void InitResources(Action onComplete);
    // A null-reference error in package mode.
    ResourceUpdater& Updater() const;

private:
    friend void DescribeResourceComponent(TypeRegistry& types);

    struct LoadRequest {
        std::string assetName;
        int priority = 0;
        const Type* assetType = nullptr;
        LoadAssetCallbacks callbacks;
        Value userData;
        float startTime = 0;
        int frame = 0;
    };

    void Awake() override;
    void CleanUp();
    void ServeLoads();

    ResourceMode m_mode = ResourceMode::Package;
    Ref<ResourceUpdater> m_updater;
    int m_internalResourceVersion = 0;
    bool m_isCleanUpDue = false;
    // Waiting for the next frame, the highest priority first.
    std::vector<LoadRequest> m_pendingLoads;
};

void DescribeResourceComponent(TypeRegistry& types);

}  // namespace brannock::framework
