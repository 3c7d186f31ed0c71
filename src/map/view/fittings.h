// The small things that come with a map root.
#pragma once

#include "core/events/game_events.h"
#include "engine/scene/scene_object.h"

namespace brannock::map {

// Shows the player's name in the world text of its child "Name".
class DoorPlateCtrl : public engine::Behaviour {
public:
    void Init();
    // Also stores it as the player's nickname.
    void SetDoorPlateName(const std::string& name);
    // A longer name keeps the size that the text has.
    void SetTextSize(const std::string& name);
};

class MapViewRoot;

// Counts the skins that have been destroyed since the last clean-up that was worth its while.
class MapCleaner : public Object {
public:
    static constexpr int CLEAN_THRESHOLD = 20;

    explicit MapCleaner(MapViewRoot& mapRoot);
    void DestroyMapCleaner();

private:
    void CountSkin(core::FurnitureSkinType, const Ref<engine::SceneObject>&) { ++m_count; }
    void CleanupMap();

    Ref<MapViewRoot> m_mapRoot;
    // Seconds from the loading of its scene to the last clean-up.
    float m_lastCleanTime = 0;
    int m_count = 0;
};

void DescribeFittings(TypeRegistry& types);

}  // namespace brannock::map
