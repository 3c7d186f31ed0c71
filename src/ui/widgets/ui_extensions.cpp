/*
 * Puts assets named by a path onto engine widgets and offers these helpers, with a few others, to
 * scripts. Sprites, textures and materials go through `Load`, whose callback runs after the helper
 * has returned, so the callbacks check their target again before they touch it. Materials are also
 * kept in one cache by path, while skeleton data is loaded and played within the same call. The
 * other helpers fetch a picture from a url after sign-in, set the sorting of particles, pick the
 * object under the pointer and send the scripts an event. `DescribeUIExtensions` registers them
 * all under one facade name.
 */
#include "ui/widgets/ui_extensions.h"

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "core/resources/resource_extensions.h"
#include "core/scripting/script_events.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "framework/resource_component.h"
#include "platform/signin/facebook_sdk_tools.h"

namespace brannock::ui {
namespace TSUIExtensions {
namespace {

using engine::Image;
using engine::Material;
using engine::SceneObject;
using engine::Sprite;
using engine::SpriteRenderer;

// Keyed by asset path and filled by `SetUiMaterial` when a load ends. Nothing here takes an entry
// out, so a path keeps the first material stored for it.
Ref<Dictionary<std::string, Ref<Material>>> g_materials = MakeRef<Dictionary<std::string, Ref<Material>>>();

// The asset is null when the file holds one of another class. Without a failure handler the framework reports a
// failure itself.
template <class T>
void Load(const std::string& path, const Delegate<void(const Ref<T>&)>& onLoaded, const Action& onFailed = {}) {
    framework::LoadAssetCallbacks callbacks{
        [onLoaded](auto&, const Ref<engine::EngineObject>& asset, auto&&...) { onLoaded(asset.As<T>()); }};
    // Set only when the caller gave a handler, because setting one takes the place of the
    // framework's own report.
    if (onFailed) callbacks.onFailure = [onFailed](auto&&...) { onFailed(); };
    core::BrannockGameClient::Resource->LoadAsset(path, &TypeOf<T>(), std::move(callbacks));
}

// `set` is the widget's own setter, and both template arguments follow from it:
// `&Image::SetSprite` makes `W` an image and `T` a sprite.
template <class W, class T>
void LoadInto(const Ref<W>& widget, void (W::*set)(const Ref<T>&), const std::string& path, const Action& onFinished) {
    Load<T>(path, [=](const Ref<T>& asset) {
        // The widget can be destroyed between the request and this call, and then neither the
        // setter nor `onFinished` runs. An asset of the wrong class does get this far: the setter
        // receives null and `onFinished` still runs.
        if (!widget) return;
        ((*widget).*set)(asset);
        onFinished.CallIfSet();
    });
}

// Differs from `SetRenderSprite` in that it logs both a failed load and a renderer that has gone.
// In both cases `onFinished` stays uncalled.
void SetRendererSpriteOrLog(const Ref<SpriteRenderer>& renderer, const std::string& path, const Action& onFinished) {
    const auto onLoaded = [=](const Ref<Sprite>& sprite) {
        if (!renderer) return Log::Error("SpriteRenderer is null");
        renderer->SetSprite(sprite);
        onFinished.CallIfSet();
    };
    Load<Sprite>(path, onLoaded, [path] { Log::Error("asset:{} load failed", path); });
}

// A player's picture, which can be fetched only once they have signed in.
void SetUrlSprite(const Ref<Image>& image, const std::string& url, const Delegate<void(bool)>& callback) {
    if (!image) return;
    const auto onDownloaded = [=](const Ref<engine::Texture>& texture) {
        // Tested before the image, so a failed download reports false even when the image has
        // gone. A texture that arrives for a vanished image reports nothing.
        if (!texture) return callback.CallIfSet(false);
        if (!image) return;
        image->SetSprite(MakeRef<Sprite>(texture));
        callback.CallIfSet(true);
    };
    // The download starts only from inside the sign-in callback. If the player does not sign in,
    // nothing is fetched and `callback` is not called.
    platform::FaceBookSdkTools::Login([=](bool isLoggedIn, const auto&) {
        if (isLoggedIn) core::ResourceExtensions::LoadTexture2DFromUrl(url, onDownloaded);
    });
}

void SetParticleSystemRender(const Ref<engine::Transform>& root, int sortingOrder) {
    if (!root) return;
    for (const auto& renderer : root->GetSceneObject().GetComponentsInChildren<engine::ParticleSystemRenderer>())
        renderer->SetSortingOrder(sortingOrder);
}

Ref<SceneObject> RaycastPointScreenSceneObject(const Ref<engine::Camera>& camera, const std::string& layerName,
                                               Vector3& position) {
    // Cleared before any return, so that a null result comes with a zero position and not with
    // what the caller had in it.
    position = Vector3(0);
    if (!camera) return nullptr;
    const int layer = engine::NameToLayer(layerName);
    const Ray ray = camera->ScreenPointToRay(engine::Input::PrimaryPointer().position);
    for (const engine::RayHit& hit : engine::RaycastAll<engine::Collider2D>(ray)) {
        // A hit on another layer is passed over and does not block the ray, so an object behind it
        // can still be found. The first match in the order of `RaycastAll` wins.
        if (hit.collider->GetSceneObject().Layer() != layer) continue;
        position = {hit.point.x, hit.point.y, 0};
        return hit.collider->GetSceneObject();
    }
    return nullptr;
}

}  // namespace

void SetSprite(const Ref<Image>& image, const std::string& path, const Action& onFinished) {
    LoadInto(image, &Image::SetSprite, path, onFinished);
}

void SetRenderSprite(const Ref<SpriteRenderer>& renderer, const std::string& path, const Action& onFinished) {
    LoadInto(renderer, &SpriteRenderer::SetSprite, path, onFinished);
}

void SetRawImageTexture(const Ref<engine::RawImage>& image, const std::string& path, const Action& onFinished) {
    if (image) LoadInto(image, &engine::RawImage::SetTexture, path, onFinished);
}

void SetUiMaterial(const Ref<SceneObject>& object, const std::string& path, const Action& onFinished) {
    if (!object) return;
    // Shared by the three ways in: empty path, cached material and finished load. `onFinished`
    // runs even when the object has no image to take the material.
    const auto apply = [=](const Ref<Material>& material) {
        if (const Ref<Image> image = object->GetComponent<Image>()) image->SetMaterial(material);
        onFinished.CallIfSet();
    };
    if (path.empty()) return apply(nullptr);
    // An asset that is no material is kept as none, and is not loaded again.
    if (const Ref<Material>* cached = g_materials->Find(path)) return apply(*cached);
    Load<Material>(path, [=](const Ref<Material>& material) {
        // Two requests for one path can both be under way before either is stored. The first to
        // finish fills the cache and the second leaves that entry alone, though it applies the
        // material it was handed. The material is stored even when the object has gone, so a later
        // request finds it.
        if (!g_materials->Contains(path)) g_materials->Add(path, material);
        if (object) apply(material);
    });
}

void LoadSkeletonDataAssetThenPlay(const Ref<engine::SkeletonGraphic>& graphic, const std::string& path,
                                   const std::string& animationName, bool isLoop, const std::string& initialSkinName) {
    if (!graphic) return;
    // Only the file name without folder and extension is compared: for "spine/hero.asset" the data
    // must be named "hero" to be kept. A named skin forces the reload even then, because the skin
    // is read when the graphic initialises.
    if (!graphic->Data() || graphic->Data()->Name() != Path(path).stem() || !initialSkinName.empty()) {
        graphic->SetData(core::ResourceExtensions::LoadSkeletonDataAssset(path));
        graphic->initialSkinName = initialSkinName.empty() ? "default" : initialSkinName;
        graphic->Initialize(true);
    }
    // One that has never been active has not initialised yet, and would otherwise never play what it is asked to.
    graphic->Initialize(false);
    // Without valid data there is nothing to play, and the call ends quietly.
    if (graphic->IsValid()) graphic->SetAnimation(0, animationName, isLoop);
}

// The event's own id is its sender.
void OpenUI(const std::string& uiName) {
    constexpr int kEventId = core::HotFixBridgeEvents::OPEN_UI_EVENT;
    const auto sender = MakeRef<Boxed<int>>(kEventId);
    sender->type = &TypeOf<int>();
    core::FireScriptEvent(kEventId, uiName, sender);
}

}  // namespace TSUIExtensions

void DescribeUIExtensions(TypeRegistry& types) {
    using namespace TSUIExtensions;
    types.NativeClass<UINeverGray, engine::Behaviour>("UINeverGray").Field("IsOn", &UINeverGray::IsOn);
    // `SetSprite` is registered twice, once for an image and once for a sprite renderer, so
    // scripts use one name for both. The last braces of an entry hold the defaults of its trailing
    // parameters.
    types.Facade("TSUIExtensions")
        .StaticProperty("materials", &g_materials)
        .Static("SetSprite", &SetSprite, {"uiImageComponent", "spriteAssetPath", "finishCallBack"}, {nullptr})
        .Static("SetSprite", &SetRendererSpriteOrLog, {"spriterenderComponent", "spriteAssetPath", "finishCallBack"},
                {nullptr})
        .Static("SetRenderSprite", &SetRenderSprite, {"uiImageComponent", "spriteAssetPath", "finishCallBack"},
                {nullptr})
        .Static("SetRawImageTexture", &SetRawImageTexture, {"uiImageComponent", "spriteAssetPath", "finishCallBack"},
                {nullptr})
        .Static("SetSp", &Image::SetSprite, {"image", "sp"})
        .Static("SetUrlSprite", &SetUrlSprite, {"image", "url", "callback"}, {nullptr})
        .Static("SetUiMaterial", &SetUiMaterial, {"obj", "materialPath", "finishCallBack"}, {nullptr})
        .Static("OpenUI", &OpenUI, {"uiName"})
        .Static("SetParticleSystemRender", &SetParticleSystemRender, {"t", "layer"})
        .Static("RaycastPointScreenSceneObject", &RaycastPointScreenSceneObject,
                {"rayCastCamera", "rayCastLayer", "pos"})
        .Static("LoadSkeletonDataAssetThenPlay", &LoadSkeletonDataAssetThenPlay,
                {"uiSpineComponent", "skeletonAssetDataPath", "animationName", "isLoop", "initialSkinName"})
        // Scripts still call it, though it has nothing to do.
        .Static("SetParticleEmData", [](const Ref<engine::ParticleSystem>&) {}, {"ps"});
}

}  // namespace brannock::ui
