/*
 * Checks a component that captures the screen, stores it as a PNG and asks for it to be shared,
 * using a 64 by 32 screen covered by a red image. A request marks the component as processing, and
 * the engine step after it does the capture, the write and the share. The start time is set by
 * hand, so file names can be predicted. Other tests make sure that a failed write or a deactivated
 * object does not block later requests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/kit/utils/TakeScreenShotUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/FrameImage.h"
#include "platform/render/ShareSheet.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TempDir.h"

using Brask::Utils::TakeScreenShotUtils;

namespace {

platform::EngineConfig Config(const std::filesystem::path& dir) {
    platform::EngineConfig c;
    c.dataDir = dir;
    c.screenWidth = 64;
    c.screenHeight = 32;
    // Time of day 14:25:01 becomes the "142501" at the end of the expected file name.
    c.clockStartUtc =
        platform::DateTime::FromParts(2024, 3, 5, 14, 25, 1, 0, platform::DateTimeKind::Utc);
    return c;
}

class ScreenshotUtilsTest : public ::testing::Test {
protected:
    // Declared before the engine, which takes its data directory from it. Destruction runs in
    // reverse, so the engine is gone before this object is.
    TempDir dir;
    platform::Engine engine{Config(dir.path())};
    platform::LogCapture log;
    TakeScreenShotUtils* shot =
        platform::GameObject::Create("share")->AddComponent<TakeScreenShotUtils>();
    std::filesystem::path folder = dir.path() / "Data" / "ScreenShot";

    ScreenshotUtilsTest() {
        auto* canvas = platform::CreateUIObject<platform::Canvas>("Canvas");
        canvas->uiScaleMode = platform::ScaleMode::ConstantPixelSize;
        auto* image = platform::CreateUIObject<platform::Image>("full", &canvas->transform());
        // Ties the image to opposite corners of the canvas, so the pixel sampled at (10, 10) falls
        // on red.
        image->rectTransform()->SetAnchors({0, 0}, {1, 1});
        image->SetColor(platform::Color(1, 0, 0, 1));
    }
    platform::FrameImage Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        platform::FrameImage img;
        // ASSERT_TRUE needs a function returning void, so a failed decode is recorded here and the
        // image is still returned; the caller's size checks then run on whatever it holds.
        EXPECT_TRUE(platform::DecodePng(bytes.str(), img));
        return img;
    }
};

}  // namespace

TEST_F(ScreenshotUtilsTest, TwoTapsInOneFrameMakeOneCaptureAndOneShare) {
    shot->ShareScreenshot();
    // Arrives while the first request is still processing and is dropped, hence a single share
    // after the step.
    shot->ShareScreenshot();
    EXPECT_TRUE(shot->isProcessing);
    engine.Step();
    EXPECT_FALSE(shot->isProcessing);
    auto file = folder / "2024-03-05-142501.png";
    EXPECT_EQ(shot->lastPath, file.string());
    ASSERT_TRUE(std::filesystem::exists(file));
    platform::FrameImage img = Read(file);
    EXPECT_EQ(img.width, 64);
    EXPECT_EQ(img.height, 32);
    EXPECT_EQ(img.At(10, 10), platform::Color32(255, 0, 0, 255));
    EXPECT_EQ(log.Count("Path " + folder.string()), 1);
    const auto& shares = platform::ShareSheet::requests();
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].action, "android.intent.action.SEND");
    EXPECT_EQ(shares[0].stream, "file://" + file.string());
    EXPECT_EQ(shares[0].type, "image/png");
}

TEST_F(ScreenshotUtilsTest, CapturesInOneSecondShareTheFileName) {
    shot->ShareScreenshot();
    // Two steps of 0.1 s stay within the same second. Names go down to seconds, so the second
    // capture replaces the first file: two shares, one file.
    engine.Step(0.1);
    shot->ShareScreenshot();
    engine.Step(0.1);
    EXPECT_EQ(platform::ShareSheet::requests().size(), 2u);
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(folder)) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST_F(ScreenshotUtilsTest, AFailedWriteIsReportedAndTheNextRequestIsAccepted) {
    std::filesystem::create_directories(dir.path() / "Data");
    // A regular file at the folder's path makes the write fail in the real file system. The
    // temporary stream closes at the end of this statement, so the file is in place before the
    // capture.
    std::ofstream(folder) << "a file where the folder should be";
    shot->ShareScreenshot();
    engine.Step();
    EXPECT_FALSE(shot->isProcessing);
    // The path is filled in after a successful write, so the later non-empty check proves that the
    // second request got through.
    EXPECT_TRUE(shot->lastPath.empty());
    EXPECT_EQ(log.Count("Screenshot failed: "), 1);
    EXPECT_TRUE(platform::ShareSheet::requests().empty());
    std::filesystem::remove(folder);
    shot->ShareScreenshot();
    engine.Step();
    EXPECT_FALSE(shot->lastPath.empty());
}

TEST_F(ScreenshotUtilsTest, ACaptureCutOffByDeactivationLeavesTheNextRequestAccepted) {
    shot->ShareScreenshot();
    // Stops the capture before its frame comes. The processing flag has to be cleared all the
    // same, or the next request would be dropped like a second tap.
    shot->gameObject().SetActive(false);
    engine.Step();
    EXPECT_FALSE(shot->isProcessing);
    EXPECT_TRUE(platform::ShareSheet::requests().empty());
    shot->gameObject().SetActive(true);
    shot->ShareScreenshot();
    engine.Step();
    EXPECT_FALSE(shot->lastPath.empty());
    // One share in total: reactivating the object does not resume the capture that was cut off.
    EXPECT_EQ(platform::ShareSheet::requests().size(), 1u);
}

TEST_F(ScreenshotUtilsTest, AWriteToAMissingFolderIsRefusedAndCreatesNothing) {
    std::string error;
    const auto missing = dir.path() / "no" / "such";
    // The writer expects its folder to exist. It names the missing parent folder in the error, not
    // the file, and does not create even the first level, "no".
    EXPECT_FALSE(TakeScreenShotUtils::WriteScreenPng(missing / "x.png", error));
    EXPECT_EQ(error, "no folder " + missing.string());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "no"));
    EXPECT_TRUE(TakeScreenShotUtils::WriteScreenPng(dir.path() / "x.png", error)) << error;
}
