#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class IGameState;

// The calls that the battle screens make into the layers above them: the mode host that
// copies the battle into the scene, the HUD's canvas match and the home screen's hint hand.
// The game scene installs every member (InstallGameHooks); one set per engine.
struct BattleHooks {
    // Copies the playable mode at the resource path into the scene and keeps it as the current
    // mode; none when there is no such template.
    std::function<IGameState*(const std::string& path)> createMode;
    // The dialog canvas's width-or-height match.
    std::function<void(int value)> setMatchCanvas;
    // The home screen's battle hint hand, shown while its flag is off.
    std::function<void()> showHandPVPTutorial;

    static BattleHooks& Current();
    std::vector<std::string_view> Unset() const;
};
