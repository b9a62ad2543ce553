/*
 * Plays clips on audio sources and checks both the state of the source and the events that
 * AudioRecorder keeps. Engine steps move the audio clock, so clips run out without the test having
 * to wait. Sources made by the fixture's helper start only when a test plays them; the last test
 * builds its own to cover playing on activation. Assertions on the recorder also catch plays that
 * should not have happened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"

using namespace platform;

namespace {

class AudioTest : public ::testing::Test {
protected:
    AudioSource* Source(const std::string& name) {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->playOnAwake = false;
        return s;
    }
    // Flattens the recorded events to "kind clip" strings so that a test can compare the whole
    // sequence, order included.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (const AudioEvent& e : AudioRecorder::Current().events())
            out.push_back(std::string(ToString(e.kind)) + " " + e.clip);
        return out;
    }
    // Members are built in the order declared, so the engine exists before the clips are created;
    // keep it above them.
    Engine engine;
    AudioClip* music = AudioClip::Create("main_music", 2);
    AudioClip* click = AudioClip::Create("ui_click", 0.2f);
};

}  // namespace

TEST_F(AudioTest, MainClipPlaysForItsLengthOverPitchAndLoopsWhenAsked) {
    AudioSource* s = Source("Music");
    s->clip = music;
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    engine.Advance(1.9);
    EXPECT_TRUE(s->isPlaying());
    engine.Advance(0.2);
    EXPECT_FALSE(s->isPlaying());
    // At pitch 2 the 2 s clip lasts 1 s, so 1.1 s is enough to finish it.
    s->SetPitch(2);
    s->Play();
    engine.Advance(1.1);
    EXPECT_FALSE(s->isPlaying());
    s->loop = true;
    s->Play();
    engine.Advance(5);
    EXPECT_TRUE(s->isPlaying());
    // Real time drives audio: a paused game clock does not hold it.
    s->SetPitch(1);
    s->loop = false;
    s->Play();
    Time::SetTimeScale(0);
    engine.Advance(2.1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, RecorderKeepsWhatWasPlayedWhenWithVolumeAndPitch) {
    AudioSource* fx = Source("VFX");
    fx->SetVolume(0.8f);
    fx->SetPitch(1.1f);
    engine.Advance(0.5);
    fx->PlayOneShot(click, 0.5f);
    fx->PlayOneShot(AudioClip::Create("card_arrange", 0.3f));
    EXPECT_FALSE(fx->isPlaying());  // one-shots leave the main clip alone
    // Both one-shots sound at once; the second does not cut off the first.
    EXPECT_EQ(fx->oneShotsPlaying(), 2);
    auto& events = AudioRecorder::Current().events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].clip, "ui_click");
    EXPECT_EQ(events[0].source, "VFX");
    // The recorded volume is the source's times the call's: 0.8 x 0.5 = 0.4.
    EXPECT_FLOAT_EQ(events[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(events[1].pitch, 1.1f);  // the pitch stays with the source
    EXPECT_NEAR(events[0].time, 0.5, 1e-6);
    EXPECT_EQ(AudioRecorder::Current().PlayCount("ui_click"), 1);
    // Outlasts both clips: the longer takes 0.3 / 1.1, about 0.27 s, at this pitch.
    engine.Advance(0.3);
    EXPECT_EQ(fx->oneShotsPlaying(), 0);
    EXPECT_EQ(AudioRecorder::Current().Last(1).front().clip, "card_arrange");
}

TEST_F(AudioTest, PauseResumeStopAndRestart) {
    AudioSource* s = Source("Music");
    s->clip = music;
    s->Play();
    engine.Advance(1);
    s->Pause();
    // Time spent paused does not count, so the position is still 1 s afterwards.
    engine.Advance(5);
    EXPECT_TRUE(s->isPaused());
    EXPECT_NEAR(s->time(), 1, 1e-3f);
    s->UnPause();
    engine.Advance(0.5);
    EXPECT_NEAR(s->time(), 1.5f, 1e-3f);
    // Playing a source that already plays rewinds it and is recorded as a second play, with no
    // stop in between.
    s->Play();  // from the start again
    EXPECT_FLOAT_EQ(s->time(), 0);
    s->Stop();
    s->Stop();  // nothing left to stop: not recorded again
    EXPECT_EQ(Kinds(),
              (std::vector<std::string>{"play main_music", "pause main_music", "resume main_music",
                                        "play main_music", "stop main_music"}));
}

TEST_F(AudioTest, DisabledSourcesAndMissingClipsPlayNothing) {
    LogCapture log;
    AudioSource* s = Source("Off");
    s->clip = music;
    s->SetEnabled(false);
    // Both calls on the disabled source are logged and neither reaches the recorder, hence the
    // count of 2 below.
    s->Play();
    s->PlayOneShot(click);
    AudioSource* empty = Source("Empty");
    empty->Play();  // no clip: silent
    // Unlike Play without a clip, a null one-shot is logged.
    empty->PlayOneShot(nullptr);
    EXPECT_TRUE(AudioRecorder::Current().events().empty());
    EXPECT_EQ(log.Count("disabled audio source"), 2);
    EXPECT_EQ(log.Count("null audio clip"), 1);
}

TEST_F(AudioTest, PlayOnAwakeAndClipAtPoint) {
    GameObject* go = GameObject::Create("Ambience");
    // The object is inactive while the component is added, so the clip is in place by the time
    // activation triggers playOnAwake, which is left at its default here.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = music;
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    AudioSource::PlayClipAtPoint(click, {1, 2, 3}, 0.5f);
    // PlayClipAtPoint hands back nothing here, so its temporary object has to be found by name.
    GameObject* temp = GameObject::Find("One shot audio");
    ASSERT_NE(temp, nullptr);
    // The Ref turns false once the object is destroyed, which happens by itself after the 0.2 s
    // clip has ended. The raw pointer could not show that.
    Ref<GameObject> ref(temp);
    engine.Advance(0.3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(AudioRecorder::Current().PlayCount("ui_click"), 1);
}
