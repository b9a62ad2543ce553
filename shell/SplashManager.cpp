/*
 * Runs the splash: OnEnable resets the bar and the start flag, then Start launches a coroutine
 * that animates the screen, waits, starts the scene load and runs the ad hook.
 */
#include "shell/SplashManager.h"

#include "framework/kit/Hooks.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "shell/CacheStart.h"
#include "shell/HomeHooks.h"

void SplashManager::SetAppOpenOffer(std::function<void()> offer) {
    HomeHooks::Current().offerAppOpenAd = std::move(offer);
}

void SplashManager::OnEnable() {
    if (progressSlider) progressSlider->SetFillAmount(0);
    CacheStart::SetIsRunStartGame(false);
}

void SplashManager::Start() {
    StartCoroutine(Run());
}

std::string SplashManager::LoadingText(int dots) {
    // Negative counts are clamped to 0, since the cast to size_t would turn them into huge
    // lengths.
    return "Loading" + std::string(static_cast<size_t>(std::max(0, dots)), '.');
}

platform::Routine SplashManager::Run() {
    using namespace platform;
    SplashManager* self = this;
    // Each 1.5 s pass counts from 0 to 3, then restarts, without end.
    tweens::To<int>([self] { return self->time; },
                    [self](int v) {
                        self->time = v;
                        if (self->txtLoading) self->txtLoading->SetText(LoadingText(v));
                    },
                    3, 1.5f)
        .SetLoops(-1, LoopType::Restart)
        .SetId(TweenId::Of(gameObject()))
        .SetTarget(this);
    if (progressSlider) tweens::FillAmount(*progressSlider, 1, 2);

    co_await WaitForSeconds{0.5};
    SceneManager::LoadSceneAsync(kGameScene);
    // An offer has to be installed before this point to be run here.
    Brask::RunHook(HomeHooks::Current().offerAppOpenAd);
}
