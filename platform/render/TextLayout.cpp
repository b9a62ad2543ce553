/*
 * Turns a string into placed glyphs in three stages. The text, plain or rich, is decoded into one
 * item per code point; the items are grouped into lines, held as index ranges and wrapped at a
 * width; the lines are then stacked and aligned to give each item other than a space its position.
 * Best fit repeats the second stage at falling sizes until the result fits. GlyphInk stands apart:
 * it answers whether one point of a glyph's cell is inked.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/BitmapFont.h"
#include "platform/ui/RichText.h"

namespace platform {

namespace {

struct Item {
    char32_t code;
    float size;  // 0: the label's size
    Color color;
    bool ownColor;
    bool bold;
};

// The lead byte tells how many bytes follow, and the mask keeps its payload bits: for 0xC3 0xA9,
// extra is 1, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 gives 0xE9. A stray continuation byte becomes
// an item with its own value, and a sequence cut off by the end of the run keeps the bits gathered
// so far.
void AppendUtf8(std::string_view s, const RichTextRun* run, std::vector<Item>& out) {
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        std::size_t j = i + 1;
        for (int k = 0; k < extra && j < s.size(); ++k, ++j)
            cp = (cp << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
        Item item{cp, 0, {}, false, false};
        if (run) {
            item.size = static_cast<float>(run->size);
            item.color = run->color;
            item.ownColor = run->hasColor;
            item.bold = run->bold;
        }
        out.push_back(item);
        i = j;
    }
}

std::vector<Item> Items(std::string_view text, bool richText) {
    std::vector<Item> items;
    if (!richText) {
        AppendUtf8(text, nullptr, items);
        return items;
    }
    for (const RichTextRun& run : ParseRichText(text)) AppendUtf8(run.text, &run, items);
    return items;
}

struct Line {
    std::size_t from = 0, to = 0;  // items [from, to)
    float width = 0;               // without trailing spaces
    float size = 0;                // the largest character size
};

float SizeOf(const Item& item, float base) {
    return item.size > 0 ? item.size : base;
}

// Lines of the items at a base size; a width <= 0 never wraps. `brokeWord` tells that a
// word had to break inside.
std::vector<Line> BreakLines(const std::vector<Item>& items, float base, float width,
                             bool* brokeWord = nullptr) {
    std::vector<Line> lines;
    Line line;
    line.size = base;
    float x = 0;
    std::size_t lastSpace = std::string::npos;  // index of the last space on the line
    // Sets the width up to the last character that is not a space, but returns the advance with
    // trailing spaces included, which is the pen position the loop continues from after a wrap.
    auto measure = [&](Line& l) {
        l.width = 0;
        l.size = base;
        float at = 0;
        for (std::size_t i = l.from; i < l.to; ++i) {
            float s = SizeOf(items[i], base);
            at += TextMetrics::Advance(s);
            if (items[i].code != ' ') l.width = at;
            l.size = std::max(l.size, s);
        }
        return at;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.code == '\n') {
            line.to = i;
            measure(line);
            lines.push_back(line);
            // The newline itself belongs to no line, so two in a row leave an empty line of the
            // base size between them.
            line = Line{i + 1, i + 1, 0, base};
            x = 0;
            lastSpace = std::string::npos;
            continue;
        }
        float advance = TextMetrics::Advance(SizeOf(item, base));
        // Spaces do not cause a break and may hang past the edge. The test i > line.from lets the
        // first item of a line stand even when it is wider than the box.
        if (width > 0 && item.code != ' ' && x + advance > width + 1e-3f && i > line.from) {
            // At size 10 each character advances 5, so in a width of 22 the d of "ab cd" would
            // reach 25: the line ends at the space, and the next one starts with c already on it.
            std::size_t breakAt = lastSpace != std::string::npos ? lastSpace : i;
            if (breakAt == i && brokeWord) *brokeWord = true;
            line.to = breakAt;
            measure(line);
            lines.push_back(line);
            std::size_t next = breakAt == lastSpace ? breakAt + 1 : breakAt;
            line = Line{next, next, 0, base};
            lastSpace = std::string::npos;
            // The items between the break and i were passed earlier, so the new line takes them
            // over and x is measured afresh before item i is added.
            line.to = i;
            x = measure(line);
        }
        if (item.code == ' ') lastSpace = i;
        x += advance;
        line.to = i + 1;
    }
    // This also runs for an empty text, which therefore gives one empty line, as does a final
    // newline.
    line.to = items.size();
    measure(line);
    lines.push_back(line);
    return lines;
}

// A line's size starts at the base size and only grows, so small rich-text runs do not pull lines
// closer together.
float LineHeight(const Line& line, const TextStyle& style) {
    return TextMetrics::LineHeight(line.size) * style.lineSpacing;
}

bool Fits(const std::vector<Line>& lines, const TextStyle& style, float width, float height) {
    float total = 0;
    for (const Line& l : lines) {
        if (l.width > width + 1e-3f) return false;
        total += LineHeight(l, style);
    }
    return total <= height + 1e-3f;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, float width, float height) {
    TextLayout out;
    std::vector<Item> items = Items(text, style.richText);
    float size = style.fontSize;
    // Zero would switch wrapping off in BreakLines, so a wrapped box without width gets a tiny
    // positive one instead.
    float wrapWidth = style.wrap ? std::max(width, 1e-3f) : 0;
    std::vector<Line> lines;
    if (style.bestFit) {
        int lo = std::min(style.minSize, style.maxSize),
            hi = std::max(style.minSize, style.maxSize);
        // A size is refused if a word had to break, even when its lines would fit. When no size
        // passes, the loop ends with the lines of the smallest one, and those are laid out.
        for (int s = hi; s >= lo; --s) {
            size = static_cast<float>(s);
            bool brokeWord = false;
            lines = BreakLines(items, size, wrapWidth, &brokeWord);
            if (!brokeWord && Fits(lines, style, width, height)) break;
        }
    } else {
        lines = BreakLines(items, size, wrapWidth);
    }
    out.fontSize = size;
    if (size <= 0) return out;

    if (style.truncate) {
        float total = 0;
        std::size_t kept = 0;
        // Stops at the first line that does not fit: at size 14 and spacing 1 a line is 16.1 high,
        // so a height of 40 keeps two lines (32.2) and a height of 10 keeps none.
        for (; kept < lines.size(); ++kept) {
            float h = LineHeight(lines[kept], style);
            if (total + h > height + 1e-3f) break;
            total += h;
        }
        lines.resize(kept);
    }
    float blockHeight = 0;
    for (const Line& l : lines) blockHeight += LineHeight(l, style);
    // The spare height is negative when the text is taller than the box. With a height of 0 and a
    // block of 16.1, a fraction of one half gives a top of -8.05, centring the text on the origin.
    float top = (height - blockHeight) * VerticalFraction(style.alignment);
    for (const Line& l : lines) {
        float lineHeight = LineHeight(l, style);
        float x = (width - l.width) * HorizontalFraction(style.alignment);
        for (std::size_t i = l.from; i < l.to; ++i) {
            const Item& item = items[i];
            // In a line whose largest size is 20, an item of size 10 is lowered by 7, the
            // difference between cell heights of 14 and 7, so both end on the same bottom edge.
            float s = SizeOf(item, size);
            // Characters stand on a common baseline, centred in the line's height.
            float cellTop = top + (lineHeight - TextMetrics::DotHeight(l.size) * 7) / 2 +
                            TextMetrics::DotHeight(l.size - s) * 7;
            if (item.code != ' ')
                out.glyphs.push_back({item.code, x, cellTop, s,
                                      item.ownColor ? item.color : style.color, item.bold});
            x += TextMetrics::Advance(s);
        }
        top += lineHeight;
    }
    out.lines = static_cast<int>(lines.size());
    return out;
}

bool GlyphInk(char32_t code, float u, float v, bool bold) {
    // The cell has one column more than the picture, which forms the gap between characters.
    // Rounding down, not towards zero, turns a slightly negative u into column -1, which is
    // rejected below.
    int col = static_cast<int>(std::floor(u * (BitmapFont::kGlyphWidth + 1)));
    int row = static_cast<int>(std::floor(v * BitmapFont::kGlyphHeight));
    if (row < 0 || row >= BitmapFont::kGlyphHeight || col < 0) return false;
    auto glyph = BitmapFont::Glyph(code);
    auto ink = [&](int c) {
        return c >= 0 && c < BitmapFont::kGlyphWidth &&
               (glyph[static_cast<std::size_t>(c)] >> row) & 1;
    };
    // Bold repeats each column one step to the right, so its last column spreads into the gap.
    return ink(col) || (bold && ink(col - 1));
}

}  // namespace platform
