/*
 * Checks the settings panel in a full scene: that it shows the saved sound and music switches,
 * that a click saves the new value and acts on the audio sources at once, and that closing
 * restores the gift button. The switches are read back from the preferences, the knob positions
 * and the audio manager's sources. Knobs travel over several frames, so their positions are
 * checked only after the engine has run.
 */
#include <gtest/gtest.h>

#include "MetaScene.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"

using Brask::DialogManager;
using metatest::At;
using metatest::Click;
using metatest::MetaScene;
using platform::PlayerPrefs;

namespace {

class SettingPanelTest : public ::testing::Test {
protected:
    platform::PreferenceStore store;
    PlayerPrefs::Scope scope{store};
    MetaScene scene{At(2026, 3, 10, 10, 0, 0)};

    SettingPanel& Panel() { return *scene.settings; }
    void Run(double seconds) { scene.engine.Advance(seconds, 1.0 / 60); }
    // Horizontal knob position of a switch: 90 when on and -90 when off, once its move has ended.
    static float KnobX(const SettingButtonStatus& s) {
        return s._iconClick->rectTransform()->anchoredPosition().x;
    }
    // Gives the music source a known clip that is playing, so restarting, pausing and resuming can
    // be observed.
    void PlayMainMusic() {
        scene.audio->curMusic->clip = scene.audio->mainMusic;
        scene.audio->curMusic->loop = true;
        scene.audio->curMusic->Play();
    }
};

TEST_F(SettingPanelTest, ShowReflectsTheSavedSwitchesAndTheVersion) {
    AudioManager::SetMusic(1);
    AudioManager::SetSFX(0);
    PlayMainMusic();
    // Takes the track about 10 s in. Without a restart on show it would stand near 10.5 s at the
    // check below, not under 1 s.
    Run(10);
    DialogManager::Show<GiftBoxBtnCtrl>(false);
    DialogManager::Show<SettingPanel>(false);
    Run(0.5);
    EXPECT_EQ(Panel()._txtVersion->text(), "Version 1.2.3");
    EXPECT_FLOAT_EQ(KnobX(*Panel()._btnMusic), 90);
    EXPECT_FLOAT_EQ(KnobX(*Panel()._btnSound), -90);
    EXPECT_EQ(Panel()._btnMusic->_icon->sprite(), Panel()._btnMusic->_icons[1].get());
    EXPECT_EQ(Panel()._btnSound->_icon->sprite(), Panel()._btnSound->_icons[0].get());
    // Music on: the main music starts again from its beginning.
    EXPECT_TRUE(scene.audio->curMusic->isPlaying());
    EXPECT_LT(scene.audio->curMusic->time(), 1.0f);
    EXPECT_FALSE(scene.giftButton->gameObject().activeSelf());
}

TEST_F(SettingPanelTest, SwitchesStoreTheirValuesAndMoveTheKnob) {
    DialogManager::Show<SettingPanel>(false);
    Run(0.5);
    SettingButtonStatus& sound = *Panel()._btnSound;
    SettingButtonStatus& music = *Panel()._btnMusic;
    // Nothing has been saved in this store, so a switch starts as on.
    ASSERT_FLOAT_EQ(KnobX(sound), 90);
    scene.audio->curVFX->Play();

    Click(sound.buttonClick);
    // The fallback of -1 is neither switch value, so reading 0 proves the click wrote the key.
    EXPECT_EQ(PlayerPrefs::GetInt("SFXVolume", -1), 0);
    EXPECT_FALSE(scene.audio->curVFX->isPlaying());
    // Colours change with the click, before the knob moves. While off, the knob has the off colour
    // and the background the on colour.
    EXPECT_EQ(sound._iconClick->color(), sound._colorOff);
    EXPECT_EQ(sound._iconBG->color(), sound._colorOn);
    Run(0.35);
    EXPECT_FLOAT_EQ(KnobX(sound), -90);
    EXPECT_EQ(sound._iconClick->transform().localScale(), platform::Vector3::one());
    Click(sound.buttonClick);
    EXPECT_EQ(PlayerPrefs::GetInt("SFXVolume", -1), 1);
    Run(0.35);
    EXPECT_FLOAT_EQ(KnobX(sound), 90);
    EXPECT_EQ(sound._iconClick->color(), sound._colorOn);

    PlayMainMusic();
    Click(music.buttonClick);
    EXPECT_EQ(PlayerPrefs::GetInt("MusicVolume", -1), 0);
    // Switching music off pauses the source, and switching it on again gets it playing.
    EXPECT_TRUE(scene.audio->curMusic->isPaused());
    Run(0.35);
    EXPECT_FLOAT_EQ(KnobX(music), -90);
    Click(music.buttonClick);
    EXPECT_EQ(PlayerPrefs::GetInt("MusicVolume", -1), 1);
    EXPECT_TRUE(scene.audio->curMusic->isPlaying());
    Run(0.35);
    EXPECT_FLOAT_EQ(KnobX(music), 90);
}

TEST_F(SettingPanelTest, TheResourceButtonGivesItsRewardFromTheFifthTap) {
    DialogManager::Show<SettingPanel>(false);
    scene.data->SetCountPlayMiniGame(2);
    const int gold = scene.Gold(), gem = scene.Gem();
    // Four taps change neither the balances nor the mini-game counter.
    for (int tap = 1; tap <= 4; ++tap) Click(Panel()._btnCheatRes);
    EXPECT_EQ(scene.Gold(), gold);
    EXPECT_EQ(scene.Gem(), gem);
    EXPECT_EQ(scene.data->CountPlayMiniGame(), 2);
    // The count survives closing and opening the panel.
    Click(Panel()._closeBtn);
    DialogManager::Show<SettingPanel>(false);
    Click(Panel()._btnCheatRes);
    EXPECT_EQ(scene.Gold(), 1000000);
    EXPECT_EQ(scene.Gem(), 1000000);
    // The fifth tap adds 5 to the counter, 2 + 5 = 7, and the sixth makes it 12.
    EXPECT_EQ(scene.data->CountPlayMiniGame(), 7);
    // Lowering gold to 5 shows that the tap sets the balance: adding would give 1000005.
    scene.data->resData->SetGold(5);
    Click(Panel()._btnCheatRes);
    EXPECT_EQ(scene.Gold(), 1000000);
    EXPECT_EQ(scene.data->CountPlayMiniGame(), 12);
    EXPECT_EQ(Panel().countCheated(), 6);
}

TEST_F(SettingPanelTest, CloseBringsTheGiftButtonBack) {
    // The gift button is up first; showing the settings hides it, and the close has to bring it
    // back.
    DialogManager::Show<GiftBoxBtnCtrl>(false);
    DialogManager::Show<SettingPanel>(false);
    Click(Panel()._closeBtn);
    EXPECT_FALSE(Panel().gameObject().activeSelf());
    EXPECT_TRUE(scene.giftButton->gameObject().activeSelf());
}

}  // namespace
