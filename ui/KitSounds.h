#pragma once

#include <functional>
#include <string>

// Where the kit's effects send their one-shot sounds: the game's audio manager installs a
// player for the current engine. Without one the sounds are skipped.
class KitSounds {
public:
    using Player = std::function<void(const std::string& clipName, float volume, float pitch)>;

    static void SetPlayer(Player player);
    static bool HasPlayer();
    static void PlayOneShot(const std::string& clipName, float volume, float pitch);
};
