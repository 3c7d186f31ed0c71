/*
 * Lists what a canvas draws and finds what a screen point hits, both from one walk over the
 * hierarchy. GraphicLister goes depth first, a parent before its children, and hands down group
 * effects, clip and pointer state; the order of its items is the drawing order. AddHits reads that
 * list backwards, so the topmost graphic comes first, and tests clip, shape and filters.
 * RaycastGraphics does this for the canvases from the front, while a GraphicRaycaster asks just
 * the canvas around it.
 */
#include "engine/ui/graphic.h"

#include <ranges>

#include "base/reflection/type_registry.h"
#include "engine/ui/layout.h"

namespace brannock::engine {
namespace {

template <class T>
T* IfEnabled(Component* component) {
    T* typed = dynamic_cast<T*>(component);
    return typed && typed->IsEnabled() ? typed : nullptr;
}

// Good for one listing: List moves the collected items out, which is why it needs an rvalue. The
// camera is fetched once, as each mask corner is projected through it.
class GraphicLister {
public:
    explicit GraphicLister(Canvas& canvas) : m_canvas(canvas), m_camera(canvas.EventCamera()) {}

    // A canvas that is sorted apart escapes the masks above it, but not the groups.
    std::vector<CanvasItem> List() && {
        SceneObject& object = m_canvas.GetSceneObject();
        const Ref<Transform>& parent = object.GetTransform().Parent();
        const Ref<GraphicRaycaster> raycaster = object.GetComponentInParent<GraphicRaycaster>();
        // Groups are taken from the parent because Visit applies the object's own. Starting at the
        // object would count its group twice, turning an alpha of 0.5 into 0.25. Without a
        // raycaster at all, the pointer is let in.
        Visit(object, {.groups = parent ? CanvasGroup::On(parent->GetSceneObject()) : CanvasGroup::Effect(),
                       .takesPointer = !raycaster || raycaster->IsEnabled()});
        return std::move(m_items);
    }

private:
    struct Inherited {
        CanvasGroup::Effect groups;
        std::optional<Rect> clip;
        bool takesPointer;
    };

    void Visit(SceneObject& object, Inherited state) {
        Graphic* graphic = nullptr;
        std::optional<Vector4> maskPadding;
        bool isShown = true;
        // Leaves out the first component, so an object must hold at least one. The loop gathers
        // everything before an item is added, so the order of components does not decide whether a
        // group or mask beside the graphic counts.
        for (const Ref<Component>& held : std::span(object.Components()).subspan(1)) {
            Component* component = held.Get();
            if (auto* found = IfEnabled<Graphic>(component)) {
                graphic = found;
            } else if (auto* inner = dynamic_cast<Canvas*>(component)) {
                // Returning here leaves out the whole subtree, including a graphic already found
                // on this object. An inner canvas that overrides the sorting has its own entry in
                // InDrawOrder, so its graphics would otherwise be listed twice. The canvas being
                // listed is exempt, as it may be such a canvas itself.
                if (inner != &m_canvas && (!inner->IsEnabled() || inner->OverrideSorting())) return;
            } else if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
                // A group that is switched off needs no test here, since Within then returns the
                // state unchanged.
                state.groups = group->Within(state.groups);
            } else if (auto* raycaster = dynamic_cast<GraphicRaycaster*>(component)) {
                // Replaces the inherited state instead of combining with it, so an enabled
                // raycaster below a disabled one lets the pointer in again.
                state.takesPointer = raycaster->IsEnabled();
            } else if (auto* rectMask = IfEnabled<RectMask2D>(component)) {
                maskPadding = rectMask->padding;
            } else if (auto* mask = IfEnabled<Mask>(component)) {
                // Keeps the padding of a RectMask2D found earlier on the same object.
                maskPadding = maskPadding.value_or(Vector4(0));
                isShown = mask->showMaskGraphic;
            }
        }
        if (graphic) {
            // A hidden mask graphic stays in the list with alpha 0, so it can still catch the
            // pointer.
            m_items.push_back({graphic, isShown ? state.groups.alpha : 0, state.clip,
                               state.takesPointer && state.groups.blocksRaycasts && graphic->RaycastTarget()});
        }
        // Comes after the item is added, so a mask clips its children but not the graphic beside
        // it.
        if (maskPadding) state.clip = Narrow(state.clip, object.EnsureRectTransform(), *maskPadding);
        // The state is passed by value, so what one child changes does not reach its siblings.
        for (const Ref<Transform>& child : object.GetTransform().Children()) {
            if (child->GetSceneObject().IsActiveSelf()) Visit(child->GetSceneObject(), state);
        }
    }

    Rect Narrow(const std::optional<Rect>& clip, const RectTransform& mask, Vector4 padding) const {
        const Vector2 from = mask.GetRect().Min() + Vector2(padding);
        // Padding wider than the rectangle leaves an empty one instead of turning it inside out:
        // from 0 to 15 with 10 on both sides, both ends become 10.
        const Vector2 to = glm::max(from, mask.GetRect().Max() - Vector2(padding.z, padding.w));
        // Starts inside out, so the first corner sets both ends. The result is the upright box
        // around the corners: a 100 by 100 mask turned by 45 degrees clips to about 141 by 141.
        Vector2 min(std::numeric_limits<float>::max()), max = -min;
        for (const Vector2& corner : {from, to, Vector2(from.x, to.y), Vector2(to.x, from.y)}) {
            const Vector2 onScreen = WorldToScreenPoint(m_camera, mask.TransformPoint({corner, 0}));
            min = glm::min(min, onScreen);
            max = glm::max(max, onScreen);
        }
        if (clip) {
            min = glm::max(min, clip->Min());
            max = glm::min(max, clip->Max());
        }
        // Clips that do not meet give a size of zero: 0 to 100 with 150 to 200 yields a minimum of
        // 150 and a maximum of 100.
        return {min.x, min.y, std::max(max.x - min.x, 0.f), std::max(max.y - min.y, 0.f)};
    }

    Canvas& m_canvas;
    Ref<Camera> m_camera;
    std::vector<CanvasItem> m_items;
};

// Climbs from the graphic to the canvas, both included, and stops at the first filter that
// refuses. The transform must be at or below the canvas, or the climb would run past the top to a
// null parent.
bool PassesFilters(const Transform& transform, const Canvas& canvas, Vector2 screenPoint, const Ref<Camera>& camera) {
    for (const Ref<Behaviour>& behaviour : transform.GetSceneObject().GetComponents<Behaviour>()) {
        // A filter is no component by type, so it is found by casting across from the behaviour
        // that also implements it.
        auto* filter = dynamic_cast<RaycastFilter*>(behaviour.Get());
        if (filter && behaviour->IsEnabled() && !filter->IsRaycastLocationValid(screenPoint, camera)) return false;
    }
    return &transform == &canvas.GetTransform() || PassesFilters(*transform.Parent(), canvas, screenPoint, camera);
}

void AddHits(Canvas& canvas, Vector2 screenPoint, std::vector<Ref<SceneObject>>& hits) {
    const Ref<Camera> camera = canvas.EventCamera();
    // A null camera means an overlay and goes on; a camera that is switched off shows nothing to
    // hit.
    if (camera && !camera->IsActiveAndEnabled()) return;
    const std::vector<CanvasItem> items = ListGraphics(canvas);
    for (const CanvasItem& item : items | std::views::reverse) {
        if (!item.takesPointer || (item.clip && !item.clip->Contains(screenPoint))) continue;
        const Transform& transform = item.graphic->GetTransform();
        const std::optional<Vector2> local = ScreenToLocalPoint(transform, screenPoint, camera);
        if (local && item.graphic->Covers(*local) && PassesFilters(transform, canvas, screenPoint, camera)) {
            hits.push_back(item.graphic->GetSceneObject());
        }
    }
}

}  // namespace

void Graphic::OnEnable() {
    GetSceneObject().EnsureRectTransform();
    SetSizeDirty();
}

// Rebuilds the geometry and has the layout measured again, while a mere change of colour goes
// through Restyle.
void Graphic::SetSizeDirty() {
    SetGeometryDirty();
    MarkLayoutDirty(GetSceneObject());
}

std::vector<CanvasItem> ListGraphics(Canvas& canvas) { return GraphicLister(canvas).List(); }

std::vector<Ref<SceneObject>> GraphicRaycaster::Raycast(Vector2 screenPoint) const {
    std::vector<Ref<SceneObject>> hits;
    // Around passes over canvases that are switched off; with none left, the result is empty.
    if (const Ref<Canvas> canvas = Canvas::Around(GetSceneObject())) AddHits(*canvas, screenPoint, hits);
    return hits;
}

std::vector<Ref<SceneObject>> RaycastGraphics(Vector2 screenPoint) {
    std::vector<Ref<SceneObject>> hits;
    const std::vector<Ref<Canvas>> canvases = Canvas::InDrawOrder();
    for (const Ref<Canvas>& canvas : canvases | std::views::reverse) AddHits(*canvas, screenPoint, hits);
    return hits;
}

void DescribeGraphics(TypeRegistry& types) {
    // Bound through the setters, so that a colour written by way of the registry goes through
    // Restyle, too.
    types.Class<Graphic, Behaviour>("Graphic")
        .Field("color", &Graphic::GetColor, &Graphic::SetColor)
        .Field("material", &Graphic::GetMaterial, &Graphic::SetMaterial)
        .Field("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget)
        .Property("Color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("Material", &Graphic::GetMaterial, &Graphic::SetMaterial)
        .Property("RaycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
    types.Class<RectMask2D, Behaviour>("RectMask2D")
        .Field("padding", &RectMask2D::padding)
        .Property("Padding", &RectMask2D::padding);
    types.Class<Mask, Behaviour>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);
    types.Class<GraphicRaycaster, Behaviour>("GraphicRaycaster");
}

}  // namespace brannock::engine
