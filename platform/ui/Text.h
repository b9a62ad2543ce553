/*
 * Holds the settings of a text label as plain values. The setters store what they are given and do
 * nothing more, so code that measures or shows the label has to read the current values after a
 * change. Settings do not affect one another and can be made in any order.
 */
#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

// Whether lines break at the box's width, and whether lines below the box are left out.
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A text label. The string is UTF-8 and kept as given, rich-text tags included.
class Text : public Graphic {
public:
    // The reference follows the label: copy the string to keep it past the next SetText.
    const std::string& text() const { return text_; }
    // Taken by value and moved in, so passing a temporary costs no copy of the characters.
    void SetText(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s) { fontSize_ = s; }
    const std::string& font() const { return font_; }
    void SetFont(std::string f) { font_ = std::move(f); }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool supportRichText() const { return richText_; }
    // Does not alter the stored string; text() returns the tags either way.
    void SetSupportRichText(bool v) { richText_ = v; }
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool v) { bestFit_ = v; }
    int resizeTextMinSize() const { return bestFitMin_; }
    // Not compared with the maximum, so the pair may be out of order while both are being changed.
    void SetResizeTextMinSize(int v) { bestFitMin_ = v; }
    int resizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int v) { bestFitMax_ = v; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v) { lineSpacing_ = v; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode v) { horizontalOverflow_ = v; }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode v) { verticalOverflow_ = v; }

private:
    std::string text_;
    int fontSize_ = 14;
    std::string font_ = "Arial";
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
    float lineSpacing_ = 1;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
};

}  // namespace platform
