// What the parts of a map have in common, and what the root of an area's scene has.
#pragma once

#include "engine/scene/scene_object.h"

namespace brannock::map {

class LocalNavMeshBuilder;
class MapCamera;
class MapViewConfig;

// The base of map roots, rooms, furniture slots and characters.
class MapView : public engine::Behaviour {};

// The root of a house or of the big map.
class AreaRoot : public MapView {
public:
    void ReSetCamera(const Ref<MapCamera>& camera) { mapCamera = camera; }
    // Nothing without a builder.
    void UpdateNavMesh(bool asyncUpdate);

    // The one beside it.
    Ref<MapViewConfig> config;
    // Given by the scene manager.
    Ref<MapCamera> mapCamera;
    Ref<LocalNavMeshBuilder> navMeshBuilder;

protected:
    void Awake() override;
};

void DescribeMapView(TypeRegistry& types);

}  // namespace brannock::map
