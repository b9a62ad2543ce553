#pragma once

#include <filesystem>
#include <string>

namespace platform {

class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static const std::string& version();
    static std::filesystem::path persistentDataPath();
    // The application's own folder: "Data" inside the data directory.
    static std::filesystem::path dataPath();
    // Whether the program runs as the editor: never.
    static constexpr bool isEditor = false;
    static bool isPaused();
};

enum class ScreenOrientation { Portrait, LandscapeLeft };

class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int width();
    static int height();
    static ScreenOrientation orientation();
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
};

}  // namespace platform
