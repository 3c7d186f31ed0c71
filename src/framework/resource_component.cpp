/*
 * Loads assets by name, at once or through a queue, and runs the clean-up of unused ones.
 * LoadAsset sorts a request into m_pendingLoads by priority, ServeLoads takes out those of earlier
 * frames, and FinishLoad reports each result to its callbacks. A step is posted whenever the queue
 * is not empty, and the code that adds or puts back requests has to keep it so. In updatable mode
 * an updater made in Awake also supplies the resource version and the store that InitResources
 * mounts.
 */
#include "framework/resource_component.h"

#include <algorithm>
#include <iterator>

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/assets/object_reader.h"
#include "engine/frame.h"
#include "framework/updates/resource_updater.h"

namespace brannock::framework {
namespace {

constexpr std::string_view kRoot = "Assets/";

std::string UnknownAssetText(const std::string& assetName) {
    return fmt::format("Can not load asset '{0}'.", assetName);
}

// One in memory is there without asking the disk again.
bool Exists(const std::string& assetName) {
    return engine::Assets::IsLoaded(assetName) || engine::Assets::Locate(assetName);
}

// The reason goes to the failure callback, which names it where the caller wants it named; a failure that nobody
// listens for is reported here.
void Fail(const LoadAssetCallbacks& callbacks, const std::string& assetName, LoadResourceStatus status,
          const std::string& reason, const Value& userData) {
    if (!callbacks.onFailure) return Log::Error(reason);
    callbacks.onFailure(assetName, status, reason, userData);
}

void FinishLoad(const std::string& assetName, const Type* assetType, const LoadAssetCallbacks& callbacks,
                const Value& userData, float startTime) {
    // Existence is tested when the request is served, not when it is made, so an asset that
    // appears in between is found.
    if (!Exists(assetName)) {
        return Fail(callbacks, assetName, LoadResourceStatus::NotExist, UnknownAssetText(assetName), userData);
    }
    Ref<engine::EngineObject> asset;
    try {
        asset = engine::Assets::Load(assetName, assetType);
    } catch (const Error& error) {
        // Only the load is inside the try. An error thrown by the success callback therefore never
        // reaches the failure callback as a failed load; it goes to the guard in ServeLoads.
        return Fail(callbacks, assetName, LoadResourceStatus::AssetError, error.what(), userData);
    }
    // The duration counts from the request and includes the wait in the queue: asked at 10.0 and
    // loaded at 10.5 gives 0.5.
    callbacks.onSuccess.CallIfSet(assetName, asset, engine::Time::Realtime() - startTime, userData);
}

}  // namespace

void ResourceComponent::Awake() {
    FrameworkComponent::Awake();
    // In the other mode m_updater stays null, and the code below takes that as the sign that there
    // are no updates.
    if (m_mode != ResourceMode::Updatable) return;
    m_updater = MakeRef<ResourceUpdater>(engine::Application::DataFolder() / "updates", m_internalResourceVersion);
}

int ResourceComponent::InternalResourceVersion() const {
    // The store's version replaces the configured one, which is what the updater was given to
    // start from.
    return m_updater ? m_updater->Store().Version() : m_internalResourceVersion;
}

void ResourceComponent::InitResources(Action onComplete) {
    if (m_updater) m_updater->Store().Mount();
    // Posted in both modes, so the caller never sees onComplete run inside this call. The store is
    // mounted by then.
    engine::Post(std::move(onComplete));
}

// Valid only in updatable mode and after Awake, since the pointer is not tested.
ResourceUpdater& ResourceComponent::Updater() const { return *m_updater; }

bool ResourceComponent::HasAsset(const std::string& assetName) const {
    // A name outside the root gives false without a look at the disk.
    return assetName.starts_with(kRoot) && Exists(assetName);
}

Ref<engine::EngineObject> ResourceComponent::LoadAssetSync(const std::string& assetName, const Type* assetType,
                                                           bool* isLeftOut) {
    if (assetName.empty()) throw Error("同步加载资源失败，资源名为空");
    if (!assetName.starts_with(kRoot)) throw Error("同步加载资源失败，资源名需要以Assets/开始：" + assetName);
    // A missing asset throws, whereas one that exists but cannot be read is left out below.
    if (!HasAsset(assetName)) throw Error(UnknownAssetText(assetName));
    // A file that cannot be read holds no asset: it is named and left out, and the caller does without it as it does
    // without one of another kind, so that what was loading around it goes on.
    return engine::LoadOrLeaveOut(assetName, assetType, isLeftOut);
}

void ResourceComponent::LoadAsset(std::string assetName, const Type* assetType, LoadAssetCallbacks callbacks,
                                  Value userData) {
    LoadAsset(std::move(assetName), 0, assetType, std::move(callbacks), std::move(userData));
}

// The request waits for the next frame among the others, so it moves there whole. One step a frame serves them all.
void ResourceComponent::LoadAsset(std::string assetName, int priority, const Type* assetType,
                                  LoadAssetCallbacks callbacks, Value userData) {
    // A bad name is refused inside the call, so the failure callback can run before LoadAsset
    // returns. Every other outcome arrives in a later step.
    if (!assetName.starts_with(kRoot)) {
        const std::string reason =
            assetName.empty() ? "Asset name is invalid :" : "Asset name '" + assetName + "' is invalid.";
        return Fail(callbacks, assetName, LoadResourceStatus::NotExist, reason, userData);
    }
    // A queue that is not empty has its step posted already, and posting again would run
    // ServeLoads twice.
    if (m_pendingLoads.empty()) engine::Post({this, &ResourceComponent::ServeLoads});
    // The queue runs from high to low priority, and equals keep their order of asking. With 5, 3,
    // 3, 0 waiting, a new 3 goes in just before the 0.
    const auto place = std::ranges::upper_bound(m_pendingLoads, priority, std::greater{}, &LoadRequest::priority);
    m_pendingLoads.insert(place, {std::move(assetName), priority, assetType, std::move(callbacks), std::move(userData),
                                  engine::Time::Realtime(), engine::Time::FrameCount()});
}

// A callback that fails is logged, and the loads after it are still served. One asked in this frame, before this step,
// waits for the next.
void ResourceComponent::ServeLoads() {
    // The queue is emptied first, so that a callback which asks for another load adds to the
    // member and not to the list being looped over.
    std::vector<LoadRequest> loads = std::exchange(m_pendingLoads, {});
    // Splits off the requests made in this frame. In frame 8, requests of frames 7, 8, 7 become 7,
    // 7 to serve and 8 to put back. The partition is stable, so both parts stay sorted by
    // priority, as the search in LoadAsset needs.
    const auto thisFrame = std::ranges::stable_partition(
        loads, [frame = engine::Time::FrameCount()](const LoadRequest& load) { return load.frame < frame; });
    std::move(thisFrame.begin(), thisFrame.end(), std::back_inserter(m_pendingLoads));
    // What is left here has been moved from and must not be served.
    loads.erase(thisFrame.begin(), thisFrame.end());
    // Must come before the callbacks. A callback that calls LoadAsset posts a step itself if it
    // finds the queue empty, and posting after the loop would then add a second one.
    if (!m_pendingLoads.empty()) engine::Post({this, &ResourceComponent::ServeLoads});
    for (const LoadRequest& load : loads) {
        Guarded([&] { FinishLoad(load.assetName, load.assetType, load.callbacks, load.userData, load.startTime); });
    }
}

void ResourceComponent::UnloadAsset(const Ref<engine::EngineObject>& asset) {
    // This unloads nothing by itself: it asks for one clean-up of whatever is unused by then.
    // Three calls before that step post it once, and a null asset does not set the flag.
    if (asset && !std::exchange(m_isCleanUpDue, true)) engine::Post({this, &ResourceComponent::CleanUp});
}

void ResourceComponent::CleanUp() {
    // Reset first, so that an unload asked for from here on posts a new clean-up.
    m_isCleanUpDue = false;
    engine::Assets::UnloadUnused();
}

void DescribeResourceComponent(TypeRegistry& types) {
    types.CallbackParameters<decltype(LoadAssetCallbacks::onSuccess)>({"assetName", "asset", "duration", "userData"});
    types.CallbackParameters<decltype(LoadAssetCallbacks::onFailure)>(
        {"assetName", "status", "errorMessage", "userData"});
    using enum LoadResourceStatus;
    types.Enum<LoadResourceStatus>("LoadResourceStatus", {{"Success", Success},
                                                          {"NotExist", NotExist},
                                                          {"NotReady", NotReady},
                                                          {"DependencyError", DependencyError},
                                                          {"TypeError", TypeError},
                                                          {"AssetError", AssetError},
                                                          {"Abort", Abort}});
    types.NativeEnum<ResourceMode>("ResourceMode",
                                   {{"Package", ResourceMode::Package}, {"Updatable", ResourceMode::Updatable}});
    // The failure callback may be left out, in which case failures are logged.
    types.Class<LoadAssetCallbacks>("LoadAssetCallbacks")
        .Constructor<decltype(LoadAssetCallbacks::onSuccess), decltype(LoadAssetCallbacks::onFailure)>(
            {"onSuccess", "onFailure"}, {nullptr});
    // LoadAsset is described twice under one name, with and without a priority, and userData
    // defaults to null in both.
    types.Class<ResourceComponent, FrameworkComponent>("ResourceComponent")
        .Field("resourceMode", &ResourceComponent::m_mode)
        .Field("internalResourceVersion", &ResourceComponent::m_internalResourceVersion)
        .Property("InternalResourceVersion", &ResourceComponent::InternalResourceVersion)
        .Method("HasAsset", &ResourceComponent::HasAsset, {"assetName"})
        .Method("LoadAsset",
                Overload<std::string, const Type*, LoadAssetCallbacks, Value>(&ResourceComponent::LoadAsset),
                {"assetName", "assetType", "callbacks", "userData"}, {nullptr})
        .Method("LoadAsset",
                Overload<std::string, int, const Type*, LoadAssetCallbacks, Value>(&ResourceComponent::LoadAsset),
                {"assetName", "priority", "assetType", "callbacks", "userData"}, {nullptr})
        .Method("UnloadAsset", &ResourceComponent::UnloadAsset, {"asset"});
}

}  // namespace brannock::framework
