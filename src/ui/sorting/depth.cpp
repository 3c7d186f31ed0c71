/*
 * Applies one depth in either of two ways: in UI mode as the sorting order of a canvas on the
 * element itself, otherwise as the orders of the renderers below it. A new depth is stored first
 * and then applied by a refresh, which works from the stored mode, layer name and depth. Outside
 * UI mode the renderers go through a virtual step that decides their orders.
 */
#include "ui/sorting/depth.h"

#include <set>

#include "base/reflection/type_registry.h"

namespace brannock::ui {

using engine::Canvas;
using engine::GraphicRaycaster;
using engine::Renderer;

void DepthBehaviour::Start() {
    // Virtual, so for a UIDepth this counts as a set and may fix the depth that RemoveCanvas goes
    // back to.
    if (m_startEnable) SetDepth(m_depth);
}

void DepthBehaviour::RefreshDepth() {
    if (!m_isUI) return OrderRenderers(TakeRenderers());
    const Ref<Canvas> canvas = GetSceneObject().GetOrAddComponent<Canvas>();
    raycaster = GetSceneObject().GetOrAddComponent<GraphicRaycaster>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(m_sortLayerName);
    canvas->SetSortingOrder(m_depth);
}

std::vector<Ref<Renderer>> DepthBehaviour::TakeRenderers() {
    const auto renderers = GetSceneObject().GetComponentsInChildren<Renderer>();
    for (const Ref<Renderer>& renderer : renderers) renderer->SetSortingLayerName(m_sortLayerName);
    return renderers;
}

void DepthBehaviour::OrderRenderers(std::span<const Ref<Renderer>> renderers) {
    for (const Ref<Renderer>& renderer : renderers) renderer->SetSortingOrder(m_depth);
}

void DepthBehaviour::DestroyCanvas() {
    Destroy(GetComponent<GraphicRaycaster>());
    Destroy(GetComponent<Canvas>());
}

void UIDepth::SetDepth(int depth) {
    if (!std::exchange(isFirstSet, true)) lastDepth = depth;
    DepthBehaviour::SetDepth(depth);
}

void UIDepth::OrderRenderers(std::span<const Ref<Renderer>> renderers) {
    // Filled before an order is changed, since the second loop looks up the old orders in it.
    // Equal orders share one entry and so stay equal.
    std::set<int> orders;
    for (const Ref<Renderer>& renderer : renderers) orders.insert(renderer->SortingOrder());
    for (const Ref<Renderer>& renderer : renderers) {
        // With a depth of 10 and orders 3, 3 and 7, the set is {3, 7}: each 3 is two from the end
        // and becomes 8, the 7 becomes 9.
        const auto fromTop = std::distance(orders.find(renderer->SortingOrder()), orders.end());
        renderer->SetSortingOrder(WrappingSubtract(m_depth, static_cast<int>(fromTop)));
    }
}

void UIDepth::RemoveCanvas() {
    // Assigned directly, because SetDepth would refresh and, in UI mode, set up the canvas again.
    m_depth = lastDepth;
    if (m_isUI) return DestroyCanvas();
    // The qualified call bypasses the packing above: these renderers all get the depth itself.
    DepthBehaviour::OrderRenderers(TakeRenderers());
}

void UIDepth::IsMaskTouch(bool isMask) {
    // Still empty if no refresh in UI mode has run; without a raycaster on the element the call
    // does nothing.
    if (!raycaster) raycaster = GetComponent<GraphicRaycaster>();
    if (raycaster) raycaster->SetEnabled(isMask);
}

void RenderLayerSorting::RemoveUICanvas() {
    if (m_isUI) DestroyCanvas();
}

void RenderLayerSorting::Update() {
    if (std::exchange(update, false)) RefreshDepth();
}

void DescribeDepth(TypeRegistry& types) {
    types.NativeClass<DepthBehaviour, engine::Behaviour>("DepthBehaviour")
        .Field("startEnable", &DepthBehaviour::m_startEnable)
        .Field("isUI", &DepthBehaviour::m_isUI)
        .Field("sortLayerName", &DepthBehaviour::m_sortLayerName)
        .Field("depth", &DepthBehaviour::m_depth)
        .Field("raycaster", &DepthBehaviour::raycaster);
    types.NativeClass<UIDepth, DepthBehaviour>("UIDepth")
        .Field("lastDepth", &UIDepth::lastDepth)
        .Field("isFirstSet", &UIDepth::isFirstSet);
    types.NativeClass<RenderLayerSorting, DepthBehaviour>("RenderLayerSorting")
        .Field("update", &RenderLayerSorting::update);
}

}  // namespace brannock::ui
