#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/kit/SingletonMono.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/world/Animator.h"

// The game scene's music and sound effects: one music source, one effects source, three
// effect lists addressed by clip name (the first clip of that exact name) and two saved
// switches. A missing clip or a switched-off channel is a silent no-op.
class AudioManager : public Brask::SingletonMono<AudioManager> {
public:
    static constexpr const char* kMusicKey = "MusicVolume";
    static constexpr const char* kSFXKey = "SFXVolume";

    platform::Ref<platform::AudioSource> curMusic;
    platform::Ref<platform::AudioSource> curVFX;
    platform::Ref<platform::AudioClip> mainMusic;
    platform::Ref<platform::AudioClip> cardEvilutionMusic;
    std::vector<platform::Ref<platform::AudioClip>> effects;
    std::vector<platform::Ref<platform::AudioClip>> effectsBattle;
    std::vector<platform::Ref<platform::AudioClip>> effectsAttackPOs;
    platform::Ref<platform::Animator> anim;          // not used by code
    platform::Ref<platform::AudioSource> prevMusic;  // not used by code

    // Routes the kit's one-shot sounds (reward flights and the like) to PlayOneShot of the
    // scene's audio manager.
    void Awake() override;

    // The switches over the preference store (default 1); on when not 0.
    static int Music();
    static void SetMusic(int value);
    static int SFX();
    static void SetSFX(int value);

    // Plays the clip of `effects` once at `volume`, then sets the effects source's pitch,
    // which stays for every later sound on that source.
    void PlayOneShot(std::string_view clipName, float volume, float pitch);
    // The same over `effectsAttackPOs`.
    void PlayOneShotBattle(std::string_view clipName, float volume, float pitch);
    // For the caller to start: ends at once when effects are off at its start, otherwise
    // plays the clip of `effects` after `delay` seconds (the switch is not read again).
    platform::Routine IEPlayOneShot(std::string clipName, float delay, float volume);
    // The clip of `effectsBattle` once at volume 1.
    void PlayBattle(std::string_view clipName);
    // Stops the music; a given clip becomes the looping music and plays from its start when
    // music is on. `volume` is not applied: the source keeps its own volume.
    void PlayMusic(platform::AudioClip* clip, float volume);
    void StopMusic();
    void PlayEffect(platform::AudioClip* clip, float volume);
    void MuteSound(bool isMute);
    // Unmuting resumes the music source and plays it, so its clip starts from the beginning.
    void MuteMusic(bool isMute);

    static platform::AudioClip* FindClip(
        const std::vector<platform::Ref<platform::AudioClip>>& list, std::string_view clipName);

private:
    void PlayFromList(const std::vector<platform::Ref<platform::AudioClip>>& list,
                      std::string_view clipName, float volume, float pitch);
};

// The game scene's audio object as authored: child sources "Music" and "VFX" and the clips of
// assets/audio_clips.json (see AudioSceneData).
AudioManager* BuildAudioManager(platform::Transform* parent = nullptr);
