#pragma once

// Start-up marks kept in the preference store.
class CacheStart {
public:
    static constexpr const char* kRunStartGame = "isRunStartGame";

    // True only when the stored value is 1; a write stores 1 or 0. The splash clears it.
    static bool isRunStartGame();
    static void SetIsRunStartGame(bool value);
};
