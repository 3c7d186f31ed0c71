// Texts on a canvas, and in the world.
#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace brannock::engine {

// What `Text` and `MeshText` share. They are two classes only so that a lookup can tell them apart.
class TextGraphic : public Graphic, public LayoutSource {
public:
    const std::string& GetText() const { return m_text; }
    virtual void SetText(const std::string& text);
    const TextStyle& Style() const { return m_style; }
    void SetStyle(const TextStyle& style);
    int FontSize() const { return m_style.fontSize; }
    void SetFontSize(int size);

    // Without wrapping.
    float PreferredWidth() { return Measure(0).preferred; }
    // At the rectangle's width.
    float PreferredHeight() { return Measure(1).preferred; }
    // How any text would be shown in this one's rectangle and style.
    TextLayout LayOut(std::string_view text) const { return LayOutText(text, m_style, GetRectTransform().GetRect()); }

    LayoutSize Measure(int axis) override;

protected:
    void BuildGeometry(Geometry& geometry) override;

private:
    struct Measured {
        float room, size;
    };

    void Invalidate();

    std::string m_text;
    TextStyle m_style;
    std::optional<Measured> m_measured[2];
};

class Text : public TextGraphic {};

class MeshText : public TextGraphic {};

// A mesh text that a camera draws, aligned about its object's origin. It does not wrap.
class WorldText : public Renderer {
public:
    const std::string& GetText() const { return m_text; }
    void SetText(const std::string& text) { Restyle(m_text, text); }
    const TextStyle& Style() const { return m_style; }
    void SetStyle(const TextStyle& style) { Restyle(m_style, style); }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { Restyle(m_color, color); }

protected:
    void BuildGeometry(Geometry& geometry) override;

private:
    std::string m_text;
    TextStyle m_style{.fontSize = 36, .alignment = TextAnchor::MiddleCenter};
    Color m_color;
};

void DescribeTexts(TypeRegistry& types);

}  // namespace brannock::engine
