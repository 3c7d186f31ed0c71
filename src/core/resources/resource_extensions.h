// Typed asset loads by path, for native code and for the scripts.
#pragma once

#include "base/reflection/convert.h"
#include "engine/scene/scene_object.h"

namespace brannock::engine {
class AnimationClip;
class Material;
class SkeletonData;
class Sprite;
class Texture;
}  // namespace brannock::engine

namespace brannock::core {

using LoadObjectCallback = Delegate<void(const Ref<engine::EngineObject>&)>;
using LoadSceneObjectCallback = Delegate<void(const Ref<engine::SceneObject>&)>;
using LoadSpriteCallback = Delegate<void(const Ref<engine::Sprite>&)>;
using LoadMaterialCallback = Delegate<void(const Ref<engine::Material>&)>;
using LoadAnimationClipCallback = Delegate<void(const Ref<engine::AnimationClip>&)>;
using LoadTexture2DCallback = Delegate<void(const Ref<engine::Texture>&)>;

// A path that is malformed or unknown is an error in the synchronous loads.
namespace ResourceExtensions {

// Null, without a line in the log, when the file holds no such asset.
Ref<engine::EngineObject> LoadAssetSync(const std::string& path, const Type* assetType);

// Null with an error line; with `missingText`, a second line of that text and the path.
Ref<engine::EngineObject> LoadOrLog(const std::string& path, const Type& assetType, std::string_view missingText);
template <class T>
Ref<T> LoadAssetSync(const std::string& path, std::string_view missingText = {}) {
    return LoadOrLog(path, TypeOf<T>(), missingText).template As<T>();
}

// A new instance of the template, without "(Clone)" in its name.
Ref<engine::SceneObject> LoadSceneObject(const std::string& path);
Ref<engine::AnimationClip> LoadAnimationClip(const std::string& path);
Ref<engine::Material> LoadMaterial(const std::string& path);
Ref<engine::SkeletonData> LoadSkeletonData(const std::string& path);
// The skeletons of screens and portraits: null, with one line for a file that is not there or holds another kind of
// asset. One that cannot be read has been named where it was left out, and is not called missing.
Ref<engine::SkeletonData> LoadSkeletonDataAssset(const std::string& path);
Ref<engine::Sprite> LoadSprite(const std::string& path);

// A failure is logged, and never calls back. An asset of another class calls back with null.
void LoadAssetAsync(const std::string& path, const Type& assetType, const LoadObjectCallback& callback);
template <class T = engine::EngineObject>
void LoadAssetAsync(const std::string& path, const std::type_identity_t<Delegate<void(const Ref<T>&)>>& callback) {
    LoadAssetAsync(path, TypeOf<T>(),
                   [callback](const Ref<engine::EngineObject>& asset) { callback.CallIfSet(asset.As<T>()); });
}

// Calls back in a later frame; with null, after an error line, when no picture came.
void LoadTexture2DFromUrl(const std::string& url, const LoadTexture2DCallback& callback);

void UnloadResource(const Ref<engine::EngineObject>& asset);

}  // namespace ResourceExtensions

// What the table extension loads templates and clips through.
class ILoadTemplateProvider {
public:
    virtual ~ILoadTemplateProvider() = default;
    virtual Ref<engine::AnimationClip> LoadAsset2AnimationClip(const std::string& path) = 0;
};

class BrannockLoadAsset : public ILoadTemplateProvider {
public:
    Ref<engine::AnimationClip> LoadAsset2AnimationClip(const std::string& path) override {
        return ResourceExtensions::LoadAnimationClip(path);
    }
    // A new instance of a loaded template, named as `LoadSceneObject` names it; null for anything else.
    Ref<engine::SceneObject> InstantiateSceneObject(const Ref<engine::EngineObject>& asset);
};

void DescribeResourceExtensions(TypeRegistry& types);

}  // namespace brannock::core
