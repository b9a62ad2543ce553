/*
 * A share request sets a busy flag and starts a coroutine, which waits for the frame to end,
 * encodes the screen as PNG in a ScreenShot folder, records the path and, outside the editor,
 * opens the share sheet. A failure is carried as text in one error string and logged at the end.
 * The flag is cleared when the routine finishes or when the component is disabled.
 */
#include "framework/kit/utils/TakeScreenShotUtils.h"

#include <filesystem>

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/ShareSheet.h"
#include "platform/storage/FileWrite.h"

namespace Brask::Utils {

void TakeScreenShotUtils::ShareScreenshot() {
    if (isProcessing) return;
    isProcessing = true;  // a second tap in the same frame finds the capture under way
    StartCoroutine(CaptureScreenshot());
}

void TakeScreenShotUtils::OnDisable() {
    // The capture's routine stops with the object: the next request starts a new one.
    isProcessing = false;
}

bool TakeScreenShotUtils::WriteScreenPng(const std::filesystem::path& path, std::string& error) {
    const std::filesystem::path folder = path.parent_path();
    std::error_code ec;
    // A bare file name has an empty parent and refers to the current directory, so the folder
    // check is skipped for it.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        error = "no folder " + folder.string();
        return false;
    }
    std::string png = platform::EncodePng(platform::FrameRenderer::Render(), &error);
    if (png.empty()) return false;
    return platform::WriteWholeFile(path, png, &error);
}

platform::Routine TakeScreenShotUtils::CaptureScreenshot() {
    // Set here too, so a capture started directly, without ShareScreenshot, also holds off further
    // requests.
    isProcessing = true;
    co_await platform::WaitForEndOfFrame{};
    std::filesystem::path folder = platform::Application::dataPath() / "ScreenShot";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string name = platform::Clock::Now().ToString("yyyy-MM-dd-HHmmss") + ".png";
    std::string path = (folder / name).string();
    platform::Debug::Log("Path " + folder.string());
    std::string error;
    // A folder failure becomes error text, which makes the condition below skip the write and go
    // straight to the log.
    if (ec) error = "cannot create " + folder.string() + ": " + ec.message();
    // Cleared before the attempt, so a failure cannot leave the previous capture's path behind.
    lastPath.clear();
    if (error.empty() && WriteScreenPng(path, error)) {
        lastPath = path;
        if (!platform::Application::isEditor)
            platform::ShareSheet::Share(
                {"android.intent.action.SEND", "file://" + path, "image/png"});
    } else {
        platform::Debug::LogError("Screenshot failed: " + error);
    }
    isProcessing = false;
}

}  // namespace Brask::Utils
