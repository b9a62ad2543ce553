#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Brask::Utils {

// Captures the screen as a PNG file under the application's data folder and hands it to the
// share sheet. One capture at a time.
class TakeScreenShotUtils : public platform::Behaviour {
public:
    bool isProcessing = false;

    // Starts a capture unless one is under way.
    void ShareScreenshot();
    // A capture cut off by deactivation or destruction leaves the component idle.
    void OnDisable() override;
    platform::Routine CaptureScreenshot();

    // The file written by the last capture (empty when it failed).
    std::string lastPath;

    // Draws the current frame and writes it as PNG to exactly that path, replacing the file
    // whole; false with the reason in error, also when the path's folder does not exist (it
    // is never created here).
    static bool WriteScreenPng(const std::filesystem::path& path, std::string& error);
};

}  // namespace Brask::Utils
