#include "ui/KitSounds.h"

#include "platform/core/Engine.h"

namespace {

struct KitSoundsState {
    KitSounds::Player player;
};

KitSoundsState& State() {
    return platform::Engine::Current().Extension<KitSoundsState>();
}

}  // namespace

void KitSounds::SetPlayer(Player player) {
    State().player = std::move(player);
}

bool KitSounds::HasPlayer() {
    return static_cast<bool>(State().player);
}

void KitSounds::PlayOneShot(const std::string& clipName, float volume, float pitch) {
    // A copy, so a player that replaces itself while playing stays alive for the call.
    if (KitSounds::Player p = State().player) p(clipName, volume, pitch);
}
