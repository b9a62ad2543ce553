#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace platform {

// A stretch of a label's text with one style.
struct RichTextRun {
    std::string text;
    bool hasColor = false;  // a colour tag encloses the run
    Color color;
    bool bold = false;
    bool italic = false;
    int size = 0;  // from a size tag; 0 for the label's own size
};

// Splits a text with rich-text tags into styled runs: <b>, <i>, <size=N> and
// <color=NAME|#RGB|#RGBA|#RRGGBB|#RRGGBBAA>, each closed by its </...> in nesting order.
// A tag that is not one of these, a malformed one, or a closing tag that does not match
// the innermost open tag stays in the text as it stands; an open tag never closed styles
// the rest of the text. Runs are never empty.
std::vector<RichTextRun> ParseRichText(std::string_view text);

// The text as a label shows it: the recognised tags left out.
std::string StripRichText(std::string_view text);

}  // namespace platform
