// Which area of the world the player is in.
#pragma once

#include "base/ordered_map.h"
#include "core/utils/singleton.h"

namespace brannock::map {

class AOPBase;

class AreaManager : public core::LazySingleton<AreaManager> {
public:
    void init();
    // Reads the areas' rows again.
    void refreshActiveState();
    // A scene of no area changes nothing.
    void SetAreaDataBySceneName(const std::string& sceneName);
    // The room numbers of the current area, or else those of area 0.
    std::vector<int> currentArea() const;

    bool isSwitching() const { return mIsSwitching; }
    bool hasAreaOP() const { return bool(mAreaOP); }
    // Runs the pending operation once; it is dropped even when it fails.
    void excuteAreaOP();
    // For native callers. Nothing in the client holds an operation back yet, so `hasAreaOP` stays false.
    void SetAreaOP(const Ref<AOPBase>& operation) { mAreaOP = operation; }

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

    // `mAreaDic`: the parts of each area's row that are asked for.
    OrderedMap<int, Area> mAreaDic;
    bool mIsSwitching = false;
    Ref<AOPBase> mAreaOP;
};

void DescribeAreaManager(TypeRegistry& types);

}  // namespace brannock::map
