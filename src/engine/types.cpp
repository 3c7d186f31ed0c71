#include "engine/types.h"

#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/frame.h"
#include "engine/input/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/engine_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace brannock::engine {

void DescribeEngine(TypeRegistry& types) {
    DescribeApplication(types);
    DescribeTime(types);
    DescribePrefs(types);
    DescribeEngineObject(types);
    DescribeComponents(types);
    DescribeTransforms(types);
    DescribeSceneObject(types);
    DescribeScene(types);
    DescribeAssets(types);
    DescribeEase(types);
    DescribeTextures(types);
    DescribeMaterials(types);
    DescribeDrawables(types);
    DescribeMeshes(types);
    DescribeRenderers(types);
    DescribeCamera(types);
    DescribeColliders(types);
    DescribeCanvas(types);
    DescribeGraphics(types);
    DescribeLayout(types);
}

}  // namespace brannock::engine
