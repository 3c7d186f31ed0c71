/*
 * Keeps a table of areas read from the configuration rows and answers which rooms belong to the
 * current one. `init` empties and refills the table; `SetAreaDataBySceneName` looks a scene up in
 * it, so it finds nothing before the first fill. A pending operation waits beside the table until
 * `excuteAreaOP` runs it.
 */
#include "map/camera/area_manager.h"

#include "base/reflection/type_registry.h"
#include "map/camera/area_operations.h"
#include "tables/house.h"

namespace brannock::map {

void AreaManager::init() {
    mIsSwitching = false;
    mAreaDic.Clear();
    refreshActiveState();
}

// Fills without clearing, so the entry of a row that has since gone stays until `init`.
void AreaManager::refreshActiveState() {
    for (const auto& row : tables::ConfArea::GetAll())
        mAreaDic.Set(row->id, {row->sceneName, row->MapRootName, row->RoomIdList});
}

void AreaManager::SetAreaDataBySceneName(const std::string& sceneName) {
    for (const auto& [id, area] : mAreaDic) {
        if (area.sceneName != sceneName) continue;
        currentAreaID = id;
        currentRootName = area.rootName;
        return;
    }
}

void AreaManager::excuteAreaOP() {
    if (!mAreaOP) return;
    // Emptied before the run, so that `hasAreaOP` is already false inside `execute`; the local
    // reference keeps the operation alive meanwhile.
    const Ref<AOPBase> operation = std::exchange(mAreaOP, nullptr);
    operation->execute();
}

// With `currentAreaID` 7 and no row 7, the rooms of area 0 are given; without a row 0 either, an
// empty list.
std::vector<int> AreaManager::currentArea() const { return mAreaDic.ValueOr(currentAreaID, mAreaDic.ValueOr(0)).rooms; }

void DescribeAreaManager(TypeRegistry& types) {
    types.Class<AreaManager>("AreaManager")
        .StaticProperty("Instance", &AreaManager::Instance)
        .Property("currentAreaID", &AreaManager::currentAreaID)
        .Property("currentRootName", &AreaManager::currentRootName)
        .Property("BigMapRoot", &AreaManager::BigMapRoot)
        .Property("EnguneHouse", &AreaManager::EnguneHouse)
        .Property("VoraHouse", &AreaManager::VoraHouse)
        .Property("BigMapRootTest", &AreaManager::BigMapRootTest)
        .Property("currentArea", [](AreaManager& self) { return MakeRef<List<int>>(self.currentArea()); })
        .Method("init", &AreaManager::init)
        .Method("refreshActiveState", &AreaManager::refreshActiveState)
        .Method("SetAreaDataBySceneName", &AreaManager::SetAreaDataBySceneName, {"sceneName"})
        .Property("isSwitching", &AreaManager::isSwitching)
        .Property("hasAreaOP", &AreaManager::hasAreaOP)
        .Method("excuteAreaOP", &AreaManager::excuteAreaOP);
}

}  // namespace brannock::map
