/*
 * Turns what the enabled cameras and the canvases show into batches of screen triangles. `Capture`
 * empties the list and makes a `Capturer`, which gathers renderers and canvases once for all
 * cameras. Each camera, by rising depth, fills its background if it has one, then sorts and adds
 * what it sees; canvases without an event camera follow, over everything. All of it ends in
 * `DrawList::Add`, which merges only neighbours, so painting order also decides the number of
 * batches.
 */
#include "engine/render/draw_list.h"

#include "engine/application.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"

namespace brannock::engine {
namespace {

// Lower ones are painted first. The number is the distance from the camera, negated.
using Place = std::pair<SortKey, float>;

// Something that a camera sorts as a whole: a renderer or a canvas.
struct Item {
    // Among the rest, which for the member of a sorting group is the group's place; and within that group.
    Place outer, own;
    // `ItemsSeenBy` sets exactly one of these two, and `AddCamera` chooses by whether there is a
    // canvas.
    Renderer* renderer = nullptr;
    Canvas* canvas = nullptr;
};

std::array<uint8_t, 4> ToBytes(Color color) {
    // Without the clamp a channel of 1.2 would become 306 and wrap round to 50 in a byte.
    const auto byte = [](float channel) { return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

class Capturer {
public:
    explicit Capturer(DrawList& list) : m_list(list) {
        for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
            if (root->IsActiveSelf())
                std::ranges::move(root->GetComponentsInChildren<Renderer>(), std::back_inserter(m_renderers));
        }
    }

    void AddCamera(Camera& camera) {
        if (camera.backgroundColor) Fill(*camera.backgroundColor);
        std::vector<Item> items = ItemsSeenBy(camera);
        // Comparing `outer` first places a group's members by the group: with group key 2 and
        // member keys 0 and 9, a lone renderer of key 5 is painted after both.
        std::ranges::stable_sort(items, {}, [](const Item& item) { return std::pair(item.outer, item.own); });
        for (const Item& item : items)
            item.canvas ? AddCanvas(*item.canvas, camera) : AddDrawable(*item.renderer, camera, {}, {});
    }

    void AddOverlays() {
        for (const Ref<Canvas>& canvas : m_canvases) {
            if (!canvas->EventCamera()) AddCanvas(*canvas, nullptr);
        }
    }

private:
    std::vector<Item> ItemsSeenBy(Camera& camera) const {
        // Negated so that an ascending sort paints the far ones first: distances 10 and 3 become
        // -10 and -3.
        const auto nearness = [&](Vector3 point) { return -camera.WorldToViewportPoint(point).z; };
        std::vector<Item> items;
        for (const Ref<Renderer>& renderer : m_renderers) {
            if (!renderer->IsActiveAndEnabled() || !camera.DrawsLayer(renderer->GetSceneObject().Layer())) continue;
            const Bounds bounds = renderer->GetBounds();
            if (!camera.Sees(bounds)) continue;
            const Place own{renderer->GetSortKey(), nearness(bounds.center)};
            const Ref<SortingGroup> group = renderer->OuterGroup();
            const Place outer = group ? Place{group->GetSortKey(), nearness(group->GetTransform().Position())} : own;
            items.push_back({outer, own, renderer.Get()});
        }
        // Canvases are in their order already, which an equal distance keeps.
        for (const Ref<Canvas>& canvas : m_canvases) {
            // The 0 sorts after the negative number of a renderer in front of the camera, so at an
            // equal key the canvas is painted over it.
            if (canvas->EventCamera() == &camera)
                items.push_back({{canvas->GetSortKey(), 0}, {canvas->GetSortKey(), 0}, nullptr, canvas.Get()});
        }
        return items;
    }

    void Fill(Color color) {
        const auto corner = [&](float x, float y) {
            // The background is made opaque whatever its alpha.
            return ScreenVertex{m_screen * Vector2(x, y), ToBytes(color.WithAlpha(1))};
        };
        m_list.Add(nullptr, std::nullopt, std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)},
                   std::array{0, 1, 2, 0, 2, 3});
    }

    void AddCanvas(Canvas& canvas, const Ref<Camera>& camera) {
        for (const CanvasItem& item : ListGraphics(canvas)) {
            const Color tint = item.graphic->Tint();
            // The item's alpha multiplies the graphic's own, and fully faded items add no
            // triangles.
            if (item.alpha > 0) AddDrawable(*item.graphic, camera, tint.WithAlpha(tint.a * item.alpha), item.clip);
        }
    }

    void AddDrawable(Drawable& drawable, const Ref<Camera>& camera, Color tint, std::optional<Rect> clip) {
        const Geometry& geometry = drawable.GetGeometry();
        const Matrix4 toWorld = drawable.GetTransform().LocalToWorld();
        Vector2 min(INFINITY), max(-INFINITY);
        m_corners.clear();
        for (const Vertex& vertex : geometry.vertices) {
            const Vector2 point = WorldToScreenPoint(camera, toWorld * Vector4(vertex.position, 1));
            // The sum is not finite if either coordinate is infinite or NaN. One such vertex drops
            // the whole drawable.
            if (!std::isfinite(point.x + point.y)) return;
            // Here y and v turn from counting up to counting down: on a screen 1080 high, 100 from
            // the bottom becomes 980 from the top.
            m_corners.push_back(
                {{point.x, m_screen.y - point.y}, ToBytes(vertex.color * tint), {vertex.uv.x, 1 - vertex.uv.y}});
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
        const Rect visible = clip.value_or(Rect{0, 0, m_screen.x, m_screen.y});
        // Both sides still count from the bottom left. Merely touching the edge is outside, and a
        // drawable without vertices leaves here too, its `min` still being infinite.
        if (glm::any(glm::greaterThanEqual(min, visible.Max())) || glm::any(glm::lessThanEqual(max, visible.Min())))
            return;

        // The old top edge becomes the new y: a clip at 100 with height 50 on a 1080 screen starts
        // at 1080 - 150 = 930.
        if (clip) clip->y = m_screen.y - clip->Max().y;
        m_list.Add(geometry.texture, clip, m_corners, geometry.indices);
    }

    DrawList& m_list;
    const Vector2 m_screen{Screen::Width(), Screen::Height()};
    const std::vector<Ref<Canvas>> m_canvases = Canvas::InDrawOrder();
    std::vector<Ref<Renderer>> m_renderers;
    // A member so that its memory is reused from one drawable to the next.
    std::vector<ScreenVertex> m_corners;
};

}  // namespace

void DrawList::Capture() {
    batches.clear();
    vertices.clear();
    indices.clear();

    // A copy, so that sorting leaves the register alone. Cameras of equal depth stay in the
    // register's order.
    std::vector<Ref<Camera>> cameras = Camera::All();
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    Capturer capturer(*this);
    for (const Ref<Camera>& camera : cameras) capturer.AddCamera(*camera);
    capturer.AddOverlays();
}

void DrawList::Add(const Ref<Texture>& texture, const std::optional<Rect>& clip, std::span<const ScreenVertex> corners,
                   std::span<const int> triangles) {
    if (triangles.empty()) return;
    // Only the last batch can be extended. Joining an earlier one with the same texture would
    // paint these triangles beneath what came between.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
        batches.push_back({texture, clip, static_cast<int>(vertices.size()), static_cast<int>(indices.size())});
    }
    Batch& batch = batches.back();
    // Must come before `vertexCount` grows: in a batch that holds 4 vertices, the triangle 0, 1, 2
    // is stored as 4, 5, 6.
    for (const int index : triangles) indices.push_back(batch.vertexCount + index);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    batch.vertexCount += static_cast<int>(corners.size());
    batch.indexCount += static_cast<int>(triangles.size());
}

}  // namespace brannock::engine
