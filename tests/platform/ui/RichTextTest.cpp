/*
 * Checks how ParseRichText splits tagged text into styled runs and what StripRichText leaves of
 * it. Show flattens a run into one string, so a table of cases can be compared as plain strings.
 * The first table covers tags that take effect, the second texts in which some brackets stay as
 * literal characters.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// A run as text: "[text]" plus its style, e.g. "[Tap]#008000FF b".
std::string Show(const RichTextRun& r) {
    std::string out = "[" + r.text + "]";
    if (r.hasColor) out += "#" + ColorUtility::ToHtmlStringRGBA(r.color);
    if (r.bold) out += " b";
    if (r.italic) out += " i";
    // A size of 0 stands for no size and prints nothing.
    if (r.size) out += " " + std::to_string(r.size);
    return out;
}

std::vector<std::string> Runs(const std::string& text) {
    std::vector<std::string> out;
    for (const RichTextRun& r : ParseRichText(text)) out.push_back(Show(r));
    return out;
}

TEST(RichText, TagsStyleTheirRunsAndNest) {
    // A short colour doubles its digits (#F80 gives FF8800) and gets alpha FF. An unclosed tag
    // holds to the end of the text.
    struct Case {
        std::string text;
        std::vector<std::string> runs;
    } cases[] = {
        {"plain", {"[plain]"}},
        {"<color=green>Tap</color> to <color=red>Pick Up</color> your card !",
         {"[Tap]#008000FF", "[ to ]", "[Pick Up]#FF0000FF", "[ your card !]"}},
        {"<b>bold <i>both</i></b> none", {"[bold ] b", "[both] b i", "[ none]"}},
        {"<size=20><color=#00000000>hidden</color></size>", {"[hidden]#00000000 20"}},
        {"<color=#F80>short</color>", {"[short]#FF8800FF"}},
        {"<color=\"blue\">quoted</color>", {"[quoted]#0000FFFF"}},
        {"<b>never closed", {"[never closed] b"}},
        {"", {}},
    };
    // The text is printed on failure, since all cases share this one line.
    for (const Case& c : cases) EXPECT_EQ(Runs(c.text), c.runs) << c.text;
}

TEST(RichText, WhatIsNoTagStaysText) {
    // In the out-of-order case </b> meets the open <i> and stays as text, then </i> closes the
    // <i>.
    struct Case {
        std::string text;
        std::string shown;
    } cases[] = {
        {"a < b > c", "a < b > c"},                          // not a tag name
        {"<color=nope>x</color>", "<color=nope>x</color>"},  // unknown colour
        {"<size=big>x</size>", "<size=big>x</size>"},        // size is not a number
        {"</b>x", "</b>x"},                                  // closes nothing
        {"<b><i>x</b></i>", "x</b>"},                        // closes out of order
        {"<u>x</u>", "<u>x</u>"},                            // not a tag this text knows
        {"1 <2", "1 <2"},                                    // never closed bracket
        {"<color=red>5 < 6</color>", "5 < 6"},
    };
    for (const Case& c : cases) EXPECT_EQ(StripRichText(c.text), c.shown) << c.text;
}

}  // namespace
}  // namespace platform
