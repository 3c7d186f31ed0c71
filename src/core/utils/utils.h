// Small helpers for the scripts: number texts, chance, curved paths and scene objects. See also time_utils.h.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "core/utils/scene_object_util.h"
#include "engine/scene/scene_object.h"

namespace brannock::engine {
class Graphic;
}

namespace brannock::core {
namespace Utils {

template <class T>
std::string ElementText(const T& element) {
    if constexpr (requires { element.has_value(); }) {
        return element ? ElementText(*element) : std::string();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(element));
    } else {
        return ToText(element);
    }
}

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

// The object's component of that kind, added when it has none.
template <class T>
Ref<T> GetComponent(engine::SceneObject& object) {
    return object.GetOrAddComponent<T>();
}
// The component of the class named `typeName` when that is a `T`, or else a new `T`.
template <class T>
Ref<T> GetComponent(engine::SceneObject& object, std::string_view typeName) {
    const Type* type = TypeRegistry::Instance().Find(typeName);
    if (Ref<T> found = type ? object.GetComponent(*type).template As<T>() : nullptr) return found;
    return object.AddComponent<T>();
}

// Nothing is stored, so there is nothing to read back.
template <class T>
std::optional<T> DeserializeObjectFromPrefs(const std::string&) {
    return std::nullopt;
}

// A missing array is an empty one here.
template <class T>
std::vector<T> ArrayAdd(std::span<const T> array, T item) {
    std::vector<T> added(array.begin(), array.end());
    added.push_back(std::move(item));
    return added;
}
// The element type's default when none meets the condition.
template <class T>
T ArrayFind(std::span<const T> array, const std::function<bool(const T&)>& condition) {
    const auto found = std::ranges::find_if(array, condition);
    return found == array.end() ? T() : *found;
}
template <class T>
int ArrayFindIndex(std::span<const T> array, const std::function<bool(const T&)>& condition) {
    const auto found = std::ranges::find_if(array, condition);
    return found == array.end() ? -1 : static_cast<int>(found - array.begin());
}
// Joined with ","; a missing element is an empty text.
template <class T>
std::string ArrayToString(std::span<const T> array) {
    std::string text;
    for (const T& element : array) {
        if (&element != array.data()) text += ',';
        text += ElementText(element);
    }
    return text;
}

bool IsIphoneX();

}  // namespace Utils

namespace PluginExtension {

using SceneObjectUtil::SetColorAlpha;
using SceneObjectUtil::SetLocalY;

}  // namespace PluginExtension

void DescribeUtils(TypeRegistry& types);

}  // namespace brannock::core
