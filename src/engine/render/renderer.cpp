/*
 * Turns sprites and meshes into geometry, and manages the settings that renderers share until they
 * differ. Setters compare first and call `Writable` only for a real change, since that call may
 * split a renderer off from its shared set. The geometry builders read the look or material held
 * at that moment, so a change shows only after the geometry is marked dirty and built again.
 * Visibility is worked out from bounds and cameras, and a watcher turns it into events.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/sorting_description.h"

namespace brannock::engine {
namespace {

void AddMesh(Geometry& geometry, const Ref<Mesh>& mesh, const Ref<Material>& material) {
    if (!mesh) return;
    // The colour is written into each vertex, so the geometry keeps it until the next build.
    const Color color = material ? material->GetColor("_Color") : Color();
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        geometry.vertices.push_back({mesh->vertices[i], i < mesh->uv.size() ? mesh->uv[i] : Vector2(0), color});
    }
    mesh->ForEachTriangle([&](int a, int b, int c) { geometry.AddTriangle(a, b, c); });
    if (material) geometry.texture = material->MainTexture();
}

}  // namespace

bool Renderer::IsVisible() {
    if (!IsActiveAndEnabled()) return false;
    const Bounds bounds = GetBounds();
    return std::ranges::any_of(Camera::All(), [&](const Ref<Camera>& camera) {
        return camera->DrawsLayer(GetSceneObject().Layer()) && camera->Sees(bounds);
    });
}

Ref<SortingGroup> Renderer::OuterGroup() const {
    Ref<SortingGroup> outermost;
    // The walk starts at the renderer's own object and goes on to the root, so the last enabled
    // group found wins. With enabled groups on the root and the parent, the root's is returned; a
    // disabled one is passed over.
    for (const Transform* at = &GetTransform(); at; at = at->Parent().Get()) {
        const Ref<SortingGroup> group = at->GetComponent<SortingGroup>();
        if (group && group->IsEnabled()) outermost = group;
    }
    return outermost;
}

Renderer::Renderer() {
    // The static pointer counts as a holder too. Even a lone renderer therefore sees a count of 2
    // and copies before its first write, which keeps the defaults unchanged.
    static const boost::intrusive_ptr<Settings> kNone(new Settings());
    m_settings = kNone;
}

// A set that another renderer holds too is copied first, so that the write reaches this renderer only.
Renderer::Settings& Renderer::Writable() {
    // The copy starts with a reference count of its own. References taken earlier from `Held` or
    // `m_settings` still point to the old set, so read them again after this call.
    if (m_settings->use_count() != 1) m_settings = new Settings(*m_settings);
    return *m_settings;
}

void Renderer::ShareWithCopy(Component& copy) const {
    static const Settings kFresh;
    const Settings& settings = *m_settings;
    const bool holdsOnlyWhatCopiesTake = settings.ownMaterials.empty() && !settings.propertyBlock &&
                                         settings.lightMapIndex == kFresh.lightMapIndex &&
                                         settings.lightMapScaleOffset == kFresh.lightMapScaleOffset;
    // Otherwise the copy keeps the set it was constructed with. The cast is unchecked: `copy` must
    // be a renderer.
    if (holdsOnlyWhatCopiesTake) static_cast<Renderer&>(copy).m_settings = m_settings;
}

void Renderer::SetSharedMaterials(const std::vector<Ref<Material>>& materials) {
    if (materials != m_settings->materials) Writable().materials = materials;
}

void Renderer::SetSharedMaterial(const Ref<Material>& material) {
    if (!m_settings->materials.empty() && m_settings->materials.front() == material) return;
    std::vector<Ref<Material>>& materials = Writable().materials;
    // Makes room for a first slot and leaves further slots as they are.
    materials.resize(std::max<size_t>(materials.size(), 1));
    Restyle(materials.front(), material);
}

const MaterialPropertyBlock& Renderer::PropertyBlock() const {
    static const MaterialPropertyBlock kNone;
    return m_settings->propertyBlock ? *m_settings->propertyBlock : kNone;
}

// Only slots that are not yet own are copied. With materials M, M and none own, each slot gets its
// own copy, C1 and C2, and a second call changes nothing. If the first slot is then set to N, the
// next call copies N alone and keeps C2. Null slots stay null.
const std::vector<Ref<Material>>& Renderer::OwnMaterials() {
    const Settings& now = *m_settings;
    const auto isOwn = [&](const Ref<Material>& material) { return !material || Contains(now.ownMaterials, material); };
    // The second test also catches a list that has become shorter: own C1, C2 against materials C2
    // goes on, so that C1 is dropped from the own list.
    if (std::ranges::all_of(now.materials, isOwn) && now.ownMaterials == now.materials) return now.materials;
    // This may replace the set that `now` refers to, so only `settings` is used from here on.
    Settings& settings = Writable();
    for (Ref<Material>& material : settings.materials) {
        if (material && !Contains(settings.ownMaterials, material)) material = material->Copy();
    }
    settings.ownMaterials = settings.materials;
    return settings.materials;
}

void Renderer::SetLightMap(int index, Vector4 scaleOffset) {
    if (index == m_settings->lightMapIndex && scaleOffset == m_settings->lightMapScaleOffset) return;
    Settings& settings = Writable();
    settings.lightMapIndex = index;
    settings.lightMapScaleOffset = scaleOffset;
}

void VisibilityWatcher::LateUpdate() {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    Report(renderer && renderer->IsVisible());
}

void VisibilityWatcher::Report(bool isVisible) {
    // The new state is stored before the hook runs. If `OnBecameVisible` disables the watcher, the
    // nested `Report(false)` finds true and calls `OnBecameInvisible`, so the two hooks still
    // alternate.
    if (std::exchange(m_wasVisible, isVisible) != isVisible) isVisible ? OnBecameVisible() : OnBecameInvisible();
}

SpriteRenderer::SpriteRenderer() : Renderer(SpriteSettings()) {}

// Every new sprite renderer holds the one sprite material, made again should it have been destroyed.
boost::intrusive_ptr<Renderer::Settings> SpriteRenderer::SpriteSettings() {
    static boost::intrusive_ptr<Settings> shared;
    // `front` is valid here because the static pointer keeps `Writable` from changing this set in
    // place. Renderers that hold an older set keep it when a new one is made.
    if (!shared || !shared->materials.front()) {
        shared = new Settings();
        shared->materials = {MakeRef<Material>(Shader::Find("Sprite"))};
    }
    return shared;
}

Vector2 SpriteRenderer::Size() const {
    const SpriteLook& look = Look();
    if (look.hasSize) return look.size;
    return look.sprite ? look.sprite->SizeInUnits() : Vector2(1);
}

std::optional<Vector2> SpriteRenderer::StoredSize() const {
    return Look().hasSize ? std::optional(Look().size) : std::nullopt;
}

// An absent size returns the renderer to the sprite's own size.
void SpriteRenderer::SetStoredSize(std::optional<Vector2> size) {
    if (size == StoredSize()) return;
    SpriteLook& look = Writable().sprite;
    look.hasSize = size.has_value();
    look.size = size.value_or(Vector2(0));
    SetGeometryDirty();
}

void SpriteRenderer::BuildGeometry(Geometry& geometry) {
    const SpriteLook& look = Look();
    // A sprite whose picture was left out shows nothing.
    if (!look.sprite || !look.sprite->GetTexture()) return;
    const Sprite& sprite = *look.sprite;
    // A simple sprite ignores a stored size.
    const Vector2 size = look.drawMode == DrawMode::Simple ? sprite.SizeInUnits() : Size();
    // Puts the pivot at the origin: size (2, 4) with pivot (0.5, 0) gives a rect from (-1, 0) to
    // (1, 4).
    const Rect rect{-size.x * sprite.Pivot().x, -size.y * sprite.Pivot().y, size.x, size.y};
    switch (look.drawMode) {
        case DrawMode::Sliced:
            // The division brings the border into the rect's units: 16 at 100 pixels per unit is
            // 0.16.
            geometry.AddSliced(rect, sprite, sprite.Border() / sprite.PixelsPerUnit(), look.color);
            break;
        case DrawMode::Tiled: geometry.AddTiled(rect, sprite, sprite.SizeInUnits(), look.color); break;
        default: geometry.AddQuad(rect, sprite.UvRect(), look.color);
    }
    // Negating positions mirrors about the pivot, which lies at the origin. It touches every
    // vertex in `geometry`, not just those added here.
    for (Vertex& vertex : geometry.vertices) vertex.position *= Vector3(look.flipX ? -1 : 1, look.flipY ? -1 : 1, 1);
    geometry.texture = sprite.GetTexture();
}

void MeshRenderer::BuildGeometry(Geometry& geometry) {
    if (const auto filter = GetComponent<MeshFilter>()) AddMesh(geometry, filter->SharedMesh(), SharedMaterial());
}

void SkinnedMeshRenderer::BuildGeometry(Geometry& geometry) { AddMesh(geometry, m_mesh, SharedMaterial()); }

void DescribeRenderers(TypeRegistry& types) {
    using enum SpriteRenderer::DrawMode;
    types.NativeEnum<SpriteRenderer::DrawMode>("SpriteDrawMode",
                                               {{"Simple", Simple}, {"Sliced", Sliced}, {"Tiled", Tiled}});
    WithSorting(types.Class<Renderer, Behaviour>("Renderer"))
        .Field("material", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Field("materials", &Renderer::SharedMaterials, &Renderer::SetSharedMaterials)
        .Property("SharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Property("Material", &Renderer::OwnMaterial, &Renderer::SetSharedMaterial)
        .Property("IsVisible", &Renderer::IsVisible);
    WithSorting(types.Class<SortingGroup, Behaviour>("SortingGroup"));
    // The field "size" uses the stored size, so one that was never set stays absent, while the
    // property "Size" gives the size in effect. Writing "drawMode" goes through `Restyle`, as the
    // other setters do.
    types.Class<SpriteRenderer, Renderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite)
        .Field("color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor)
        .Field("drawMode", &SpriteRenderer::GetDrawMode,
               [](SpriteRenderer& self, SpriteRenderer::DrawMode mode) { self.Restyle(&SpriteLook::drawMode, mode); })
        .Field("size", &SpriteRenderer::StoredSize, &SpriteRenderer::SetStoredSize)
        .Field("flipX", &SpriteRenderer::FlipX, &SpriteRenderer::SetFlipX)
        .Field("flipY", &SpriteRenderer::FlipY, &SpriteRenderer::SetFlipY)
        .Property("Sprite", &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite)
        .Property("Color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor)
        .Property("Size", &SpriteRenderer::Size, &SpriteRenderer::SetSize);
    types.Class<SpriteMask, Renderer>("SpriteMask")
        .Field("sprite", &SpriteMask::sprite)
        .Field("frontSortingOrder", &SpriteMask::frontSortingOrder)
        .Field("backSortingOrder", &SpriteMask::backSortingOrder)
        .Property("FrontSortingOrder", &SpriteMask::frontSortingOrder);
    types.Class<MeshRenderer, Renderer>("MeshRenderer");
    types.Class<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer")
        .Field("mesh", &SkinnedMeshRenderer::SharedMesh, &SkinnedMeshRenderer::SetSharedMesh);
}

}  // namespace brannock::engine
