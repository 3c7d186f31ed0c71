// Behaviours that give an element a depth: a canvas of its own in UI mode, or else sorting orders for its renderers.
#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace brannock::ui {

class DepthBehaviour : public engine::Behaviour {
public:
    int Depth() const { return m_depth; }
    virtual void SetDepth(int depth) {
        m_depth = depth;
        RefreshDepth();
    }
    void RefreshDepth();

protected:
    explicit DepthBehaviour(std::string sortLayerName) : m_sortLayerName(std::move(sortLayerName)) {}

    // Gives the active renderers of the subtree their orders: here, all the depth itself.
    virtual void OrderRenderers(std::span<const Ref<engine::Renderer>> renderers);
    // Those of the active objects, which it moves to its sorting layer.
    std::vector<Ref<engine::Renderer>> TakeRenderers();
    void DestroyCanvas();

    bool m_isUI = true;
    int m_depth = 0;
    // The element's, found or added in UI mode.
    Ref<engine::GraphicRaycaster> raycaster;

private:
    friend void DescribeDepth(TypeRegistry& types);

    void Start() override;

    bool m_startEnable = true;
    std::string m_sortLayerName;
};

// Packs the renderers' orders, keeping their sequence, into those just below the depth.
class UIDepth : public DepthBehaviour {
public:
    UIDepth() : DepthBehaviour("UI") {}

    void SetDepth(int depth) override;
    // Goes back to the first depth that was ever applied.
    void RemoveCanvas();
    // Whether the element takes touches.
    void IsMaskTouch(bool isMask);

private:
    void OrderRenderers(std::span<const Ref<engine::Renderer>> renderers) override;

    friend void DescribeDepth(TypeRegistry& types);

    // The first depth applied, once `isFirstSet`. A template may carry both.
    int lastDepth = 0;
    bool isFirstSet = false;
};

class RenderLayerSorting : public DepthBehaviour {
public:
    RenderLayerSorting() : DepthBehaviour("Default") {}

    void RemoveUICanvas();

    // Refreshes once, in the next frame.
    bool update = false;

private:
    void Update() override;
};

void DescribeDepth(TypeRegistry& types);

}  // namespace brannock::ui
