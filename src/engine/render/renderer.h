// What the cameras draw: sprites and meshes in the world.
#pragma once

#include <boost/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sorting.h"

namespace brannock::engine {

class SortingGroup;

enum class SpriteDrawMode { Simple, Sliced, Tiled };

// What a sprite renderer draws and how. Sprite renderers keep it in their shared settings.
struct SpriteLook {
    Ref<Sprite> sprite;
    Color color;
    // With `hasSize`, an optional size: four bytes fewer than a `std::optional`.
    Vector2 size{0};
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    bool hasSize = false, flipX = false, flipY = false;
};

class Renderer : public Drawable, public Sorted {
public:
    Renderer();

    // In world space.
    Bounds GetBounds() { return LocalBounds().Transformed(GetTransform().LocalToWorld()); }
    // Whether it is switched on and within sight of a camera.
    bool IsVisible();
    // The outermost sorting group around it, or null.
    Ref<SortingGroup> OuterGroup() const;

    const std::vector<Ref<Material>>& SharedMaterials() const { return m_settings->materials; }
    void SetSharedMaterials(const std::vector<Ref<Material>>& materials);
    // The first one, or null.
    Ref<Material> SharedMaterial() const { return SharedMaterials().empty() ? nullptr : SharedMaterials().front(); }
    void SetSharedMaterial(const Ref<Material>& material);
    // These replace shared materials by copies of this renderer's own, once.
    const std::vector<Ref<Material>>& OwnMaterials();
    Ref<Material> OwnMaterial() {
        OwnMaterials();
        return SharedMaterial();
    }
    const MaterialPropertyBlock& PropertyBlock() const;
    void SetPropertyBlock(const MaterialPropertyBlock& block) {
        Writable().propertyBlock = std::make_shared<const MaterialPropertyBlock>(block);
    }

    // An index into `LightMaps`, or -1.
    int LightMapIndex() const { return m_settings->lightMapIndex; }
    Vector4 LightMapScaleOffset() const { return m_settings->lightMapScaleOffset; }
    void SetLightMap(int index, Vector4 scaleOffset);

protected:
    // What renderers keep and seldom change. One set is shared by every renderer that holds it: the new ones of a
    // kind, and a template and its copies. A renderer takes a set of its own when it first changes one of them.
    struct Settings : boost::intrusive_ref_counter<Settings> {
        // First, in the bytes that the count leaves, so that a set of a sprite renderer's own takes 128 bytes.
        int lightMapIndex = -1;
        std::vector<Ref<Material>> materials, ownMaterials;
        std::shared_ptr<const MaterialPropertyBlock> propertyBlock;
        Vector4 lightMapScaleOffset{1, 1, 0, 0};
        // Only sprite renderers read it; other kinds leave it at its defaults.
        SpriteLook sprite;
    };

    // A kind of renderer starts from a set of its own, which all of that kind share.
    explicit Renderer(boost::intrusive_ptr<Settings> settings) : m_settings(std::move(settings)) {}

    virtual Bounds LocalBounds() { return GetGeometry().GetBounds(); }

    const Settings& Held() const { return *m_settings; }
    Settings& Writable();

private:
    // A copy takes the template's materials and, of a sprite renderer, its look, but neither its own materials nor
    // its property block or light map: it starts from the template's set when that holds nothing else.
    void ShareWithCopy(Component& copy) const override;

    // Counted in the set itself, which leaves the renderer one pointer: a house has thousands of renderers.
    boost::intrusive_ptr<Settings> m_settings;
};

// The renderers below it are sorted among themselves, and take its place among the rest.
class SortingGroup : public Behaviour, public Sorted {};

// Hears when the renderer beside it comes into sight of a camera, and when it has left that of all.
class VisibilityWatcher : public Behaviour {
protected:
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    void OnDisable() override { Report(false); }

private:
    void LateUpdate() final;
    void Report(bool isVisible);

    bool m_wasVisible = false;
};

// Its look sits in the renderer's shared settings: every new one shares the default look, a copy its template's.
class SpriteRenderer : public Renderer {
public:
    using DrawMode = SpriteDrawMode;

    SpriteRenderer();

    const Ref<Sprite>& GetSprite() const { return Look().sprite; }
    void SetSprite(const Ref<Sprite>& sprite) { Restyle(&SpriteLook::sprite, sprite); }
    Color GetColor() const { return Look().color; }
    void SetColor(Color color) { Restyle(&SpriteLook::color, color); }
    // Of a sliced or tiled sprite. Until it is set, the sprite's own.
    Vector2 Size() const;
    void SetSize(Vector2 size) { SetStoredSize(size); }
    DrawMode GetDrawMode() const { return Look().drawMode; }
    bool FlipX() const { return Look().flipX; }
    void SetFlipX(bool isFlipped) { Restyle(&SpriteLook::flipX, isFlipped); }
    bool FlipY() const { return Look().flipY; }
    void SetFlipY(bool isFlipped) { Restyle(&SpriteLook::flipY, isFlipped); }

protected:
    void BuildGeometry(Geometry& geometry) override;

private:
    friend void DescribeRenderers(TypeRegistry& types);

    static boost::intrusive_ptr<Settings> SpriteSettings();

    const SpriteLook& Look() const { return Held().sprite; }
    // A value equal to the one held keeps the shared settings.
    template <class T>
    void Restyle(T SpriteLook::*part, const T& value) {
        if (Look().*part == value) return;
        Writable().sprite.*part = value;
        SetGeometryDirty();
    }
    // As files and copies see the size: absent until it is set.
    std::optional<Vector2> StoredSize() const;
    void SetStoredSize(std::optional<Vector2> size);
};

// Kept as state: it hides nothing.
class SpriteMask : public Renderer {
public:
    Ref<Sprite> sprite;
    int frontSortingOrder = 0, backSortingOrder = 0;
};

// Draws the mesh of the filter beside it, with the texture and the "_Color" that its material had at the time.
class MeshRenderer : public Renderer {
protected:
    void BuildGeometry(Geometry& geometry) override;
};

// Draws its mesh unposed.
class SkinnedMeshRenderer : public Renderer {
public:
    const Ref<Mesh>& SharedMesh() const { return m_mesh; }
    void SetSharedMesh(const Ref<Mesh>& mesh) { Restyle(m_mesh, mesh); }

protected:
    void BuildGeometry(Geometry& geometry) override;

private:
    Ref<Mesh> m_mesh;
};

void DescribeRenderers(TypeRegistry& types);

}  // namespace brannock::engine
