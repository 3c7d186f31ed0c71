/*
 * Maps sorting layer names to positions in one list, which is read on first use and then kept.
 */
#include "engine/render/sorting.h"

#include "base/json_record.h"
#include "engine/assets/assets.h"

namespace brannock::engine {
namespace {

constexpr const char* kDefaultLayer = "Default";

const std::vector<std::string>& LayerNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all{"UI"};
        Assets::ReadSettings("SortingLayers",
                             [&](const Json& listed) { all = FromJson<std::vector<std::string>>(listed); });
        // Guarantees the fallback used below: a list of Back, Front becomes Default, Back, Front,
        // while a Default already listed keeps its place.
        if (!Contains(all, kDefaultLayer)) all.insert(all.begin(), kDefaultLayer);
        return all;
    }();
    return names;
}

}  // namespace

const std::string& Sorted::SortingLayerName() const { return LayerNames()[m_key.layer]; }

void Sorted::SetSortingLayerName(const std::string& name) {
    const int index = IndexOf(LayerNames(), name);
    // An unknown name selects the default layer.
    m_key.layer = index >= 0 ? index : IndexOf(LayerNames(), kDefaultLayer);
}

}  // namespace brannock::engine
