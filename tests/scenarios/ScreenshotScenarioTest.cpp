/*
 * Drives the program with typed commands and checks its screenshot command from the outside. The
 * picture test reads the rectangles and colours of plain UI images from the live program during a
 * run, then decodes the saved PNG and counts the pixels that match. The other two tests give the
 * command no file or a missing folder and expect different exit codes: 2 for a line that is not a
 * valid command, 3 for one refused when carried out.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/render/FrameImage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/ScenarioRunner.h"

using tallyfold::ScenarioRunner;

namespace {

struct Expected {
    std::string name;
    platform::Rect rect;  // screen pixels from the bottom-left corner
    platform::Color32 color;
};

// The walk starts at the object itself, so the object named GoldUI counts as being under GoldUI.
bool Under(const platform::GameObject& go, const std::string& ancestor) {
    for (const platform::Transform* t = &go.transform(); t; t = t->parent())
        if (t->gameObject().name() == ancestor) return true;
    return false;
}

// Opaque pictures without a texture: the counters' boxes and icons and the home buttons.
std::vector<Expected> ColouredRectangles() {
    std::vector<Expected> out;
    for (platform::Image* image : platform::FindObjectsOfType<platform::Image>()) {
        const platform::GameObject& go = image->gameObject();
        bool counter = Under(go, "GoldUI") || Under(go, "GemUI");
        bool button = Under(go, "HomeUI") && go.GetComponent<platform::Button>();
        if (!counter && !button) continue;
        if (image->sprite() && image->sprite()->texture) continue;
        // A translucent image blends with what lies behind it, so its pixels would not equal its
        // own colour.
        if (image->visibleAlpha() < 1) continue;
        platform::Rect r = image->rectTransform()->worldRect();
        // The pixel loops skip a border of one pixel, so a side of 4 still leaves 2 pixels to look
        // at.
        if (r.width < 4 || r.height < 4) continue;
        out.push_back({go.name(), r, platform::Color32(image->color())});
    }
    return out;
}

}  // namespace

TEST(ScreenshotScenario, TheHomeScreenPictureShowsTheCountersAndButtonsInTheirColours) {
    ScenarioRunner run;
    run.args = {"--screen", "540x960"};
    std::filesystem::path file = run.dataDir().parent_path() / "home.png";
    std::vector<Expected> expected;
    ASSERT_EQ(run.Run("wait 2\n").exitCode, 0);  // past the first visit's dimmed hint
    // The rectangles are copied out while the program is alive, because the pixels are compared
    // only after Run has returned.
    run.inspect = [&](tallyfold::Program&) { expected = ColouredRectangles(); };
    run.inspectOnlyReads = true;
    auto r = run.Run("wait 2\nscreenshot " + file.string() + "\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(r.Printed("screenshot saved to " + file.string()));

    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    platform::FrameImage image;
    std::string error;
    ASSERT_TRUE(platform::DecodePng(bytes.str(), image, &error)) << error;
    EXPECT_EQ(image.width, 540);
    EXPECT_EQ(image.height, 960);

    // Each rectangle shows its own colour over most of its area (labels and icons cover the
    // rest).
    ASSERT_GE(expected.size(), 8u);
    int checkedButtons = 0;
    for (const Expected& e : expected) {
        int inside = 0, matching = 0;
        // The edges are left out by one pixel: y 100 and height 50 give rows 101 to 148.
        for (int y = static_cast<int>(e.rect.y) + 1;
             y < static_cast<int>(e.rect.y + e.rect.height) - 1; ++y) {
            for (int x = static_cast<int>(e.rect.x) + 1;
                 x < static_cast<int>(e.rect.x + e.rect.width) - 1; ++x) {
                ++inside;
                // Rectangles count y from the bottom and the image counts rows from the top, so y
                // 0 is row 959 of 960.
                platform::Color32 p = image.At(x, image.height - 1 - y);
                matching += p.r == e.color.r && p.g == e.color.g && p.b == e.color.b;
            }
        }
        ASSERT_GT(inside, 0) << e.name;
        platform::Color32 mid = image.At(static_cast<int>(e.rect.x + e.rect.width / 2),
                                         image.height - 1 - static_cast<int>(e.rect.y + 2));
        // Doubling avoids a rounded division and asks for strictly more than half: 50 of 100
        // pixels fail.
        EXPECT_GT(matching * 2, inside)
            << e.name << " shows its colour on " << matching << " of " << inside << " pixels; "
            << int(e.color.r) << "," << int(e.color.g) << "," << int(e.color.b) << " vs "
            << int(mid.r) << "," << int(mid.g) << "," << int(mid.b);
        checkedButtons += e.name != "GoldUI" && e.name != "GemUI";
    }
    EXPECT_GE(checkedButtons, 5);
}

TEST(ScreenshotScenario, AScreenshotWithoutAFileIsALineError) {
    ScenarioRunner run;
    auto r = run.Run("screenshot\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.errors.find("screenshot needs a file"), std::string::npos) << r.errors;
}

TEST(ScreenshotScenario, AScreenshotIntoAMissingFolderIsRefusedAndMakesNoFolder) {
    ScenarioRunner run;
    // Two levels are missing and the last check looks at the upper one, so a partly created path
    // is caught too.
    const std::filesystem::path missing = run.dataDir().parent_path() / "no" / "such";
    auto r = run.Run("screenshot " + (missing / "x.png").string() + "\n");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.errors.find("screenshot not saved: no folder " + missing.string()),
              std::string::npos)
        << r.errors << r.output;
    EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));
}
