/*
 * Checks which sounds AudioManager starts, at what volume and pitch, and how the stored music and
 * effects switches change that; SoundEffect, the authored audio object and KitSounds are covered
 * as well. The AudioManagerTest cases act on a manager built by hand with two sources and short
 * clip lists, then read what AudioRecorder logged. Effects share one source, so a pitch set by one
 * call carries over to later sounds. Time passes only when a test steps or advances the engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioRecorder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"
#include "shell/AudioManager.h"
#include "shell/AudioSceneData.h"
#include "shell/SoundEffect.h"
#include "ui/KitSounds.h"

using platform::AudioClip;
using platform::AudioEvent;
using platform::AudioEventKind;
using platform::AudioRecorder;
using platform::AudioSource;
using platform::Engine;
using platform::GameObject;
using platform::PlayerPrefs;
using platform::PreferenceStore;
using platform::Ref;

namespace {

// Starts routines for the tests.
struct Runner : platform::Behaviour {};

class AudioManagerTest : public ::testing::Test {
protected:
    PreferenceStore store;
    // Members are destroyed in reverse order, so the engine goes first, then the scope, and the
    // store outlives both.
    PlayerPrefs::Scope scope{store};
    Engine engine;
    AudioManager* audio = nullptr;

    static AudioSource* Source(GameObject& parent, const char* name, float volume) {
        auto* s = GameObject::Create(name, &parent.transform())->AddComponent<AudioSource>();
        // Keeps a source silent until a test plays something on it.
        s->playOnAwake = false;
        s->SetVolume(volume);
        return s;
    }
    static Ref<AudioClip> Clip(const char* name, float length = 0.5f) {
        return AudioClip::Create(name, length);
    }

    void SetUp() override {
        GameObject* go = GameObject::Create("AudioManager");
        audio = go->AddComponent<AudioManager>();
        audio->curMusic = Source(*go, "Music", 0.6f);
        audio->curVFX = Source(*go, "VFX", 1);
        audio->effects = {Clip("ui_click"), Clip("coin_collect_appear")};
        audio->effectsBattle = {Clip("card_arrange"), Clip("battle_card_attack")};
        audio->effectsAttackPOs = {Clip("animal_attack_bear")};
        audio->mainMusic = Clip("main_music", 30);
        engine.Step();
        // Drops whatever the setup frame recorded, so event counts begin at zero in each test.
        AudioRecorder::Current().Clear();
    }

    static std::vector<AudioEvent> Events(AudioEventKind kind) {
        std::vector<AudioEvent> out;
        for (const AudioEvent& e : AudioRecorder::Current().events())
            if (e.kind == kind) out.push_back(e);
        return out;
    }
};

}  // namespace

TEST_F(AudioManagerTest, SwitchesDefaultToOnAndCountAnythingButZeroAsOn) {
    EXPECT_EQ(AudioManager::Music(), 1);
    EXPECT_EQ(AudioManager::SFX(), 1);
    // Only 0 means off; a stored 2 still plays.
    store.SetInt("SFXVolume", 2);
    audio->PlayOneShot("ui_click", 1, 1);
    EXPECT_EQ(AudioRecorder::Current().PlayCount("ui_click"), 1);
}

TEST_F(AudioManagerTest, EffectsSwitchedOffPlayNothingAndKeepThePitch) {
    // Leaves 1.25 on the source as a marker. The muted calls below pass 0.5 and 0.7, so one that
    // set the pitch without playing would be noticed.
    audio->PlayOneShot("ui_click", 1, 1.25f);
    ASSERT_FLOAT_EQ(audio->curVFX->pitch(), 1.25f);
    AudioRecorder::Current().Clear();

    audio->MuteSound(true);
    EXPECT_EQ(store.GetInt("SFXVolume", -1), 0);
    auto* runner = GameObject::Create("runner")->AddComponent<Runner>();
    // The wait is 0.1 s and the engine later runs for 0.5 s, so a routine begun while effects are
    // off has had its chance to play and did not.
    runner->StartCoroutine(audio->IEPlayOneShot("ui_click", 0.1f, 1));
    audio->PlayOneShot("ui_click", 1, 0.5f);
    audio->PlayOneShotBattle("animal_attack_bear", 1, 0.7f);
    audio->PlayBattle("card_arrange");
    audio->PlayEffect(audio->effects[1].get(), 1);
    engine.Advance(0.5);

    EXPECT_TRUE(Events(AudioEventKind::PlayOneShot).empty());
    EXPECT_FLOAT_EQ(audio->curVFX->pitch(), 1.25f);
}

TEST_F(AudioManagerTest, PitchOfAOneShotStaysForLaterSoundsOnTheEffectsSource) {
    audio->PlayOneShot("ui_click", 1, 1.1f);
    // PlayBattle takes no pitch, so it plays at the 1.1 left behind by the call before it.
    audio->PlayBattle("card_arrange");
    auto shots = Events(AudioEventKind::PlayOneShot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].clip, "ui_click");
    EXPECT_FLOAT_EQ(shots[0].pitch, 1.0f) << "the pitch is set after the sound starts";
    EXPECT_EQ(shots[1].clip, "card_arrange");
    EXPECT_FLOAT_EQ(shots[1].pitch, 1.1f);
    EXPECT_FLOAT_EQ(shots[1].volume, 1.0f);

    // A name missing from the list leaves the pitch alone; the attack list sets it again.
    audio->PlayOneShot("no_such_clip", 1, 2);
    EXPECT_FLOAT_EQ(audio->curVFX->pitch(), 1.1f);
    audio->PlayOneShotBattle("animal_attack_bear", 0.5f, 0.9f);
    EXPECT_FLOAT_EQ(audio->curVFX->pitch(), 0.9f);
    EXPECT_FLOAT_EQ(Events(AudioEventKind::PlayOneShot).back().volume, 0.5f);
}

TEST_F(AudioManagerTest, EachOperationLooksOnlyInItsOwnListByExactName) {
    // Each of these calls names a clip that exists only in another list, or gets its case wrong,
    // so none may play.
    audio->PlayBattle("ui_click");
    audio->PlayOneShot("card_arrange", 1, 1);
    audio->PlayOneShot("UI_CLICK", 1, 1);
    audio->PlayOneShotBattle("ui_click", 1, 1);
    EXPECT_TRUE(Events(AudioEventKind::PlayOneShot).empty());

    // Two clips share a name, so the comparison by pointer shows that the first match in list
    // order is returned.
    Ref<AudioClip> first = Clip("dup", 1);
    Ref<AudioClip> second = Clip("dup", 2);
    std::vector<Ref<AudioClip>> list{Clip("other"), first, second};
    EXPECT_EQ(AudioManager::FindClip(list, "dup"), first.get());
    EXPECT_EQ(AudioManager::FindClip(list, "Dup"), nullptr);
}

// The effects switch is read when the routine starts, not after its wait: muting halfway does not
// cancel this sound, whereas a routine started while muted stays silent.
TEST_F(AudioManagerTest, DelayedOneShotPlaysAfterItsWaitEvenWhenEffectsGoOffMeanwhile) {
    auto* runner = GameObject::Create("runner")->AddComponent<Runner>();
    audio->PlayOneShot("ui_click", 1, 1.2f);
    AudioRecorder::Current().Clear();
    double start = engine.time().realtime;
    runner->StartCoroutine(audio->IEPlayOneShot("coin_collect_appear", 0.5f, 0.4f));
    engine.Advance(0.25);
    audio->MuteSound(true);
    EXPECT_TRUE(Events(AudioEventKind::PlayOneShot).empty());
    // 0.25 + 0.3 = 0.55 s, just past the 0.5 s wait.
    engine.Advance(0.3);
    auto shots = Events(AudioEventKind::PlayOneShot);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip, "coin_collect_appear");
    // The wait ends on a frame boundary, so the sound may come up to one frame of 1/60 s late; the
    // tiny extra absorbs rounding.
    EXPECT_NEAR(shots[0].time - start, 0.5, 1.0 / 60 + 1e-6);
    EXPECT_FLOAT_EQ(shots[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(audio->curVFX->pitch(), 1.2f) << "no pitch change";
}

TEST_F(AudioManagerTest, PlayMusicLoopsTheClipAtTheSourcesOwnVolume) {
    // The 0.2 has no effect: the music plays at the 0.6 its source was given in SetUp.
    audio->PlayMusic(audio->mainMusic.get(), 0.2f);
    AudioSource& music = *audio->curMusic;
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(music.loop);
    EXPECT_EQ(music.clip.get(), audio->mainMusic.get());
    EXPECT_FLOAT_EQ(music.volume(), 0.6f);
    auto plays = Events(AudioEventKind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.6f);
    engine.Advance(40);
    EXPECT_TRUE(music.isPlaying()) << "looping past the clip's 30 s";

    // A null clip stops the music and records no new Play event.
    audio->PlayMusic(nullptr, 1);
    EXPECT_FALSE(music.isPlaying());
    engine.Advance(1);
    EXPECT_FALSE(music.isPlaying()) << "stays stopped";
    EXPECT_EQ(Events(AudioEventKind::Play).size(), 1u);
}

TEST_F(AudioManagerTest, MusicOffSetsTheLoopWithoutPlayingAndUnmutingStartsItFromTheStart) {
    audio->MuteMusic(true);
    EXPECT_EQ(store.GetInt("MusicVolume", -1), 0);
    // With music off, the clip and the loop flag are still set on the source. That is what lets
    // MuteMusic(false) start the right track without another PlayMusic call.
    audio->PlayMusic(audio->mainMusic.get(), 1);
    AudioSource& music = *audio->curMusic;
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(music.clip.get(), audio->mainMusic.get());
    EXPECT_TRUE(music.loop);
    EXPECT_TRUE(Events(AudioEventKind::Play).empty());

    audio->MuteMusic(false);
    EXPECT_EQ(store.GetInt("MusicVolume", -1), 1);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(Events(AudioEventKind::Play).size(), 1u);
}

TEST_F(AudioManagerTest, UnmutingMusicRestartsTheCurrentClipFromItsBeginning) {
    audio->PlayMusic(audio->mainMusic.get(), 1);
    engine.Advance(5);
    audio->MuteMusic(true);
    AudioSource& music = *audio->curMusic;
    // Muting pauses the track and keeps its position, but unmuting plays it again from 0 instead
    // of resuming.
    EXPECT_TRUE(music.isPaused());
    EXPECT_GT(music.time(), 4.5f);
    audio->MuteMusic(false);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.time(), 0.0f);
    audio->StopMusic();
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioManagerTest, MuteSoundStopsTheEffectsAndStoresTheSwitch) {
    audio->PlayOneShot("ui_click", 1, 1);
    EXPECT_EQ(audio->curVFX->oneShotsPlaying(), 1);
    audio->MuteSound(true);
    // Muting also cuts off one-shots already sounding, not just later ones.
    EXPECT_EQ(audio->curVFX->oneShotsPlaying(), 0);
    EXPECT_EQ(AudioManager::SFX(), 0);
    audio->MuteSound(false);
    EXPECT_EQ(AudioManager::SFX(), 1);
    audio->PlayEffect(audio->effects[0].get(), 0.3f);
    audio->PlayEffect(nullptr, 1);
    auto shots = Events(AudioEventKind::PlayOneShot);
    // The two are the ui_click from before the mute and the PlayEffect at 0.3; the null clip adds
    // nothing.
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_FLOAT_EQ(shots[1].volume, 0.3f);
}

TEST(SoundEffect, PlaysOnceNamedAfterTheClipSurvivesSceneLoadsAndRemovesItself) {
    Engine engine;
    GameObject* go = GameObject::Create("sfx");
    auto* source = go->AddComponent<AudioSource>();
    source->playOnAwake = false;
    auto* effect = go->AddComponent<SoundEffect>();
    effect->audioSource = source;
    engine.Step();
    EXPECT_EQ(go->scene(), &engine.survivorScene());

    // The Ref turns false once the object is destroyed, so it can be tested at the end, when the
    // raw pointer may no longer be used.
    Ref<GameObject> ref(go);
    effect->Play(AudioClip::Create("pack_open", 1.0f), 0.8f, true);
    EXPECT_EQ(go->name(), "pack_open");
    // With the shift on, the pitch may fall anywhere from 0.8 to 1.2, so the test checks the
    // bounds and not one value.
    EXPECT_GE(source->pitch(), 0.8f);
    EXPECT_LE(source->pitch(), 1.2f);
    EXPECT_EQ(AudioRecorder::Current().PlayCount("pack_open"), 1);
    // The clip lasts 1.0 s, so the object lives for 1.2 s: it is still there at 1.15 s and gone by
    // 1.25 s.
    engine.Advance(1.15);
    EXPECT_TRUE(ref) << "lives for the clip's length x 1.2";
    engine.Advance(0.1);
    EXPECT_FALSE(ref);
}

TEST(SoundEffect, WithoutPitchShiftKeepsThePitchAndSetsTheSpatialValues) {
    Engine engine;
    GameObject* go = GameObject::Create("sfx");
    auto* source = go->AddComponent<AudioSource>();
    source->playOnAwake = false;
    // A pitch other than 1 shows that Play leaves the value alone, where a reset to 1 would be
    // caught.
    source->SetPitch(1.05f);
    auto* effect = go->AddComponent<SoundEffect>();
    effect->audioSource = source;
    effect->ChangeSpatialBlend(0.5f, 2, 40);
    effect->Play(AudioClip::Create("pack_buy", 0.5f), 1, false);
    EXPECT_FLOAT_EQ(source->pitch(), 1.05f);
    EXPECT_FLOAT_EQ(source->spatialBlend(), 0.5f);
    EXPECT_FLOAT_EQ(source->minDistance, 2);
    EXPECT_FLOAT_EQ(source->maxDistance, 40);
    // A null clip is ignored: the object keeps the name it took from the earlier clip.
    effect->Play(nullptr, 1, true);
    EXPECT_EQ(go->name(), "pack_buy");
}

TEST(AudioScene, AuthoredObjectHoldsEveryClipTheGameAsksForAndTheSourceVolumes) {
    PreferenceStore store;
    PlayerPrefs::Scope scope{store};
    Engine engine;
    AudioManager* audio = BuildAudioManager();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(AudioManager::Instance(), audio);
    ASSERT_TRUE(audio->curMusic);
    ASSERT_TRUE(audio->curVFX);
    EXPECT_FALSE(audio->curMusic->playOnAwake);
    EXPECT_TRUE(audio->mainMusic);
    EXPECT_TRUE(audio->cardEvilutionMusic);

    // Clips are found by exact name, and a name missing from its list plays nothing without
    // raising an error, so a renamed or dropped clip would otherwise just go silent. Add a name
    // here when code starts asking for a new effect.
    const char* effects[] = {"ui_click",
                             "ui_confirm",
                             "coin_collect_appear",
                             "pack_buy",
                             "pack_open",
                             "pack_place",
                             "minigame_sort_card_explode",
                             "minigame_jigsaw_complete",
                             "card_epic_appear",
                             "CoinsAdd",
                             "ui_match_appear",
                             "ui_popup_tournament",
                             "ui_unlock_new_mode",
                             "minigame_runner_card_level_up",
                             "minigame_runner_blue_fence",
                             "minigame_runner_red_fence",
                             "minigame_runner_receive_star",
                             "minigame_runner_monster_appear",
                             "minigame_runner_finish",
                             "Game Over"};
    for (const char* name : effects)
        EXPECT_NE(AudioManager::FindClip(audio->effects, name), nullptr) << name;
    const char* battle[] = {"battle_card_select",         "battle_card_attack",
                            "battle_card_attack_ranged",  "battle_card_counterattack",
                            "battle_card_voice_attack_1", "battle_card_voice_attack_2",
                            "battle_card_voice_attack_3", "card_arrange",
                            "battle_your_turn",           "battle_opponent_turn",
                            "battle_start_announcer",     "battle_card_appear"};
    // Battle clips are looked up in their own list; having the clip among the general effects
    // would not help PlayBattle.
    for (const char* name : battle)
        EXPECT_NE(AudioManager::FindClip(audio->effectsBattle, name), nullptr) << name;
    EXPECT_FALSE(audio->effectsAttackPOs.empty());

    const AudioSceneData data = AudioSceneData::Load();
    EXPECT_FLOAT_EQ(audio->curMusic->volume(), data.musicVolume);
    // The 0.5 is ignored here too: the recorded volume has to be the one from the scene data.
    audio->PlayMusic(audio->mainMusic.get(), 0.5f);
    EXPECT_FLOAT_EQ(AudioRecorder::Current().Last(1).front().volume, data.musicVolume);
}

TEST_F(AudioManagerTest, KitSoundsPlayThroughTheScenesAudioManager) {
    // The call reaches the effects source of the manager made in SetUp, pitch included, without
    // being handed that manager.
    KitSounds::PlayOneShot("coin_collect_appear", 0.7f, 1.05f);
    auto shots = Events(AudioEventKind::PlayOneShot);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip, "coin_collect_appear");
    EXPECT_FLOAT_EQ(shots[0].volume, 0.7f);
    EXPECT_FLOAT_EQ(audio->curVFX->pitch(), 1.05f);
    audio->MuteSound(true);
    KitSounds::PlayOneShot("coin_collect_appear", 1, 1);
    // Still 1, the sound from before the mute: the kit's sounds obey the same effects switch.
    EXPECT_EQ(Events(AudioEventKind::PlayOneShot).size(), 1u);
}
