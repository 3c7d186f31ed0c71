/*
 * Gives the root of an area its config when it wakes, passes navigation mesh updates on to the
 * builder, and describes both types to the type registry.
 */
#include "map/view/map_view.h"

#include "base/reflection/type_registry.h"
#include "map/camera/map_camera.h"
#include "map/characters/nav_mesh_builder.h"

namespace brannock::map {

// A class that overrides Awake has to call this one, as MapViewRoot does, or config stays unset.
void AreaRoot::Awake() { config = GetComponent<MapViewConfig>(); }

void AreaRoot::UpdateNavMesh(bool asyncUpdate) {
    if (navMeshBuilder) navMeshBuilder->UpdateNavMesh(asyncUpdate);
}

void DescribeMapView(TypeRegistry& types) {
    types.Class<MapView, engine::Behaviour>("MapView");
    types.NativeClass<AreaRoot, MapView>("AreaRoot")
        .Property("config", &AreaRoot::config)
        .Property("mapCamera", &AreaRoot::mapCamera)
        .Stored()
        .Property("navMeshBuilder", &AreaRoot::navMeshBuilder)
        .Stored()
        .Method("ReSetCamera", &AreaRoot::ReSetCamera, {"camera"})
        .Method("UpdateNavMesh", &AreaRoot::UpdateNavMesh, {"asyncUpdate"});
}

}  // namespace brannock::map
