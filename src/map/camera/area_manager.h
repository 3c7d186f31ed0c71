// Which area of the world the player is in.
#pragma once

#include "base/ordered_map.h"
#include "core/utils/singleton.h"

namespace brannock::map {

class AreaManager : public core::LazySingleton<AreaManager> {
public:
    void init();
    // Reads the areas' rows again.
    void refreshActiveState();
    // A scene of no area changes nothing.
    void SetAreaDataBySceneName(const std::string& sceneName);
    // The room numbers of the current area, or else those of area 0.
    std::vector<int> currentArea() const;

    int currentAreaID = 0;
    std::string currentRootName = "MapRoot";
    // The names of special roots, for the scripts.
    std::string BigMapRoot = "BigMapRoot", EnguneHouse = "EnguneHouse", VoraHouse = "VoraHouse",
                BigMapRootTest = "BigMapRootTest";

private:
    struct Area {
        std::string sceneName, rootName;
        std::vector<int> rooms;
    };

    OrderedMap<int, Area> m_areas;
};

void DescribeAreaManager(TypeRegistry& types);

}  // namespace brannock::map
