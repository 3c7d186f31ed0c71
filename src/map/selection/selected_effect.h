// The blink of a selected skin. All selected skins share one material and one property block.
#pragma once

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace brannock::map {

class MapObjectSeletedEffect : public engine::Behaviour {
public:
    static void Selected(engine::SceneObject& object);
    // Passes over an object that is absent or was never selected.
    static void CancelSelect(const Ref<engine::SceneObject>& object);

    // Seconds from dark to bright.
    float Speed = 0.8f;

private:
    // `selected`.
    void Blink();
    // `cancel`.
    void Stop();
    void SetFactor(float factor);
    void DropReferences() override { m_tween = nullptr; }

    // `m_spriteRenders`, each with the material that it had, which it gets back: skins differ in their materials, so
    // one `SpriteDefaultMaterial` for all would change the look of some.
    std::vector<std::pair<Ref<engine::Renderer>, Ref<engine::Material>>> m_sprites;
    // `m_skeletonMeshRenders`: the mesh renderers and the skeletons, which draw their own meshes, inactive ones too.
    std::vector<Ref<engine::Renderer>> m_meshes;
    // `m_blinkTweener`.
    Ref<engine::Tween> m_tween;
};

void DescribeSelectedEffect(TypeRegistry& types);

}  // namespace brannock::map
