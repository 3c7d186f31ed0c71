#include "map/camera/area_manager.h"

#include "base/reflection/type_registry.h"
#include "tables/house.h"

namespace brannock::map {

void AreaManager::init() {
    m_areas.Clear();
    refreshActiveState();
}

void AreaManager::refreshActiveState() {
    for (const auto& row : tables::ConfArea::GetAll())
        m_areas.Set(row->id, {row->sceneName, row->MapRootName, row->RoomIdList});
}

void AreaManager::SetAreaDataBySceneName(const std::string& sceneName) {
    for (const auto& [id, area] : m_areas) {
        if (area.sceneName != sceneName) continue;
        currentAreaID = id;
        currentRootName = area.rootName;
        return;
    }
}

std::vector<int> AreaManager::currentArea() const { return m_areas.ValueOr(currentAreaID, m_areas.ValueOr(0)).rooms; }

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
        .Method("SetAreaDataBySceneName", &AreaManager::SetAreaDataBySceneName)
        // The scripts switch areas themselves, so no switch or operation is ever pending here.
        .Property("isSwitching", [](AreaManager&) { return false; })
        .Property("hasAreaOP", [](AreaManager&) { return false; })
        .Method("excuteAreaOP", [](AreaManager&) {});
}

}  // namespace brannock::map
