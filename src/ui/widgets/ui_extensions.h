// UI helpers that work on engine objects, where the facade works on component ids.
#pragma once

#include "base/delegate.h"
#include "engine/scene/scene_object.h"

namespace brannock::engine {
class Image;
class RawImage;
class SkeletonGraphic;
class SpriteRenderer;
}  // namespace brannock::engine

namespace brannock::ui {

// Keeps the graphics at and below its object out of `FadeUIWidgetGraphic`. The nearest one decides.
class UINeverGray : public engine::Behaviour {
public:
    bool IsOn = true;
};

namespace TSUIExtensions {

// These load in a later frame. When the load fails or the widget has gone by then, nothing is called back.
void SetSprite(const Ref<engine::Image>& image, const std::string& path, const Action& onFinished = {});
void SetRenderSprite(const Ref<engine::SpriteRenderer>& renderer, const std::string& path,
                     const Action& onFinished = {});
void SetRawImageTexture(const Ref<engine::RawImage>& image, const std::string& path, const Action& onFinished = {});
// For the object's image. At once for a path that was loaded before, and for the empty one, which clears the material.
void SetUiMaterial(const Ref<engine::SceneObject>& object, const std::string& path, const Action& onFinished = {});

// Loads the data unless the graphic has it and no skin is named.
void LoadSkeletonDataAssetThenPlay(const Ref<engine::SkeletonGraphic>& graphic, const std::string& path,
                                   const std::string& animationName, bool isLoop, const std::string& initialSkinName);

// Asks the scripts to open the form.
void OpenUI(const std::string& uiName);

}  // namespace TSUIExtensions

void DescribeUIExtensions(TypeRegistry& types);
void DescribeUIExtensionTweens(TypeRegistry& types);

}  // namespace brannock::ui
