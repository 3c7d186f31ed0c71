/*
 * Puts the baked light maps of a placed template into the scene's shared list and points each mesh
 * renderer at its entry. Awake pairs renderers with the asset's entries by index, and FindOrAdd
 * supplies the place in the list. g_uses holds one copy of an entry for each loader using it, so
 * OnDestroy can tell when the last user has gone.
 */
#include "map/view/light_maps.h"

#include "base/reflection/type_registry.h"
#include "engine/render/renderer.h"

namespace brannock::map {
namespace {

using engine::LightMap;

// `lightmapDataRefenceCount`: each entry, once for every loader that uses it.
std::vector<LightMap> g_uses;

int FindOrAdd(const LightMap& entry) {
    std::vector<LightMap>& entries = engine::LightMaps();
    if (!Contains(entries, entry)) {
        if (!Contains(entries, LightMap())) entries.emplace_back();
        // A default LightMap marks a free place. Filling it, rather than erasing and appending,
        // keeps the indices that renderers already hold: in [A, free, B], C goes to 1 and B stays
        // at 2.
        entries[IndexOf(entries, LightMap())] = entry;
    }
    return IndexOf(entries, entry);
}

}  // namespace

void LightMapDataLoader::Clear() { g_uses.clear(); }

void LightMapDataLoader::Awake() {
    if (!asset) return;
    const auto renderers = GetSceneObject().GetComponentsInChildren<engine::MeshRenderer>();
    if (renderers.size() != asset->LightMapDatas.size()) return;
    for (size_t i = 0; i < renderers.size(); ++i) {
        const auto& [scaleOffset, entry] = asset->LightMapDatas[i];
        renderers[i]->SetLightMap(FindOrAdd(entry), scaleOffset);
        // One loader counts once per entry, however many of its renderers share it, because
        // OnDestroy gives back one use per entry.
        if (Contains(m_used, entry)) continue;
        m_used.push_back(entry);
        g_uses.push_back(entry);
    }
}

void LightMapDataLoader::OnDestroy() {
    for (const LightMap& entry : std::exchange(m_used, {})) {
        if (RemoveFirst(g_uses, entry) && !Contains(g_uses, entry))
            std::ranges::replace(engine::LightMaps(), entry, LightMap());
    }
}

void DescribeLightMaps(TypeRegistry& types) {
    types.NativeClass<LightMap>("CustomLightmapData")
        .Field("LightmapColor", &LightMap::color)
        .Field("LightmapDir", &LightMap::direction)
        .Field("ShadowMask", &LightMap::shadowMask);
    types.NativeClass<MeshLightmapData>("MeshLightmapData")
        .Field("LightmapScaleOffset", &MeshLightmapData::LightmapScaleOffset)
        .Field("LightmapData", &MeshLightmapData::LightmapData);
    types.NativeClass<CustomLightMapDataMap, engine::Asset>("CustomLightMapDataMap")
        .Field("LightMapDatas", &CustomLightMapDataMap::LightMapDatas);
    types.NativeClass<LightMapDataLoader, engine::Behaviour>("LightMapDataLoader")
        .Field("asset", &LightMapDataLoader::asset);
}

}  // namespace brannock::map
