// Small helpers for the scripts: number texts, chance, curved paths and scene objects. See also time_utils.h.
#pragma once

#include "core/utils/scene_object_util.h"
#include "engine/scene/scene_object.h"

namespace brannock::engine {
class Graphic;
}

namespace brannock::core {
namespace Utils {

// "1,234", "$1,234.50" and "1.2K", whatever the device's language.
std::string FormatNumber(int64_t number);
std::string FormatNumber(float number);
std::string FormatMoney(float amount);
std::string FormatSize(float bytes);

std::string RemoveEmoji(std::string_view text, std::string_view pattern);
// Without control and format characters, and without those beyond the basic plane.
std::string Validate(std::string_view text);
// Only the characters from U+0030 to U+1F5F.
std::string ValidateEx(std::string_view text);

// An index, in proportion to its weight; 0 when there is no weight at all.
int RandomByWeight(const std::vector<int>& weights);
// The numbers from `first` to `last`, shuffled.
std::vector<int> GetRandomList(int first, int last);

// Whether the screen is treated as having a notch.
bool IsChinScreen();

// The control point of a curved flight: the midpoint, moved sideways in the x-y plane.
Vector3 GetMiddlePoint(Vector3 begin, Vector3 end, float delta);
// A point on the way, moved by `offset` along the way's direction turned clockwise.
Vector3 GetMiddlePointByDir(Vector3 start, Vector3 end, float ratio, float offset, float degrees);
// Snaps the local yaw to a quarter turn.
void AmendBuildingRotation(engine::Transform& transform);

void ClearChilds(engine::Transform& parent);
Ref<engine::SceneObject> CloneSceneObject(engine::SceneObject& source, const Ref<engine::Transform>& parent);
// Copies the component's whole object, beside the original.
Ref<engine::Component> CloneComponent(engine::Component& source);

template <class T>
void DestroyComponent(engine::SceneObject& object) {
    Destroy(object.GetComponent<T>());
}

bool IsIphoneX();

}  // namespace Utils

namespace PluginExtension {

using SceneObjectUtil::SetColorAlpha;
using SceneObjectUtil::SetLocalY;

}  // namespace PluginExtension

void DescribeUtils(TypeRegistry& types);

}  // namespace brannock::core
