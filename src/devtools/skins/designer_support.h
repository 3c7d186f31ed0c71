// What the designers' skin tools share. They run in a map scene with the house loaded.
#pragma once

#include <map>

#include "base/geometry.h"
#include "base/json.h"
#include "base/number.h"
#include "engine/scene/scene.h"

namespace brannock::engine {
class InputField;
class TextGraphic;
}  // namespace brannock::engine

namespace brannock::map {
class MapCamera;
}

namespace brannock::devtools {

// The rows of "<name>.json", at the top of the resources.
std::vector<Json> ReadDesignerTable(const std::string& name);
// Replaces "test.txt" on the user's desktop.
void WriteDesktopFile(std::string_view text);
// Fixed-point, with two decimals.
std::string TwoDecimals(float number);
// At once: the target's local position, and the size as w.
void SetCamera2Target(map::MapCamera& camera, Vector4 view);
// The same from a list of numbers; an index-out-of-range error, after the move, for fewer than four.
void SetCamera2Target(map::MapCamera& camera, const std::vector<float>& view);
engine::TextGraphic& PlaceholderOf(const engine::InputField& input);

// The active ones.
template <class T>
std::vector<Ref<T>> FindAllInScenes() {
    std::vector<Ref<T>> found;
    for (const Ref<engine::SceneObject>& root : engine::Scenes::AllRoots()) {
        if (root->IsActiveSelf()) std::ranges::copy(root->GetComponentsInChildren<T>(), std::back_inserter(found));
    }
    return found;
}

}  // namespace brannock::devtools
