// Breaks a text into lines and places its glyphs.
#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/layout.h"

namespace brannock::engine {

// Leaves a square as wide as the font size empty, for a picture to be laid over.
inline constexpr char32_t kPlaceholderGlyph = U'\u2001';

// Kept as state: every style is laid out and drawn with the one font.
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct TextStyle {
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Reads <color=…>, <size=…> and <link=…>, and passes over <b> and <i>. Any other tag is shown as it stands.
    bool richText = true;
    // Between words, and between Chinese characters.
    bool wrap = true;
    // Drops the lines that do not fit wholly.
    bool truncate = true;
    // Shrinks the font, at most to `minFontSize`, until the text fits.
    bool bestFit = false;
    int minFontSize = 10;

    bool operator==(const TextStyle&) const = default;
};

struct Glyph {
    char32_t character = 0;
    // Where it stands in the text, tags included, in UTF-16 units.
    int index = 0;
    float fontSize = 0, advance = 0;
    // Of a colour tag.
    std::optional<Color> color;
    // The pen, on the baseline.
    Vector2 position;
    // The id of a link tag.
    std::shared_ptr<const std::string> link;
};

struct TextLayout {
    // One quad for each glyph that is neither a blank nor a placeholder, drawn at so many pixels to a unit.
    void AddTo(Geometry& geometry, Color color, float pixelsPerUnit) const;
    // The id of the link that is shown at that point.
    std::optional<std::string> LinkAt(Vector2 point) const;

    // Those that are shown, blanks included.
    std::vector<Glyph> glyphs;
    // How much of the text comes before the first line that was dropped, in UTF-16 units.
    int visibleLength = 0;
    // Of all lines, dropped or not.
    Vector2 size;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& rect);

}  // namespace brannock::engine
