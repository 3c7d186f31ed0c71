/*
 * Loads assets for native code and scripts, at once or through callbacks, and fetches textures
 * from the web. The synchronous loaders go through the client's resource component, log what is
 * missing and return null for it. Asynchronous asset loads call back on success and just log a
 * failure, while a web download calls back in both cases. The two facades at the end give scripts
 * these functions, with small adapters where the types differ.
 */
#include "core/resources/resource_extensions.h"

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "engine/animation/clip.h"
#include "engine/animation/skeleton.h"
#include "engine/render/texture.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/routine.h"
#include "engine/web/http.h"
#include "framework/framework_component.h"
#include "framework/resource_component.h"

namespace brannock::core {
namespace ResourceExtensions {

// The type may be null, which asks for the asset by path alone.
Ref<engine::EngineObject> LoadAssetSync(const std::string& path, const Type* assetType) {
    return BrannockGameClient::Resource->LoadAssetSync(path, assetType);
}

// A file that cannot be read is named once, where it is left out, and is not called missing.
Ref<engine::EngineObject> LoadOrLog(const std::string& path, const Type& assetType, std::string_view missingText) {
    // Set by the load when the file was left out as unreadable. That case has already been logged,
    // so it returns before the messages below.
    bool isLeftOut = false;
    const Ref<engine::EngineObject> asset = BrannockGameClient::Resource->LoadAssetSync(path, &assetType, &isLeftOut);
    if (isLeftOut) return nullptr;
    if (!asset) Log::Error("同步加载资源：" + path + "失败，资源不存在");
    // A missing asset thus gives two lines when the caller supplies a text of its own, and one
    // when it does not.
    if (!asset && !missingText.empty()) Log::Error("{}{}", missingText, path);
    return asset;
}

Ref<engine::SceneObject> LoadSceneObject(const std::string& path) {
    const auto original = LoadAssetSync<engine::SceneObject>(path, "找不到Template:");
    // Returns a new instance and not the loaded template; without a template the result is null.
    return original ? InstantiateUnmarked(*original) : nullptr;
}

Ref<engine::AnimationClip> LoadAnimationClip(const std::string& path) {
    return LoadAssetSync<engine::AnimationClip>(path, "找不到动画：");
}

Ref<engine::Material> LoadMaterial(const std::string& path) {
    return LoadAssetSync<engine::Material>(path, "找不到材质：");
}

Ref<engine::SkeletonData> LoadSkeletonData(const std::string& path) {
    return LoadAssetSync<engine::SkeletonData>(path, "找不到SkeletonData：");
}

// Asks whether the asset exists before loading it, so a missing one is logged with a single line
// here, where LoadSkeletonData goes through the shared loader and its messages.
Ref<engine::SkeletonData> LoadSkeletonDataAssset(const std::string& path) {
    bool isLeftOut = false;
    auto& resources = *BrannockGameClient::Resource;
    const auto data =
        resources.HasAsset(path)
            ? resources.LoadAssetSync(path, &TypeOf<engine::SkeletonData>(), &isLeftOut).As<engine::SkeletonData>()
            : nullptr;
    if (!data && !isLeftOut) Log::Error("找不到SkeletonDataAsset：{}", path);
    return data;
}

Ref<engine::Sprite> LoadSprite(const std::string& path) {
    return LoadAssetSync<engine::Sprite>(path, "找不到Sprite：");
}

void LoadAssetAsync(const std::string& path, const Type& assetType, const LoadObjectCallback& callback) {
    // Captures the callback by value, because the load may finish after the caller's reference has
    // gone.
    const auto onLoaded = [callback](const std::string&, const Ref<engine::EngineObject>& asset, float, const Value&) {
        callback.CallIfSet(asset);
    };
    // Made once and handed to every load.
    static const decltype(framework::LoadAssetCallbacks::onFailure) onFailed =
        [](const std::string& name, framework::LoadResourceStatus, const std::string& reason, const Value&) {
            // A failure ends here: the caller's callback is not called, so code that waits for it
            // gets no answer.
            Log::Error("加载资源:" + name + " error,error message:" + reason);
        };
    BrannockGameClient::Resource->LoadAsset(path, &assetType, {onLoaded, onFailed});
}

namespace {

// Owns its request: a routine that ends with its owner, while it still waits, aborts the download.
engine::Routine LoadTextureFromWebInternal(std::string url, LoadTexture2DCallback callback) {
    struct Download {
        // Runs on the normal way out as well as when the routine is destroyed while waiting.
        ~Download() { request->Abort(); }

        Ref<engine::HttpRequest> request;
        // The outer optional tells whether the request has ended, the inner one whether it brought
        // a response. An ending without a response therefore still stops the wait.
        std::optional<std::optional<engine::HttpResponse>> ending;
    } download{MakeRef<engine::HttpRequest>(engine::HttpMethod::Get, url)};
    // The handler writes into download by reference. That object lives in the routine's frame and
    // keeps its place across the waits.
    download.request->Send([&download](const auto& response) { download.ending = response; });
    while (!download.ending) co_await engine::NextFrame();

    const std::optional<engine::HttpResponse>& response = *download.ending;
    Ref<engine::Texture> texture;
    try {
        // An unsuccessful status is not decoded and leaves the texture empty.
        if (response && response->IsSuccess()) texture = engine::Texture::Decode(response->body);
    } catch (const Error&) {
        // A body that is no picture is one more outcome without a texture, named by the one line below.
    }
    if (!texture) Log::Error("Can't download texture :" + url);
    // Called with an empty texture after a failure too, so the receiver must test it.
    callback.CallIfSet(texture);
}

}  // namespace

void LoadTexture2DFromUrl(const std::string& url, const LoadTexture2DCallback& callback) {
    // The routine takes its arguments by value, since it goes on in later frames when these
    // references may no longer be valid. The client's base component runs it and is its owner.
    BrannockGameClient::Base->StartRoutine(LoadTextureFromWebInternal(url, callback));
}

void UnloadResource(const Ref<engine::EngineObject>& asset) { BrannockGameClient::Resource->UnloadAsset(asset); }

}  // namespace ResourceExtensions

Ref<engine::SceneObject> BrannockLoadAsset::InstantiateSceneObject(const Ref<engine::EngineObject>& asset) {
    const Ref<engine::SceneObject> original = asset.As<engine::SceneObject>();
    // An asset that is not a scene object gives null and nothing is instantiated.
    return original ? engine::InstantiateUnmarked(*original) : nullptr;
}

void DescribeResourceExtensions(TypeRegistry& types) {
    using namespace ResourceExtensions;
    // LoadAssetSync is registered twice, and the second argument, a type or a callback, tells the
    // two apart.
    types.Facade("ResourceExtensions")
        .Static("LoadAssetSync", [](const std::string& path, const Type* type) { return LoadAssetSync(path, type); },
                {"path", "type"})
        // With a callback it is asynchronous, whatever its name says.
        .Static("LoadAssetSync", &LoadAssetAsync<engine::EngineObject>, {"path", "callback"})
        .Static("LoadAssetAsync", &LoadAssetAsync<engine::EngineObject>, {"path", "callback"})
        .Static("LoadSceneObject", &LoadSceneObject, {"path"})
        .Static("LoadTexture2DFromUrl", &LoadTexture2DFromUrl, {"url", "callback"})
        .Static("LoadSceneObjectAsync", &LoadAssetAsync<engine::SceneObject>, {"path", "callback"})
        .Static("LoadAnimationClip", &LoadAnimationClip, {"path"})
        .Static("LoadAnimationClipAsync", &LoadAssetAsync<engine::AnimationClip>, {"path", "callback"})
        .Static("LoadMaterial", &LoadMaterial, {"path"})
        .Static("LoadMaterialAsync", &LoadAssetAsync<engine::Material>, {"path", "callback"})
        .Static("LoadSkeletonData", &LoadSkeletonData, {"path"})
        // The skeleton data reaches its callback as an engine object.
        .Static("LoadSkeletonDataAsync",
                [](const std::string& path, const LoadObjectCallback& callback) {
                    // The generic loader hands over a plain engine object, so this adapter
                    // converts it before calling the script. The callback is captured by value to
                    // last until the load ends.
                    LoadAssetAsync(path, TypeOf<engine::SkeletonData>(), [callback](const auto& asset) {
                        callback.CallIfSet(asset.template As<engine::SkeletonData>());
                    });
                },
                {"path", "callback"})
        .Static("LoadSkeletonDataAssset", &LoadSkeletonDataAssset, {"path"})
        .Static("LoadSprite", &LoadSprite, {"path"})
        .Static("LoadSpriteAsync", &LoadAssetAsync<engine::Sprite>, {"path", "callback"})
        .Static("UnloadResource", &UnloadResource, {"asset"});
    // A second, smaller facade whose load passes no type.
    types.Facade("TSResourceExtension")
        .Static("LoadAssetSync", [](const std::string& assetName) { return LoadAssetSync(assetName, nullptr); },
                {"assetName"})
        .Static("UnloadAsset", &UnloadResource, {"asset"});
}

}  // namespace brannock::core
