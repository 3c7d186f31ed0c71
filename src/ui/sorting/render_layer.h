// Records the renderers below it with their sorting orders, to move them together to another base order later.
#pragma once

#include "base/collections.h"
#include "engine/animation/particles.h"
#include "engine/ui/text.h"

namespace brannock::ui {

class BrannockRenderLayerComponent : public engine::Behaviour {
public:
    // A sprite renderer with an order, which belongs to the class; nothing uses it.
    struct RenderLayerInfo {
        // Its one operation, which does nothing.
        void Apply() const {}

        Ref<engine::SpriteRenderer> renderer;
        int order = 0;
    };

    // Each raises the orders of its kind by `baseOrder`, inactive objects included, and records the raised ones.
    void SaveRenderers(int baseOrder);
    void SaveSpriteRenderer(int baseOrder);
    void SaveParticleRenderer(int baseOrder);
    void SaveTrailRenderer(int baseOrder);
    void SaveTextRenderer(int baseOrder);
    void SaveSpriteMaskFontRenderer(int baseOrder);

    // Each gives the recorded objects of its kind `order` plus their recorded order.
    void SetSpriteRenderQueue(int order);
    void SetRendersQueue(int order);
    void SetParticleSystemRendererQueue(int order);
    void SetTrailRendererQueue(int order);
    void SetMeshTextRendererQueue(int order);
    void SetSpriteMaskFontRenderQueue(int order);
    // All six, in that order.
    void SetRenderQueue(int order);

    void SetSpriteRenderColor(Color color);
    // The first sprite renderer shows the sprite of the id's hundreds.
    void SetSprite(int id) { At(*SpriteRenderers, 0)->SetSprite(At(sprites, id / 100)); }

    // Scripts and templates fill these, too. Each list of objects has a list of orders beside it.
    template <class T>
    using Objects = List<Ref<T>>;
    Ref<Objects<engine::SpriteRenderer>> SpriteRenderers = MakeRef<Objects<engine::SpriteRenderer>>();
    Ref<List<int>> spOriLayers = MakeRef<List<int>>();
    Ref<Objects<engine::Renderer>> Renderers = MakeRef<Objects<engine::Renderer>>();
    Ref<List<int>> renOriLayers = MakeRef<List<int>>();
    Ref<Objects<engine::ParticleSystemRenderer>> ParticleSystemRenderers =
        MakeRef<Objects<engine::ParticleSystemRenderer>>();
    Ref<List<int>> psrOriLayers = MakeRef<List<int>>();
    Ref<Objects<engine::TrailRenderer>> TrailRenderers = MakeRef<Objects<engine::TrailRenderer>>();
    Ref<List<int>> TrailOriLayers = MakeRef<List<int>>();
    Ref<Objects<engine::WorldText>> TextRenderers = MakeRef<Objects<engine::WorldText>>();
    Ref<List<int>> TxtOriLayers = MakeRef<List<int>>();
    Ref<Objects<engine::SpriteMask>> SpriteMaskRenderers = MakeRef<Objects<engine::SpriteMask>>();
    Ref<List<int>> SpriteMaskFontLayer = MakeRef<List<int>>();
    // Only the scripts use it.
    Ref<List<int>> SpriteMaskBackLayer = MakeRef<List<int>>();
    std::vector<Ref<engine::Sprite>> sprites;
};

void DescribeRenderLayer(TypeRegistry& types);

}  // namespace brannock::ui
