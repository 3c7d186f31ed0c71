/*
 * Turns a text with tags into placed glyphs, and those into textured quads. GlyphReader strips the
 * tags and styles the glyphs, LineLength cuts them into lines, and PlaceLine sets each line below
 * the last. LayOutText repeats this at smaller sizes when best fit asks for it. Glyphs keep their
 * index in the source text, in UTF-16 units with tags counted, so that a cut can be reported in
 * terms of that text. LinkAt and AddTo then work from the finished layout.
 */
#include "engine/ui/text_layout.h"

#include "base/number.h"
#include "engine/render/font.h"

namespace brannock::engine {
namespace {

// A rectangle that was sized to a text holds it in spite of rounding.
constexpr float kSlack = 0.01f;
// Counts both brackets. A '<' with no '>' within this length is plain text, which also keeps the
// search short.
constexpr size_t kLongestTag = 32;
constexpr std::u32string_view kLinkTag = U"<link=";
constexpr int kSpacesInTab = 4;
constexpr int kLargestFont = 1000;

// Control characters count as blank, line feeds included. A no-break space does not, so it offers
// no break of its own.
bool IsBlank(char32_t c) { return c <= U' ' || c == U'\u3000'; }

// Lines may break on either side of these, without a space. The gap from 0xAC00 leaves out the
// Hangul syllables, as Korean puts spaces between words.
bool IsIdeographic(char32_t c) { return (c >= 0x2E80 && c < 0xAC00) || c >= 0xF900 || c == kPlaceholderGlyph; }

// In shares of the font size. The tab is tested before the other control characters, which have no
// width.
float AdvanceOf(char32_t c) {
    if (c == kPlaceholderGlyph) return 1;
    if (c == U'\t') return kSpacesInTab * Font::Advance(U' ');
    return c < U' ' ? 0 : Font::Advance(c);
}

// Punctuation outranks the ideographs: no line starts with a closing mark or ends with an opening
// one through a break found here. A blank before the gap outranks both.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kClosing = U",.!?;:)]，。、！？；：）》」』】”’…", kOpening = U"([（《「『【“‘";
    if (IsBlank(before)) return true;
    if (kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos) return false;
    return before == U'-' || IsIdeographic(before) || IsIdeographic(after);
}

// Turns a text into glyphs that are styled, but not yet placed.
class GlyphReader {
public:
    explicit GlyphReader(const TextStyle& style) : m_style(style) {}

    // `scale` applies to every font size.
    std::vector<Glyph> Read(std::u32string_view text, float scale) && {
        std::vector<Glyph> glyphs;
        for (int index = 0; !text.empty();) {
            const size_t tagLength = m_style.richText ? ReadTag(text) : 0, length = std::max<size_t>(tagLength, 1);
            if (const char32_t c = text.front(); tagLength == 0) {
                // The innermost open size tag wins. The clamp comes before the scale, so best fit
                // can shrink even the largest font.
                const float size = Clamp(m_sizes.empty() ? m_style.fontSize : m_sizes.back(), 1, kLargestFont) * scale;
                glyphs.push_back(
                    {c, index, size, AdvanceOf(c) * size, m_colors.empty() ? std::nullopt : m_colors.back()});
                glyphs.back().link = m_link;
            }
            // Tags count too: in "<b>a" the letter has index 3. A character above 0xFFFF takes two
            // units, a surrogate pair.
            for (const char32_t c : text.substr(0, length)) index += c > 0xFFFF ? 2 : 1;
            text.remove_prefix(length);
        }
        return glyphs;
    }

private:
    // The length of the tag with which the text begins, or 0.
    size_t ReadTag(std::u32string_view text) {
        if (text.starts_with(kLinkTag)) return ReadLink(text);
        const size_t end = text.front() == U'<' ? text.substr(0, kLongestTag).find(U'>') : text.npos;
        if (end == text.npos) return 0;
        const std::string tag = ToLower(ReplaceAll(ToUtf8(text.substr(1, end - 1)), "\"", ""));
        // Without a '=', find returns npos and adding 1 wraps to 0, so the value is the whole tag,
        // which no branch then uses.
        const std::string_view value = std::string_view(tag).substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) {
            // A colour that cannot be parsed is pushed as well, as no colour, so that its closing
            // tag does not end an outer one.
            m_colors.push_back(TryParseColor(value));
        } else if (tag.starts_with("size=")) {
            m_sizes.push_back(TryParse<int>(value).value_or(m_style.fontSize));
        } else if (tag == "/color" && !m_colors.empty()) {
            m_colors.pop_back();
        } else if (tag == "/size" && !m_sizes.empty()) {
            m_sizes.pop_back();
        } else if (tag == "/link") {
            // Links do not nest: this ends whichever is open, and a new link tag simply replaces
            // the last.
            m_link = nullptr;
        } else if (tag != "b" && tag != "/b" && tag != "i" && tag != "/i") {
            // Unknown tags, and closing colour or size tags with nothing open, stay visible as
            // text. Bold and italic tags are dropped without effect.
            return 0;
        }
        return end + 1;
    }

    // An id may be an address, so it keeps its case and has no longest length.
    size_t ReadLink(std::u32string_view text) {
        const size_t end = text.find(U'>');
        if (end == text.npos) return 0;
        const std::string id = ToUtf8(text.substr(kLinkTag.size(), end - kLinkTag.size()));
        // The glyphs of a link share this one string, which lives as long as any of them.
        m_link = std::make_shared<std::string>(ReplaceAll(id, "\"", ""));
        return end + 1;
    }

    // Only a reference, so the style must outlive the reader.
    const TextStyle& m_style;
    std::shared_ptr<const std::string> m_link;
    std::vector<std::optional<Color>> m_colors;
    std::vector<int> m_sizes;
};

// How many of the glyphs go on the first line: at least one, if there is one. Blanks may hang over the edge.
size_t LineLength(std::span<const Glyph> glyphs, float room) {
    size_t lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t character = glyphs[i].character;
        if (character == U'\n') return i + 1;
        width += glyphs[i].advance;
        // The first glyph is taken however wide it is, or the caller's loop would never advance.
        if (i == 0 || IsBlank(character)) continue;
        if (MayBreakBetween(glyphs[i - 1].character, character)) lastBreak = i;
        // With a room of 30 and advances of 10, "ab cd" overflows at 'c' and breaks before it,
        // leaving "ab " on the line. "abcd" has no break and is split before 'd'.
        if (width > room + kSlack) return lastBreak > 0 ? lastBreak : i;
    }
    return glyphs.size();
}

// Places the glyphs of a line whose top is at `top`, and returns the line's size.
Vector2 PlaceLine(std::span<Glyph> line, const Rect& rect, float top, float alignment, float emptyFontSize) {
    float pen = 0, width = 0, fontSize = line.empty() ? emptyFontSize : 0;
    for (Glyph& glyph : line) {
        glyph.position.x = std::exchange(pen, pen + glyph.advance);
        // Blanks at the end move the pen but not the width, so right-aligned text ends at its last
        // visible glyph.
        if (!IsBlank(glyph.character)) width = pen;
        fontSize = std::max(fontSize, glyph.fontSize);
    }
    // The largest font on the line sets the baseline, which all its glyphs share.
    const Vector2 start(rect.x + (rect.width - width) * alignment, top - fontSize * Font::Ascent());
    for (Glyph& glyph : line) glyph.position += start;
    return {width, fontSize * Font::LineHeight()};
}

TextLayout LayOutScaled(std::string_view text, const TextStyle& style, const Rect& rect, float scale) {
    TextLayout layout{GlyphReader(style).Read(ToUtf32(text), scale), Utf16Length(text)};
    const Vector2 alignment = AlignmentShare(style.alignment);
    const float room = style.wrap ? rect.width : std::numeric_limits<float>::infinity();

    std::span<Glyph> rest = layout.glyphs;
    size_t shown = 0;
    float depth = 0, shownHeight = 0;
    // Runs at least once, so an empty text is still one line high. A line feed at the end opens
    // one more empty line.
    for (bool hasLine = true, isCut = false; hasLine;) {
        const std::span<Glyph> line = rest.first(LineLength(rest, room));
        const Vector2 size = PlaceLine(line, rect, rect.Max().y - depth, alignment.x, style.fontSize * scale);
        // Cut lines count as well, so best fit and measuring see the whole text. Line spacing is
        // added only between lines: two lines of 20 at a spacing of 1.5 are 50 high.
        layout.size = glm::max(layout.size, Vector2(size.x, depth + size.y));
        // Once a line is cut, all later ones are, because the shown glyphs must be an unbroken run
        // from the start.
        isCut = isCut || (style.truncate && depth + size.y > rect.height + kSlack);
        if (!isCut) {
            shown += line.size();
            shownHeight = layout.size.y;
        }
        depth += size.y * style.lineSpacing;
        rest = rest.subspan(line.size());
        hasLine = !rest.empty() || (!line.empty() && line.back().character == U'\n');
    }

    // Read before the resize drops the first cut glyph. With nothing shown the answer is 0, as the
    // first glyph's own index would count the tags before it.
    if (shown < layout.glyphs.size()) layout.visibleLength = shown > 0 ? layout.glyphs[shown].index : 0;
    layout.glyphs.resize(shown);
    // Lines were placed from the top, so they sink by a share of the spare height: 40 in 100,
    // centred, moves down by 30. Text taller than the rectangle moves up instead.
    for (Glyph& glyph : layout.glyphs) glyph.position.y -= (rect.height - shownHeight) * alignment.y;
    return layout;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& rect) {
    const int fullSize = Clamp(style.fontSize, 1, kLargestFont);
    for (int size = fullSize;; --size) {
        // Scaling keeps size tags in proportion: at 30 instead of 40, a tag of 20 gives 15.
        TextLayout layout = LayOutScaled(text, style, rect, static_cast<float>(size) / fullSize);
        const bool fits = glm::all(glm::lessThanEqual(layout.size, rect.Size() + kSlack));
        // Sizes fall one by one, so the first that fits is the largest. The smallest is returned
        // even if it does not fit.
        if (!style.bestFit || fits || size <= std::max(style.minFontSize, 1)) return layout;
    }
}

std::optional<std::string> TextLayout::LinkAt(Vector2 point) const {
    for (const Glyph& glyph : glyphs) {
        const float height = glyph.fontSize * Font::LineHeight(),
                    top = glyph.position.y + glyph.fontSize * Font::Ascent();
        // The box spans the whole advance and line height, so the blanks within a link answer too.
        if (glyph.link && Rect{glyph.position.x, top - height, glyph.advance, height}.Contains(point))
            return *glyph.link;
    }
    return std::nullopt;
}

void TextLayout::AddTo(Geometry& geometry, Color color, float pixelsPerUnit) const {
    // A second pass, if the atlas filled up on the way and the first glyphs were left in the old one.
    for (int pass = 0; pass < 2 && geometry.texture != Font::Atlas(); ++pass) {
        geometry.vertices.clear();
        geometry.indices.clear();
        // Noted before any glyph is rasterised, so that the loop's condition can tell whether the
        // atlas was replaced meanwhile.
        geometry.texture = Font::Atlas();
        for (const Glyph& glyph : glyphs) {
            if (IsBlank(glyph.character) || glyph.character == kPlaceholderGlyph) continue;
            const auto [rect, uv] = Font::Rasterize(glyph.character, RoundToInt(glyph.fontSize * pixelsPerUnit));
            const Vector2 corner = glyph.position + rect.Min() * glyph.fontSize, extent = rect.Size() * glyph.fontSize;
            // A tag's colour keeps its hue but fades with the text: an alpha of 0.5 in each gives
            // 0.25.
            geometry.AddQuad({corner.x, corner.y, extent.x, extent.y}, uv,
                             glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color);
        }
    }
}

}  // namespace brannock::engine
