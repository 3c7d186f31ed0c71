/*
 * Makes an object blink by driving one factor with a tween. Sprites are switched to a shared
 * selection material and get the factor from it, while meshes and skeletons keep their materials
 * and get it from a shared property block. `Stop` undoes both and also runs at the start of each
 * `Blink`.
 */
#include "map/selection/selected_effect.h"

#include "base/reflection/type_registry.h"
#include "engine/animation/skeleton.h"

namespace brannock::map {
namespace {

constexpr const char* kBlinkFactor = "_BlinkFactor";
// An even number of legs ends the blink dark again. At the default 0.8 seconds a leg it lasts 40
// seconds.
constexpr int kBlinkLegs = 50;

// `BlinkMaterialPropertyBlock`.
engine::MaterialPropertyBlock g_block;

// `m_staticSkinSelectMaterial`.
const Ref<engine::Material>& SelectionMaterial() {
    static const auto material = MakeRef<engine::Material>(engine::Shader::Find("Brannock/SelectedSkin"));
    return material;
}

}  // namespace

void MapObjectSeletedEffect::Selected(engine::SceneObject& object) {
    object.GetOrAddComponent<MapObjectSeletedEffect>()->Blink();
}

void MapObjectSeletedEffect::CancelSelect(const Ref<engine::SceneObject>& object) {
    if (const auto effect = object ? object->GetComponent<MapObjectSeletedEffect>() : nullptr) effect->Stop();
}

void MapObjectSeletedEffect::Blink() {
    // An object selected twice must get its own materials back first, or the selection material
    // would be recorded as the one to restore.
    Stop();
    SetEnabled(true);
    for (const auto& sprite : GetSceneObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
        m_sprites.emplace_back(sprite, sprite->SharedMaterial());
        sprite->SetSharedMaterial(SelectionMaterial());
    }
    m_meshes = GetSceneObject().GetComponentsInChildren<engine::Renderer>(true);
    std::erase_if(m_meshes, [](const Ref<engine::Renderer>& renderer) {
        return !renderer.As<engine::MeshRenderer>() && !renderer.As<engine::SkeletonAnimation>();
    });
    m_tween = engine::Tween::Start(Speed, {this, &MapObjectSeletedEffect::SetFactor})
                  .SetLoops(kBlinkLegs, engine::LoopType::Yoyo)
                  .SetOwner(this);
}

void MapObjectSeletedEffect::SetFactor(float factor) {
    SelectionMaterial()->SetFloat(kBlinkFactor, factor);
    g_block.SetFloat(kBlinkFactor, factor);
    for (const Ref<engine::Renderer>& mesh : m_meshes) {
        // A renderer may have been destroyed since the blink began.
        if (mesh) mesh->SetPropertyBlock(g_block);
    }
}

void MapObjectSeletedEffect::Stop() {
    // The tween goes first, so that it cannot raise the factor again after the reset.
    if (m_tween) m_tween->Kill();
    SetFactor(0);
    // The exchange empties the list, so a second `Stop` restores nothing.
    for (const auto& [sprite, material] : std::exchange(m_sprites, {})) {
        if (sprite) sprite->SetSharedMaterial(material);
    }
    SetEnabled(false);
}

void DescribeSelectedEffect(TypeRegistry& types) {
    types.NativeClass<MapObjectSeletedEffect, engine::Behaviour>("MapObjectSeletedEffect")
        .Field("Speed", &MapObjectSeletedEffect::Speed);
}

}  // namespace brannock::map
