// What everything visible has in common: textured triangles that are built only when somebody asks for them.
#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace brannock::engine {

struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

// Triangles in the space of their object. Without a texture they are plain colour.
struct Geometry {
    static constexpr Rect kWholeTexture{0, 0, 1, 1};

    // Four vertices, clockwise from the top left.
    void AddQuad(const Rect& rect, const Rect& uv, Color color);
    // Only the middle stretches. `border` is the sprite's, in the units of `rect`.
    void AddSliced(const Rect& rect, const Sprite& sprite, Vector4 border, Color color);
    // Repeats the sprite from the bottom left, and cuts the last row and column.
    void AddTiled(const Rect& rect, const Sprite& sprite, Vector2 tileSize, Color color);
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    Bounds GetBounds() const;

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    Ref<Texture> texture;
};

// The base of the canvases' graphics and of the cameras' renderers.
class Drawable : public Behaviour {
public:
    // After the object's mesh effects. Nothing asks when there is no window, so a behaviour that counts on a rebuild
    // calls this itself.
    const Geometry& GetGeometry();
    void SetGeometryDirty() { m_isGeometryDirty = true; }

protected:
    // Fills an empty geometry.
    virtual void BuildGeometry(Geometry& /*geometry*/) {}

    // Sets a field on which the geometry depends, and returns whether it changed.
    template <class T>
    bool Restyle(T& field, const std::type_identity_t<T>& value) {
        if (field == value) return false;
        field = value;
        return m_isGeometryDirty = true;
    }

private:
    // First, where it takes a byte that the behaviour's members leave: a house has thousands of renderers.
    bool m_isGeometryDirty = true;
    // Made when first asked for: templates and objects that are never drawn have none.
    std::unique_ptr<Geometry> m_geometry;
};

// Changes the geometry of the drawable beside it. Several apply in the order of the components.
class MeshEffect : public Behaviour {
public:
    virtual void ModifyGeometry(Geometry& geometry) = 0;
    void SetGeometryDirty();

protected:
    void OnEnable() override { SetGeometryDirty(); }
    void OnDisable() override { SetGeometryDirty(); }
};

// A tinted copy behind the original.
class Shadow : public MeshEffect {
public:
    Color EffectColor() const { return m_color; }
    void SetEffectColor(Color color) {
        m_color = color;
        SetGeometryDirty();
    }
    Vector2 EffectDistance() const { return m_distance; }
    void SetEffectDistance(Vector2 distance) {
        m_distance = distance;
        SetGeometryDirty();
    }
    // Whether it fades with the original.
    bool UseGraphicAlpha() const { return m_usesGraphicAlpha; }
    void SetUseGraphicAlpha(bool uses) {
        m_usesGraphicAlpha = uses;
        SetGeometryDirty();
    }

    void ModifyGeometry(Geometry& geometry) override { AddCopiesBehind(geometry, {{1, 1}}); }

protected:
    void AddCopiesBehind(Geometry& geometry, std::initializer_list<Vector2> directions) const;

private:
    Color m_color{0, 0, 0, 0.5f};
    Vector2 m_distance{1, -1};
    bool m_usesGraphicAlpha = true;
};

class Outline : public Shadow {
public:
    void ModifyGeometry(Geometry& geometry) override {
        AddCopiesBehind(geometry, {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}});
    }
};

void DescribeDrawables(TypeRegistry& types);

}  // namespace brannock::engine
