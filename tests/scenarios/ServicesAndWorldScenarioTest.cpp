/*
 * Builds two small scenes in code and drives them with typed commands, to check how ads, purchases
 * and taps on world objects are carried out and reported. Each test hands its scene function to
 * the runner, which uses it to register and load the scene, then reads the exit code, the printed
 * lines and the listed screens. Handlers inside the scenes report back by adding to counters at
 * file scope.
 */
#include <gtest/gtest.h>

#include "platform/core/Objects.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Camera.h"
#include "platform/world/Tappable.h"
#include "support/ScenarioRunner.h"

using namespace platform;
using tallyfold::Program;
using tallyfold::ScenarioRunner;

namespace {

// These outlive a run, so a test that reads one sets it to zero before it starts.
int rewards = 0;
int closes = 0;
int presses = 0;

// A button that loads a rewarded ad and shows it as soon as it has loaded.
struct AdButton : Behaviour {
    Ref<Button> button;
    std::shared_ptr<FullScreenAd> ad;
    // The scene assigns button only after AddComponent has returned, so this relies on Awake
    // running later than that.
    void Awake() override { button->onClick.AddListener(this, &AdButton::Watch); }
    void Watch() {
        Services::Ads().SetDeliverOnMainThread(true);
        Services::Ads().Load(AdFormat::Rewarded, "unit", {},
                             [this](std::shared_ptr<FullScreenAd> loaded, std::optional<AdError>) {
                                 ad = loaded;
                                 if (!ad) return;
                                 // Closing and earning are reported separately, which lets the
                                 // test tell an early close (closes 1, rewards 0) from a watched
                                 // ad.
                                 ad->SetOnClosed([] { ++closes; });
                                 ad->Show([](AdReward) { ++rewards; }, "demo_reward");
                             });
    }
};

struct Counter : Behaviour {
    void OnMouseDown() override { ++presses; }
};

void AdScene(Program& program) {
    program.engine().RegisterScene(0, "Ads", [] {
        auto* canvas = CreateUIObject<Canvas>("Canvas", nullptr);
        auto* watch = CreateUIObject<Button>("Watch", &canvas->transform());
        watch->gameObject().AddComponent<Image>();
        AsRect(watch->gameObject())->SetSizeDelta({300, 100});
        watch->gameObject().AddComponent<AdButton>()->button = watch;
    });
    program.engine().LoadScene(0);
}

GameObject* Box(const char* name, Vector3 at) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    go->AddComponent<BoxCollider>();
    go->AddComponent<Tappable>();
    go->AddComponent<Counter>();
    return go;
}

void WorldScene(Program& program) {
    program.engine().RegisterScene(0, "World", [] {
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        // From z -10 looking towards larger z, Near is 10 units ahead, Far is 15 ahead on the same
        // ray and so hidden by Near, and Behind is 10 units at the camera's back.
        cam->transform().SetPosition({0, 0, -10});
        Box("Far", {0, 0, 5});
        Box("Near", {0, 0, 0});
        Box("Behind", {0, 0, -20});
    });
    program.engine().LoadScene(0);
}

}  // namespace

TEST(ServicesScenarioTest, AnAdOnShowIsOnTheScreenAndCanBeClosedEarly) {
    rewards = closes = 0;
    ScenarioRunner run;
    run.scenes = AdScene;
    auto r = run.Run({"tap Watch", "wait 1.5", "screen", "ad close", "screen", "ad close"});
    ASSERT_EQ(r.exitCode, 3) << r.errors;  // the second close finds no ad
    ASSERT_EQ(r.screens.size(), 2u);
    EXPECT_NE(r.screens[0].Text().find("notice ad: rewarded \"demo_reward\""), std::string::npos)
        << r.screens[0].Text();
    EXPECT_EQ(r.screens[1].Text().find("notice ad:"), std::string::npos);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rewards, 0) << "an ad closed early earns nothing";
    EXPECT_TRUE(r.Printed("no ad on show\n"));
}

TEST(ServicesScenarioTest, PurchaseCommandsWithNothingWaitingSaySo) {
    ScenarioRunner run;
    run.scenes = AdScene;
    // Both lines are refused, and the count of two shows that the script goes on after the first
    // refusal.
    auto r = run.Run("purchase confirm\npurchase cancel\n");
    ASSERT_EQ(r.exitCode, 3) << r.errors;
    EXPECT_EQ(r.Count("no purchase waiting\n"), 2);
    // An unknown word makes the line itself invalid, hence 2 and not the 3 of a refused command.
    auto bad = run.Run("purchase maybe\n");
    EXPECT_EQ(bad.exitCode, 2);
}

TEST(WorldScenarioTest, TappableObjectsAreListedAndTappedThroughTheCameraRay) {
    presses = 0;
    ScenarioRunner run;
    run.scenes = WorldScene;
    auto r = run.Run({"screen", "tap Near", "tap Far", "tap Behind"});
    ASSERT_EQ(r.exitCode, 3) << r.errors;  // Far and Behind are refused
    EXPECT_NE(r.output.find("tappable Near"), std::string::npos) << r.output;
    // The press is counted off the screen.
    EXPECT_TRUE(r.Printed("tapped Near (the screen did not change)\n")) << r.output;
    EXPECT_TRUE(r.Printed("not tapped: behind Near\n")) << r.output;
    EXPECT_TRUE(r.Printed("not tapped: Behind is off screen\n")) << r.output;
    // Three taps give one press: a tap refused for Far does not land on Near, which covers it.
    EXPECT_EQ(presses, 1);
}
