/*
 * Connects text components to the text layout: it keeps their text and style, measures them for
 * the layout and builds their geometry. On a canvas, a change drops the cached sizes and marks the
 * size dirty, and the next Measure lays the text out again. WorldText has no rectangle, so it is
 * laid out about the origin and then scaled to world units.
 */
#include "engine/ui/text.h"

#include "base/reflection/type_registry.h"

namespace brannock::engine {
namespace {

// Describes one member of the style as a field of its own. The setter changes a copy and hands it
// to SetStyle, so the usual handling of a changed style still runs. T needs only Style and
// SetStyle, which TextGraphic and WorldText both have.
template <auto part, class T>
void DescribeStylePart(TypeBuilder<T>& type, std::string_view name) {
    type.Field(
        name, [](T& self) { return self.Style().*part; },
        [](T& self, std::remove_cvref_t<decltype(TextStyle().*part)> value) {
            TextStyle style = self.Style();
            style.*part = value;
            self.SetStyle(style);
        });
}

template <class T>
void DescribeTextAndFont(TypeBuilder<T>& type) {
    type.Field("text", &T::GetText, &T::SetText).Property("Text", &T::GetText, &T::SetText);
    DescribeStylePart<&TextStyle::fontSize>(type, "fontSize");
    DescribeStylePart<&TextStyle::lineSpacing>(type, "lineSpacing");
    DescribeStylePart<&TextStyle::alignment>(type, "alignment");
    DescribeStylePart<&TextStyle::richText>(type, "richText");
}

}  // namespace

void TextGraphic::SetText(const std::string& text) {
    if (Restyle(m_text, text)) Invalidate();
}

void TextGraphic::SetStyle(const TextStyle& style) {
    if (Restyle(m_style, style)) Invalidate();
}

void TextGraphic::SetFontSize(int size) {
    if (Restyle(m_style.fontSize, size)) Invalidate();
}

void TextGraphic::Invalidate() {
    // The cache compares only the room, so each change of text or style has to pass through here.
    m_measured[0] = m_measured[1] = std::nullopt;
    SetSizeDirty();
}

LayoutSize TextGraphic::Measure(int axis) {
    // The width is measured without regard to the rectangle, but the height depends on its width.
    // The width must therefore be settled before axis 1 is measured.
    const float room = axis == 0 ? 0 : GetRectTransform().GetRect().width;
    std::optional<Measured>& measured = m_measured[axis];
    if (!measured || measured->room != room) {
        TextStyle style = m_style;
        style.wrap = style.wrap && axis == 1;
        // No height is given to the layout below, so best fit would shrink the font for nothing.
        // Truncation may stay, as the layout's size includes the lines that are cut.
        style.bestFit = false;
        // Rounded up, so that 120.3 asks for 121 and the text fits the room it asked for.
        measured = {room, std::ceil(LayOutText(m_text, style, {.width = room}).size[axis])};
    }
    return {.preferred = measured->size};
}

void TextGraphic::BuildGeometry(Geometry& geometry) {
    const Ref<Canvas> canvas = GetCanvas();
    // The scale factor sets only the resolution of the glyphs: size 20 at a factor of 2 is
    // rasterised at 40 but still placed at 20.
    LayOut(m_text).AddTo(geometry, GetColor(), canvas ? canvas->ScaleFactor() : 1);
}

void WorldText::BuildGeometry(Geometry& geometry) {
    TextStyle style = m_style;
    // In the empty rectangle used here, wrapping would break at every chance, truncation would cut
    // the lines and best fit would shrink the font.
    style.wrap = style.truncate = style.bestFit = false;
    LayOutText(m_text, style, {}).AddTo(geometry, m_color, 1);
    for (Vertex& vertex : geometry.vertices) vertex.position /= Sprite::kDefaultPixelsPerUnit;
}

void DescribeTexts(TypeRegistry& types) {
    auto graphic = types.Class<TextGraphic, Graphic>("TextGraphic");
    DescribeTextAndFont(graphic);
    // These four are left out for WorldText, which lays its text out without them.
    DescribeStylePart<&TextStyle::wrap>(graphic, "wrap");
    DescribeStylePart<&TextStyle::truncate>(graphic, "truncate");
    DescribeStylePart<&TextStyle::bestFit>(graphic, "bestFit");
    DescribeStylePart<&TextStyle::minFontSize>(graphic, "minFontSize");
    graphic.Property("FontSize", &TextGraphic::FontSize, &TextGraphic::SetFontSize)
        .Property("PreferredWidth", &TextGraphic::PreferredWidth)
        .Property("PreferredHeight", &TextGraphic::PreferredHeight);
    types.Class<Text, TextGraphic>("Text");
    types.Class<MeshText, TextGraphic>("MeshText");

    auto world = types.Class<WorldText, Renderer>("WorldText");
    DescribeTextAndFont(world);
    world.Field("color", &WorldText::GetColor, &WorldText::SetColor)
        .Property("Color", &WorldText::GetColor, &WorldText::SetColor);
}

}  // namespace brannock::engine
