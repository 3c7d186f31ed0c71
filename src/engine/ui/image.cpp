/*
 * Builds the geometry of pictures and answers how large they want to be and whether a point is on
 * them. An Image first fits its sprite into its rectangle with DrawnRect, which BuildGeometry and
 * Covers share, so that hits match the picture's place. It then emits a quad, slices, tiles or a
 * partial fill according to its type. Setters that affect the measured size mark the layout dirty
 * besides restyling. RawImage shows a texture through a freely chosen part of it.
 */
#include "engine/ui/image.h"

#include "base/reflection/type_registry.h"

namespace brannock::engine {
namespace {

void SetFixedSize(RectTransform& rect, Vector2 size) {
    // With both anchors at one point the parent's size no longer counts, so the size delta is the
    // size itself.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(size);
}

// The part of a rectangle that begins at `from` and has `size`, both as shares of the whole.
Rect PartOf(const Rect& whole, Vector2 from, Vector2 size) {
    // From (0.5, 0) with size (0.5, 1), a whole of 200 by 100 at x = 10 gives 100 by 100 at x =
    // 110.
    return {whole.x + whole.width * from.x, whole.y + whole.height * from.y, whole.width * size.x,
            whole.height * size.y};
}

}  // namespace

void Image::SetSprite(const Ref<Sprite>& sprite) {
    // Measure depends on the sprite, so a real change has to reach the layout; setting the same
    // sprite again does not.
    if (Restyle(m_sprite, sprite)) SetSizeDirty();
}

void Image::SetDrawType(DrawType type) {
    if (Restyle(m_drawType, type)) SetSizeDirty();
}

void Image::SetNativeSize() {
    if (m_sprite) SetFixedSize(GetRectTransform(), NativeSize());
}

LayoutSize Image::Measure(int axis) {
    // Must come first, as UnitsPerPixel and NativeSize dereference the sprite.
    if (!m_sprite) return {};
    // The border holds opposite sides two places apart, so axis 0 adds elements 0 and 2, and axis
    // 1 adds 1 and 3.
    const float margins = (m_sprite->Border()[axis] + m_sprite->Border()[axis + 2]) * UnitsPerPixel();
    const bool isStretchy = m_drawType == DrawType::Sliced || m_drawType == DrawType::Tiled;
    // A stretchy image asks for no more than its borders, 24 units for two of 12. Without borders
    // it asks for its native size.
    return {.preferred = isStretchy && margins > 0 ? margins : NativeSize()[axis]};
}

bool Image::Covers(Vector2 point) const {
    if (!Graphic::Covers(point)) return false;
    // With no threshold, sprite or texture there are no pixels to ask, and the rectangle alone
    // decides.
    if (m_minimumHitAlpha <= 0 || !m_sprite || !m_sprite->GetTexture()) return true;
    const Rect rect = DrawnRect(), uv = m_sprite->UvRect();
    // The drawn part may be smaller than the rectangle, so the point is tested again before its
    // share of that part is carried over to the sprite's texture coordinates.
    return rect.Contains(point) && m_sprite->GetTexture()->AlphaAt(uv.Min() + uv.Size() * (point - rect.Min()) /
                                                                                  rect.Size()) >= m_minimumHitAlpha;
}

Rect Image::DrawnRect() const {
    const RectTransform& transform = GetRectTransform();
    const Rect& rect = transform.GetRect();
    // An empty rectangle is returned as it is, since its size is a divisor below.
    if (!m_preservesAspect || !m_sprite || rect.width <= 0 || rect.height <= 0) return rect;
    // The tighter axis becomes 1 and the other shrinks with it. A 100 by 100 sprite in a 200 by
    // 100 rectangle has a fill of (0.5, 1); with the pivot in the middle it starts at 0.25 and
    // covers x from 50 to 150. The lower bound of 1 avoids dividing zero by zero.
    const Vector2 fill = glm::max(NativeSize(), 1.f) / rect.Size(), size = fill / std::max(fill.x, fill.y);
    return PartOf(rect, (1.f - size) * transform.Pivot(), size);
}

void Image::BuildGeometry(Geometry& geometry) {
    const Rect rect = DrawnRect(), uv = m_sprite ? m_sprite->UvRect() : Geometry::kWholeTexture;
    // A fill works without a sprite, as a plain colour; sliced and tiled images without one fall
    // through to the simple quad.
    if (m_drawType == DrawType::Filled) {
        m_fillMethod == FillMethod::Radial ? AddRadialFill(geometry, rect, uv) : AddLinearFill(geometry, rect, uv);
    } else if (m_sprite && m_drawType == DrawType::Sliced) {
        geometry.AddSliced(rect, *m_sprite, m_sprite->Border() * UnitsPerPixel(), GetColor());
    } else if (m_sprite && m_drawType == DrawType::Tiled) {
        geometry.AddTiled(rect, *m_sprite, NativeSize(), GetColor());
    } else {
        geometry.AddQuad(rect, uv, GetColor());
    }
    if (m_sprite) geometry.texture = m_sprite->GetTexture();
}

void Image::AddLinearFill(Geometry& geometry, const Rect& rect, const Rect& uv) const {
    const Vector2 size = m_fillMethod == FillMethod::Vertical ? Vector2(1, m_fillAmount) : Vector2(m_fillAmount, 1);
    // Rectangle and texture are cut by the same shares, so the picture is uncovered, not squeezed.
    // Reversed at 0.3, the part begins at 0.7 and ends at 1.
    const Vector2 from = m_isFillReversed ? 1.f - size : Vector2(0);
    geometry.AddQuad(PartOf(rect, from, size), PartOf(uv, from, size), GetColor());
}

// A fan from the top, with a point at each corner and at the middle of each side.
void Image::AddRadialFill(Geometry& geometry, const Rect& rect, const Rect& uv) const {
    // With eight steps of 45 degrees each corner gets its own point; fewer would cut corners off.
    constexpr int kSectors = 8;
    const auto addPoint = [&](Vector2 fromCentre) {
        geometry.vertices.push_back(
            {{rect.Center() + rect.Size() * fromCentre, 0}, uv.Center() + uv.Size() * fromCentre, GetColor()});
    };
    addPoint({0, 0});
    // An amount of 0.3 gives 2.4, rounded up to 3, so the points stand at 0, 0.125, 0.25 and 0.3
    // turns. At 0 there is one point on the rim and no triangle.
    for (int sector = 0; sector <= CeilToInt(m_fillAmount * kSectors); ++sector) {
        const float turns = std::min(static_cast<float>(sector) / kSectors, m_fillAmount);
        const float angle = glm::radians(m_isFillReversed ? -360.f : 360.f) * turns;
        const Vector2 direction(std::sin(angle), std::cos(angle));
        // Pushes the direction out to the edge of a unit square: at 45 degrees (0.707, 0.707) /
        // 1.414 is the corner (0.5, 0.5). Scaling by the rectangle comes later, so an eighth of a
        // turn meets the corner of an oblong, too.
        addPoint(direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
        // The centre is vertex 0 and a sector's point is vertex sector + 1, so the geometry must
        // hold no vertices on entry.
        if (sector > 0) geometry.AddTriangle(0, sector, sector + 1);
    }
}

void RawImage::SetNativeSize() {
    // Counts just the part shown: half the width of a 64 pixel texture gives 32.
    if (m_texture) SetFixedSize(GetRectTransform(), glm::round(m_texture->Size() * m_uvRect.Size()));
}

void RawImage::BuildGeometry(Geometry& geometry) {
    geometry.AddQuad(GetRectTransform().GetRect(), m_uvRect, GetColor());
    geometry.texture = m_texture;
}

void DescribeImages(TypeRegistry& types) {
    using enum Image::DrawType;
    using enum Image::FillMethod;
    types.NativeEnum<Image::DrawType>("ImageType",
                                      {{"Simple", Simple}, {"Sliced", Sliced}, {"Tiled", Tiled}, {"Filled", Filled}});
    types.NativeEnum<Image::FillMethod>("FillMethod",
                                        {{"Horizontal", Horizontal}, {"Vertical", Vertical}, {"Radial", Radial}});
    // Sprite, type and fill amount are bound through their setters, which keep the geometry, the
    // layout and the range of the amount in order.
    types.Class<Image, Graphic>("Image")
        .Field("sprite", &Image::GetSprite, &Image::SetSprite)
        .Field("type", &Image::GetDrawType, &Image::SetDrawType)
        .Field("preserveAspect", &Image::m_preservesAspect)
        .Field("fillMethod", &Image::m_fillMethod)
        .Field("fillReversed", &Image::m_isFillReversed)
        .Field("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Property("Sprite", &Image::GetSprite, &Image::SetSprite)
        .Property("FillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Method("SetNativeSize", &Image::SetNativeSize);
    types.Class<RawImage, Graphic>("RawImage")
        .Field("texture", &RawImage::GetTexture, &RawImage::SetTexture)
        .Field("uvRect", &RawImage::UvRect, &RawImage::SetUvRect)
        .Property("Texture", &RawImage::GetTexture, &RawImage::SetTexture)
        .Method("SetNativeSize", &RawImage::SetNativeSize);
}

}  // namespace brannock::engine
