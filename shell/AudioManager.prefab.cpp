/*
 * Builds the audio manager's object tree from the authored data. The data is loaded before any
 * object is created, so a load that throws leaves no partly built objects behind. The manager sits
 * on the root, each source gets a child object of its own, and the clips are made from name and
 * length pairs.
 */
#include "shell/AudioManager.h"
#include "platform/core/GameObject.h"
#include "shell/AudioSceneData.h"

using platform::AudioClip;
using platform::AudioSource;
using platform::GameObject;

namespace {

AudioSource* MakeSource(GameObject& parent, const char* name, float volume) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    auto* source = go->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->SetVolume(volume);
    return source;
}

std::vector<platform::Ref<AudioClip>> MakeClips(const std::vector<AudioSceneData::Clip>& list) {
    std::vector<platform::Ref<AudioClip>> out;
    // Keeps the order of the list, so entry i of the data is entry i of the result; an empty list
    // gives an empty vector.
    for (const auto& c : list) out.emplace_back(AudioClip::Create(c.name, c.length));
    return out;
}

}  // namespace

AudioManager* BuildAudioManager(platform::Transform* parent) {
    const AudioSceneData data = AudioSceneData::Load();
    GameObject* go = GameObject::Create("AudioManager", parent);
    auto* audio = go->AddComponent<AudioManager>();
    audio->curMusic = MakeSource(*go, "Music", data.musicVolume);
    audio->curVFX = MakeSource(*go, "VFX", data.effectsVolume);
    audio->mainMusic = AudioClip::Create(data.mainMusic.name, data.mainMusic.length);
    audio->cardEvilutionMusic =
        AudioClip::Create(data.cardEvilutionMusic.name, data.cardEvilutionMusic.length);
    audio->effects = MakeClips(data.effects);
    audio->effectsBattle = MakeClips(data.effectsBattle);
    audio->effectsAttackPOs = MakeClips(data.effectsAttackPOs);
    return audio;
}
