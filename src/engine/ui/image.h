// Graphics that show a picture, or a plain colour when they have none.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace brannock::engine {

class Image : public Graphic, public LayoutSource {
public:
    enum class DrawType { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };

    const Ref<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(const Ref<Sprite>& sprite);
    DrawType GetDrawType() const { return m_drawType; }
    void SetDrawType(DrawType type);
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { Restyle(m_fillAmount, amount > 0 ? Clamp01(amount) : 0); }
    // The pointer passes through pixels that are more transparent than this.
    float MinimumHitAlpha() const { return m_minimumHitAlpha; }
    void SetMinimumHitAlpha(float alpha) { m_minimumHitAlpha = alpha; }

    // Nothing happens without a sprite.
    void SetNativeSize();

    LayoutSize Measure(int axis) override;
    bool Covers(Vector2 point) const override;

protected:
    void BuildGeometry(Geometry& geometry) override;

private:
    friend void DescribeImages(TypeRegistry& types);

    float UnitsPerPixel() const { return Sprite::kDefaultPixelsPerUnit / m_sprite->PixelsPerUnit(); }
    Vector2 NativeSize() const { return m_sprite->GetRect().Size() * UnitsPerPixel(); }
    Rect DrawnRect() const;
    void AddLinearFill(Geometry& geometry, const Rect& rect, const Rect& uv) const;
    void AddRadialFill(Geometry& geometry, const Rect& rect, const Rect& uv) const;

    Ref<Sprite> m_sprite;
    DrawType m_drawType = DrawType::Simple;
    bool m_preservesAspect = false;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    // From the right, from the top, or anticlockwise.
    bool m_isFillReversed = false;
    float m_fillAmount = 1;
    float m_minimumHitAlpha = 0;
};

class RawImage : public Graphic {
public:
    const Ref<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(const Ref<Texture>& texture) { Restyle(m_texture, texture); }
    Rect UvRect() const { return m_uvRect; }
    void SetUvRect(Rect uv) { Restyle(m_uvRect, uv); }

    // Nothing happens without a texture.
    void SetNativeSize();

protected:
    void BuildGeometry(Geometry& geometry) override;

private:
    Ref<Texture> m_texture;
    Rect m_uvRect = Geometry::kWholeTexture;
};

void DescribeImages(TypeRegistry& types);

}  // namespace brannock::engine
