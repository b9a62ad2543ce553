/*
 * Plays music and sound effects through two sources, looking clips up by name and obeying two
 * switches kept in the preference store. The switches are read from the store when a sound is
 * requested, so a change applies to the next request without any cached copy to update.
 */
#include "shell/AudioManager.h"

#include "platform/core/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "ui/KitSounds.h"

using platform::AudioClip;
using platform::PlayerPrefs;
using platform::Ref;

void AudioManager::Awake() {
    // The callback captures no object and looks the manager up at each sound, so it isn't tied to
    // the instance that registered it.
    KitSounds::SetPlayer([](const std::string& clipName, float volume, float pitch) {
        AudioManager::Instance()->PlayOneShot(clipName, volume, pitch);
    });
}

int AudioManager::Music() {
    return PlayerPrefs::GetInt(kMusicKey, 1);
}

void AudioManager::SetMusic(int value) {
    PlayerPrefs::SetInt(kMusicKey, value);
}

int AudioManager::SFX() {
    return PlayerPrefs::GetInt(kSFXKey, 1);
}

void AudioManager::SetSFX(int value) {
    PlayerPrefs::SetInt(kSFXKey, value);
}

AudioClip* AudioManager::FindClip(const std::vector<Ref<AudioClip>>& list,
                                  std::string_view clipName) {
    for (const Ref<AudioClip>& clip : list)
        if (clip && clip->name == clipName) return clip.get();
    return nullptr;
}

void AudioManager::PlayFromList(const std::vector<Ref<AudioClip>>& list, std::string_view clipName,
                                float volume, float pitch) {
    if (SFX() == 0 || !curVFX) return;
    AudioClip* clip = FindClip(list, clipName);
    if (!clip) return;
    curVFX->PlayOneShot(clip, volume);
    curVFX->SetPitch(pitch);
}

void AudioManager::PlayOneShot(std::string_view clipName, float volume, float pitch) {
    PlayFromList(effects, clipName, volume, pitch);
}

void AudioManager::PlayOneShotBattle(std::string_view clipName, float volume, float pitch) {
    PlayFromList(effectsAttackPOs, clipName, volume, pitch);
}

platform::Routine AudioManager::IEPlayOneShot(std::string clipName, float delay, float volume) {
    if (SFX() == 0) co_return;
    // The object may be destroyed during the wait, so everything after it goes through this
    // reference instead of `this`.
    Ref<AudioManager> self(this);
    co_await platform::WaitForSeconds{delay};
    if (!self || !self->curVFX) co_return;
    // Leaves the pitch alone, so the sound uses whatever pitch PlayFromList last set.
    if (AudioClip* clip = FindClip(self->effects, clipName))
        self->curVFX->PlayOneShot(clip, volume);
}

void AudioManager::PlayBattle(std::string_view clipName) {
    if (SFX() == 0 || !curVFX) return;
    if (AudioClip* clip = FindClip(effectsBattle, clipName)) curVFX->PlayOneShot(clip, 1);
}

void AudioManager::PlayMusic(AudioClip* clip, float /*volume*/) {
    if (!curMusic) return;
    // Stopping comes before the clip test, so passing null simply silences the music.
    curMusic->Stop();
    if (!clip) return;
    // Assigned even when music is off, so that a later MuteMusic(false) has the right clip to
    // play.
    curMusic->clip = clip;
    curMusic->loop = true;
    if (Music() != 0) curMusic->Play();
}

void AudioManager::StopMusic() {
    if (curMusic) curMusic->Stop();
}

void AudioManager::PlayEffect(AudioClip* clip, float volume) {
    if (SFX() == 0 || !clip || !curVFX) return;
    curVFX->PlayOneShot(clip, volume);
}

void AudioManager::MuteSound(bool isMute) {
    // Saved before the source is tested, so the choice is kept even without an effects source.
    SetSFX(isMute ? 0 : 1);
    if (!curVFX) return;
    if (isMute)
        curVFX->Stop();
    else
        curVFX->Play();
}

void AudioManager::MuteMusic(bool isMute) {
    SetMusic(isMute ? 0 : 1);
    if (!curMusic) return;
    if (isMute) {
        curMusic->Pause();
    } else {
        curMusic->UnPause();
        curMusic->Play();
    }
}
