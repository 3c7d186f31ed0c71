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
// Never "-0.00".
std::string TwoDecimals(float number);
// At once: the target's local position, and the size as w.
void SetCamera2Target(map::MapCamera& camera, Vector4 view);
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

// Entries in the order of their ids, one of which is being looked at.
template <class T>
class Browser {
public:
    // An index-out-of-range error while there is none.
    std::pair<const int, T>& Current() { return *std::next(entries.begin(), CheckIndex(m_index, entries.size())); }
    // Wraps at both ends.
    void Step(int by) {
        if (const int count = static_cast<int>(entries.size())) m_index = (m_index + count + by) % count;
    }
    // An id that is not listed changes nothing. A format error for a text that is no id.
    void GoTo(std::string_view id) {
        const auto found = entries.find(Parse<int>(id));
        if (found != entries.end()) m_index = static_cast<int>(std::distance(entries.begin(), found));
    }

    std::map<int, T> entries;

private:
    int m_index = 0;
};

}  // namespace brannock::devtools
