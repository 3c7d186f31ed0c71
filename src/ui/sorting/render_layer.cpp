/*
 * Shifts groups of renderers to a new base sorting order while keeping the differences within each
 * group. A save collects one kind of object from the subtree, raises the orders and records the
 * results; a later rebase adds a new base to those recorded values. The two steps share a pair of
 * lists for each kind, matched by index alone, so a save or a script has to fill them before a
 * rebase has an effect. Two templates do the work for all kinds, and the public methods only
 * choose the lists.
 */
#include "ui/sorting/render_layer.h"

#include "base/reflection/type_registry.h"

namespace brannock::ui {
namespace {

using Layer = BrannockRenderLayerComponent;

// Among the masks, the front order stands for the order.
int OrderOf(engine::Renderer& renderer) { return renderer.SortingOrder(); }
// These overloads let the templates below treat a mask, which keeps its order in a field, like a
// renderer, whose order goes through accessors.
int OrderOf(engine::SpriteMask& mask) { return mask.frontSortingOrder; }
void SetOrder(engine::Renderer& renderer, int order) { renderer.SetSortingOrder(order); }
void SetOrder(engine::SpriteMask& mask, int order) { mask.frontSortingOrder = order; }

// Starts from the orders that the objects have now, so a second save raises them on top of the
// first. An object at 2 saved with a base of 10 is set to 12 and recorded as 12; another save with
// 10 makes both 22.
template <class T>
void Save(Layer& layer, std::vector<Ref<T>>& objects, std::vector<int>& orders, int baseOrder) {
    objects = layer.GetSceneObject().GetComponentsInChildren<T>(true);
    // The list of objects was replaced, so the old orders must go too, or the indices of the two
    // lists would no longer match.
    orders.clear();
    for (const Ref<T>& object : objects)
        SetOrder(*object, orders.emplace_back(WrappingAdd(OrderOf(*object), baseOrder)));
}

// One destroyed since it was recorded is passed over, so that it does not keep the rest where they were.
template <class T>
void Rebase(const std::vector<Ref<T>>& objects, const std::vector<int>& orders, int order) {
    // The recorded orders are only read, so repeated calls do not add up: an object recorded as 12
    // goes to 112 for an order of 100, and back to 12 for an order of 0. The index runs on past a
    // destroyed object, which keeps the later ones paired with their own orders.
    for (int i = 0; i < std::ssize(objects); ++i) {
        if (objects[i]) SetOrder(*objects[i], WrappingAdd(order, At(orders, i)));
    }
}

}  // namespace

// Each save must name the same pair of lists as its setter below, since nothing but the index ties
// an order to its object.
void Layer::SaveSpriteRenderer(int baseOrder) { Save(*this, *SpriteRenderers, *spOriLayers, baseOrder); }
void Layer::SaveRenderers(int baseOrder) { Save(*this, *Renderers, *renOriLayers, baseOrder); }
void Layer::SaveParticleRenderer(int baseOrder) { Save(*this, *ParticleSystemRenderers, *psrOriLayers, baseOrder); }
void Layer::SaveTrailRenderer(int baseOrder) { Save(*this, *TrailRenderers, *TrailOriLayers, baseOrder); }
void Layer::SaveTextRenderer(int baseOrder) { Save(*this, *TextRenderers, *TxtOriLayers, baseOrder); }
// Covers the front order of the masks only; the list for the back is not touched here.
void Layer::SaveSpriteMaskFontRenderer(int baseOrder) {
    Save(*this, *SpriteMaskRenderers, *SpriteMaskFontLayer, baseOrder);
}

void Layer::SetSpriteRenderQueue(int order) { Rebase(*SpriteRenderers, *spOriLayers, order); }
void Layer::SetRendersQueue(int order) { Rebase(*Renderers, *renOriLayers, order); }
void Layer::SetParticleSystemRendererQueue(int order) { Rebase(*ParticleSystemRenderers, *psrOriLayers, order); }
void Layer::SetTrailRendererQueue(int order) { Rebase(*TrailRenderers, *TrailOriLayers, order); }
void Layer::SetMeshTextRendererQueue(int order) { Rebase(*TextRenderers, *TxtOriLayers, order); }
void Layer::SetSpriteMaskFontRenderQueue(int order) { Rebase(*SpriteMaskRenderers, *SpriteMaskFontLayer, order); }

// A kind whose list is empty is simply left out. An object that is in more than one list ends with
// the order from the last of these calls that reaches it.
void Layer::SetRenderQueue(int order) {
    SetSpriteRenderQueue(order);
    SetRendersQueue(order);
    SetParticleSystemRendererQueue(order);
    SetTrailRendererQueue(order);
    SetMeshTextRendererQueue(order);
    SetSpriteMaskFontRenderQueue(order);
}

// Works on the recorded list, so it does not reach sprite renderers that were added after the last
// save. Destroyed ones are passed over.
void Layer::SetSpriteRenderColor(Color color) {
    for (const Ref<engine::SpriteRenderer>& renderer : *SpriteRenderers) {
        if (renderer) renderer->SetColor(color);
    }
}

void DescribeRenderLayer(TypeRegistry& types) {
    auto layer = types.Class<Layer, engine::Behaviour>("BrannockRenderLayerComponent");
    layer.Property("SpriteRenderers", &Layer::SpriteRenderers).Stored();
    layer.Property("spOriLayers", &Layer::spOriLayers).Stored();
    layer.Property("Renderers", &Layer::Renderers).Stored();
    layer.Property("renOriLayers", &Layer::renOriLayers).Stored();
    layer.Property("ParticleSystemRenderers", &Layer::ParticleSystemRenderers).Stored();
    layer.Property("psrOriLayers", &Layer::psrOriLayers).Stored();
    layer.Property("TrailRenderers", &Layer::TrailRenderers).Stored();
    layer.Property("TrailOriLayers", &Layer::TrailOriLayers).Stored();
    layer.Property("TextRenderers", &Layer::TextRenderers).Stored();
    layer.Property("TxtOriLayers", &Layer::TxtOriLayers).Stored();
    layer.Property("SpriteMaskRenderers", &Layer::SpriteMaskRenderers).Stored();
    layer.Property("SpriteMaskFontLayer", &Layer::SpriteMaskFontLayer).Stored();
    layer.Property("SpriteMaskBackLayer", &Layer::SpriteMaskBackLayer).Stored();
    layer.Property("sprites", &Layer::sprites).Stored();
    // Two script names, SaveRenderer and SaveRenderers, lead to the same method.
    layer.Method("SaveRenderer", &Layer::SaveRenderers, {"baseOrder"})
        .Method("SaveSpriteRenderer", &Layer::SaveSpriteRenderer, {"baseOrder"})
        .Method("SaveRenderers", &Layer::SaveRenderers, {"baseOrder"})
        .Method("SaveParticleRenderer", &Layer::SaveParticleRenderer, {"baseOrder"})
        .Method("SaveTrailRenderer", &Layer::SaveTrailRenderer, {"baseOrder"})
        .Method("SaveTextRenderer", &Layer::SaveTextRenderer, {"baseOrder"})
        .Method("SaveSpriteMaskFontRenderer", &Layer::SaveSpriteMaskFontRenderer, {"baseOrder"})
        .Method("SetSpriteRenderQueue", &Layer::SetSpriteRenderQueue, {"order"})
        .Method("SetRendersQueue", &Layer::SetRendersQueue, {"order"})
        .Method("SetParticleSystemRendererQueue", &Layer::SetParticleSystemRendererQueue, {"order"})
        .Method("SetTrailRendererQueue", &Layer::SetTrailRendererQueue, {"order"})
        .Method("SetMeshTextRendererQueue", &Layer::SetMeshTextRendererQueue, {"order"})
        .Method("SetSpriteMaskFontRenderQueue", &Layer::SetSpriteMaskFontRenderQueue, {"order"})
        .Method("SetRenderQueue", &Layer::SetRenderQueue, {"order"})
        .Method("SetSpriteRenderColor", &Layer::SetSpriteRenderColor, {"color"})
        .Method("SetSprite", &Layer::SetSprite, {"id"});
}

}  // namespace brannock::ui
