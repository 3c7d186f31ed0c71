// Lets a template bring its baked light maps into whichever scene it is placed in.
#pragma once

#include "engine/render/material.h"

namespace brannock::map {

struct MeshLightmapData {
    Vector4 LightmapScaleOffset{1, 1, 0, 0};
    engine::LightMap LightmapData;
};

class CustomLightMapDataMap : public engine::Asset {
public:
    // One for each active mesh renderer of the template, in hierarchy order.
    std::vector<MeshLightmapData> LightMapDatas;
};

// Loaders share equal entries of the scene's list. The last to go clears the entry, whose place is then used again.
class LightMapDataLoader : public engine::Behaviour {
public:
    // Forgets who uses which entry.
    static void Clear();

    Ref<CustomLightMapDataMap> asset;

private:
    void Awake() override;
    void OnDestroy() override;

    // `lightmapDatas`.
    std::vector<engine::LightMap> m_used;
};

void DescribeLightMaps(TypeRegistry& types);

}  // namespace brannock::map
