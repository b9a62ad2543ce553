/*
 * Drives small shell components on a live engine and checks what they leave behind. The fixture
 * sets up preferences and an engine, and points the banner hooks at two counters. Tests then build
 * bare game objects and trigger them by a click, by switching them active or by letting engine
 * time pass. Results are read from the audio recorder, the counters or the component's public
 * fields.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioRecorder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/ParticleSystem.h"
#include "services/GlobalVariables.h"
#include "services/ServiceStartup.h"
#include "shell/AnimationEvent.h"
#include "shell/AudioManager.h"
#include "shell/BottomRemoveBanner.h"
#include "shell/CustomizeButton.h"
#include "shell/FxShopPreview.h"
#include "shell/HomeHooks.h"
#include "shell/ShowbannerCtrl.h"

using platform::AudioClip;
using platform::AudioRecorder;
using platform::AudioSource;
using platform::Engine;
using platform::EngineConfig;
using platform::GameObject;
using platform::PlayerPrefs;
using platform::PreferenceStore;
using platform::Ref;
using platform::Vector2;

namespace {

// Member order matters: the store and its scope are constructed before the engine and destroyed
// after it, so preferences are available for the engine's whole life.
class ShellComponentsTest : public ::testing::Test {
protected:
    PreferenceStore store;
    PlayerPrefs::Scope scope{store};
    Engine engine{[] {
        EngineConfig c;
        c.seed = 11;
        return c;
    }()};
    int hides = 0;
    int shows = 0;

    void SetUp() override {
        // Taken by reference, since changing a copy would leave the installed hooks as they were.
        // The lambdas capture this fixture, so each test must install its own.
        auto& services = HomeHooks::Current();
        services.hideBanner = [this] { ++hides; };
        services.showBannerBottom = [this] { ++shows; };
    }

    // The shared no-ads value of the services' configuration asset.
    static void SetNoAds(bool value) {
        // Registration comes first because Load looks the asset up by path. The ASSERT below
        // returns from this helper only; the calling test carries on.
        ServiceStartup::RegisterAssets();
        auto* shared =
            platform::Resources::Load<GlobalVariables>(ServiceStartup::kGlobalVariablesPath);
        ASSERT_NE(shared, nullptr);
        shared->boughtNoAds->SetValue(value);
    }

    void AddAudio() {
        GameObject* go = GameObject::Create("AudioManager");
        auto* audio = go->AddComponent<AudioManager>();
        auto* vfx = GameObject::Create("VFX", &go->transform())->AddComponent<AudioSource>();
        // Keeps the source from playing by itself, so the recorder's counts come from clicks.
        vfx->playOnAwake = false;
        audio->curVFX = vfx;
        audio->effects = {AudioClip::Create("ui_click", 0.1f)};
    }
};

}  // namespace

TEST_F(ShellComponentsTest, CustomizeButtonClicksAudiblyAndRaisesItsEventOnlyWhenInteractable) {
    AddAudio();
    auto* button = platform::CreateUIObject<CustomizeButton>("Button");
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    platform::PointerEventData data;

    button->OnPointerClick(data);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(AudioRecorder::Current().PlayCount("ui_click"), 1);

    // The sound doesn't depend on the interactable flag but the event does: after this second
    // click the sound count is 2 and the click count still 1.
    button->SetInteractable(false);
    button->OnPointerClick(data);
    EXPECT_EQ(clicks, 1) << "no click event";
    EXPECT_EQ(AudioRecorder::Current().PlayCount("ui_click"), 2) << "but the click sound";
    auto last = AudioRecorder::Current().Last(1).front();
    EXPECT_FLOAT_EQ(last.volume, 1);
    EXPECT_FLOAT_EQ(last.pitch, 1);
}

// With ads removed, each enable takes 150 off the lower offset while it is above 0: 200 becomes
// 50, then 50 becomes -100. At -100 the next enable sets the size delta to zero instead.
TEST_F(ShellComponentsTest, BottomPanelTakesTheBannersPlaceOncePerEnableWhileAdsAreRemoved) {
    platform::RectTransform* rect = platform::CreateUIObject("Bottom");
    rect->SetOffsetMin({0, 200});
    // Switched off before the component is added, so that its first enable happens at a moment the
    // test chooses.
    rect->gameObject().SetActive(false);
    auto* panel = rect->gameObject().AddComponent<BottomRemoveBanner>();
    (void)panel;

    // This enable has to come before the first SetNoAds, which registers the services asset whose
    // absence is checked here.
    rect->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(rect->offsetMin().y, 200) << "no services asset: nothing changes";
    SetNoAds(false);
    // Off and on again, because the panel reacts to being enabled, not to the value changing.
    rect->gameObject().SetActive(false);
    rect->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(rect->offsetMin().y, 200) << "ads not removed: nothing changes";

    SetNoAds(true);
    rect->gameObject().SetActive(false);
    rect->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(rect->offsetMin().y, 50);
    EXPECT_FLOAT_EQ(rect->offsetMin().x, 0);
    rect->gameObject().SetActive(false);
    rect->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(rect->offsetMin().y, -100);
    rect->gameObject().SetActive(false);
    rect->gameObject().SetActive(true);
    EXPECT_EQ(rect->sizeDelta(), Vector2(0, 0)) << "offset no longer above 0";
}

TEST_F(ShellComponentsTest, BannerPanelHidesTheBannerAndShowsItAgainUnlessAdsAreRemoved) {
    GameObject* go = GameObject::Create("Panel");
    go->AddComponent<ShowbannerCtrl>();
    // Adding the component to an active object enables it at once, which already counts as the
    // first hide.
    EXPECT_EQ(hides, 1);
    go->SetActive(false);
    EXPECT_EQ(shows, 1);
    // Hiding on enable goes on as before, so hides reaches 2; only the show on disable is dropped.
    SetNoAds(true);
    go->SetActive(true);
    EXPECT_EQ(hides, 2);
    go->SetActive(false);
    EXPECT_EQ(shows, 1) << "the banner stays hidden once ads are removed";
}

TEST_F(ShellComponentsTest, AnimationEventPlaysItsEffectWhenOneIsSet) {
    GameObject* go = GameObject::Create("Anim");
    auto* target = go->AddComponent<AnimationEvent>();
    target->OnEventAnim();  // without an effect: nothing
    auto* vfx = GameObject::Create("Vfx")->AddComponent<platform::ParticleSystem>();
    // Leaves OnEventAnim as the one source of the play counted below.
    vfx->playOnAwake = false;
    target->VFX = vfx;
    target->OnEventAnim();
    EXPECT_TRUE(vfx->isPlaying());
    EXPECT_EQ(vfx->playCount(), 1);
}

// The preview keeps a countdown in timeRandomNextModel; when it runs out, one model is left active
// and a new wait of 10 to 20 seconds is drawn.
TEST_F(ShellComponentsTest, ShopPreviewSwitchesAtOnceThenEveryTenToTwentySeconds) {
    GameObject* go = GameObject::Create("Preview");
    auto* preview = go->AddComponent<FxShopPreview>();
    for (int i = 0; i < 3; ++i)
        preview->_modelsPreview.emplace_back(
            GameObject::Create("Model" + std::to_string(i), &go->transform()));
    auto shown = [&] {
        int n = 0;
        for (auto& m : preview->_modelsPreview) n += m->activeSelf() ? 1 : 0;
        return n;
    };
    // All three models start active, so the drop to one below proves that the first frame made a
    // switch.
    EXPECT_EQ(shown(), 3);
    engine.Step();
    EXPECT_EQ(shown(), 1) << "the first frame switches";
    float wait = preview->timeRandomNextModel;
    EXPECT_GE(wait, 10.0f);
    EXPECT_LE(wait, 20.0f);

    // Stops just short of the switch: a wait of 14 would be advanced by 13.9, leaving 0.1.
    engine.Advance(wait - 0.1);
    EXPECT_NEAR(preview->timeRandomNextModel, 0.1f, 1e-3f) << "not yet";
    engine.Advance(0.2);
    EXPECT_EQ(shown(), 1);
    // The 0.2 seconds pass the end of the old wait. A new wait of at least 10, less at most those
    // 0.2, can't be below 9.8.
    EXPECT_GE(preview->timeRandomNextModel, 9.8f) << "a new wait was drawn";
}

TEST_F(ShellComponentsTest, ShopPreviewWithoutModelsHidesNothingAndDoesNotFail) {
    auto* preview = GameObject::Create("Preview")->AddComponent<FxShopPreview>();
    preview->RandomNextModel();
    engine.Step();
    // The wait is drawn even for an empty list; 9.9 instead of 10 leaves room for the time of the
    // step itself.
    EXPECT_GE(preview->timeRandomNextModel, 9.9f);
}
