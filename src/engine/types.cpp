#include "engine/types.h"

#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/frame.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/component.h"
#include "engine/scene/engine_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"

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
}

}  // namespace brannock::engine
