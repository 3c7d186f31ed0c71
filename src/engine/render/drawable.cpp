/*
 * Builds and caches the triangles of visible objects. When marked dirty, `GetGeometry` empties the
 * cache, lets `BuildGeometry` fill it and then passes it to the object's mesh effects; otherwise
 * it returns the cache as it is. The `Geometry` helpers append quads, nine-part sprites and tiles,
 * while `Shadow` and `Outline` are effects that put tinted copies beneath.
 */
#include "engine/render/drawable.h"

#include "base/reflection/type_registry.h"

namespace brannock::engine {
namespace {

constexpr float kMostTilesAcross = 128;

// The edges of the three bands along one axis. Margins that do not fit shrink in proportion.
std::array<float, 4> Bands(const Rect& rect, Vector4 border, int axis) {
    // x and y of the border are the margins at the low ends, z and w those at the high ends. A
    // negative size counts as 0.
    const float margins = border[axis] + border[axis + 2], size = std::max(rect.Size()[axis], 0.f);
    // Margins of 30 and 10 in a size of 20 are halved to 15 and 5, which leaves the middle band
    // empty.
    if (margins > size) border *= size / margins;
    const float min = rect.Min()[axis], max = min + size;
    return {min, min + border[axis], max - border[axis + 2], max};
}

}  // namespace

void Geometry::AddQuad(const Rect& rect, const Rect& uv, Color color) {
    const int first = VertexCount();
    for (const Vector2& corner : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)}) {
        vertices.push_back({{rect.Min() + rect.Size() * corner, 0}, uv.Min() + uv.Size() * corner, color});
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void Geometry::AddSliced(const Rect& rect, const Sprite& sprite, Vector4 border, Color color) {
    const Vector2 pixels = sprite.GetTexture() ? sprite.GetTexture()->Size() : Vector2(1);
    // The picture is cut by the sprite's own border, not by `border`, so margins drawn at another
    // size show the same part. 16 pixels of 64 become 0.25.
    const Vector4 uvBorder = sprite.Border() / Vector4(pixels, pixels);
    const auto x = Bands(rect, border, 0), y = Bands(rect, border, 1);
    const auto u = Bands(sprite.UvRect(), uvBorder, 0), v = Bands(sprite.UvRect(), uvBorder, 1);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& across, const auto& up) {
                return Rect{across[column], up[row], across[column + 1] - across[column], up[row + 1] - up[row]};
            };
            // Bands without size, such as a missing margin, add no quad.
            if (const Rect part = cell(x, y); part.width > 0 && part.height > 0) AddQuad(part, cell(u, v), color);
        }
    }
}

void Geometry::AddTiled(const Rect& rect, const Sprite& sprite, Vector2 tileSize, Color color) {
    // Larger tiles keep the number of quads bounded: a width of 1000 with tiles of 2 gets tiles of
    // about 7.8. This also keeps a tile size of 0 from stalling the loops.
    const Vector2 tile = glm::max(tileSize, rect.Size() / kMostTilesAcross);
    const Rect uv = sprite.UvRect();
    for (float y = 0; y < rect.height; y += tile.y) {
        for (float x = 0; x < rect.width; x += tile.x) {
            // With tiles of 10 in a width of 25 the last is 5 wide and takes half the uv width, so
            // it is cut rather than squeezed.
            const Vector2 size = glm::min(tile, rect.Size() - Vector2(x, y)), uvSize = uv.Size() * size / tile;
            AddQuad({rect.x + x, rect.y + y, size.x, size.y}, {uv.x, uv.y, uvSize.x, uvSize.y}, color);
        }
    }
}

Bounds Geometry::GetBounds() const {
    if (vertices.empty()) return {};
    Vector3 min = vertices.front().position, max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::Between(min, max);
}

const Geometry& Drawable::GetGeometry() {
    if (!m_geometry) m_geometry = std::make_unique<Geometry>();
    // The flag is cleared before building, so a change reported during the build brings another
    // one at the next call.
    if (!std::exchange(m_isGeometryDirty, false)) return *m_geometry;
    m_geometry->vertices.clear();
    m_geometry->indices.clear();
    m_geometry->texture = nullptr;
    BuildGeometry(*m_geometry);
    GetSceneObject().Tell(&MeshEffect::ModifyGeometry, *m_geometry);
    return *m_geometry;
}

void MeshEffect::SetGeometryDirty() {
    if (const Ref<Drawable> drawable = GetComponent<Drawable>()) drawable->SetGeometryDirty();
}

void Shadow::AddCopiesBehind(Geometry& geometry, std::initializer_list<Vector2> directions) const {
    // Taken before any copy is added, so that each direction copies the original and not the
    // earlier copies.
    const int vertexCount = geometry.VertexCount();
    std::vector<int> indices;
    for (const Vector2& direction : directions) {
        // The offset grows with each copy: for 4 original vertices, the copies of an outline start
        // at 4, 8, 12 and 16.
        for (const int index : geometry.indices) indices.push_back(index + geometry.VertexCount());
        for (int i = 0; i < vertexCount; ++i) {
            Vertex copy = geometry.vertices[i];
            copy.position += Vector3(m_distance * direction, 0);
            // An effect alpha of 0.5 on a vertex of alpha 0.5 gives 0.25.
            copy.color = m_usesGraphicAlpha ? m_color.WithAlpha(m_color.a * copy.color.a) : m_color;
            geometry.vertices.push_back(copy);
        }
    }
    // Earlier triangles are painted first, so the copies go in front of the list. The original's
    // vertices have not moved, and its indices stay valid.
    geometry.indices.insert(geometry.indices.begin(), indices.begin(), indices.end());
}

void DescribeDrawables(TypeRegistry& types) {
    types.NativeClass<MeshEffect, Behaviour>("MeshEffect");
    types.Class<Shadow, MeshEffect>("Shadow")
        .Field("effectColor", &Shadow::EffectColor, &Shadow::SetEffectColor)
        .Field("effectDistance", &Shadow::EffectDistance, &Shadow::SetEffectDistance)
        .Field("useGraphicAlpha", &Shadow::UseGraphicAlpha, &Shadow::SetUseGraphicAlpha)
        .Property("EffectColor", &Shadow::EffectColor, &Shadow::SetEffectColor);
    types.Class<Outline, Shadow>("Outline");
}

}  // namespace brannock::engine
