#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

namespace tweentest {

constexpr double kFrame = 1.0 / 60.0;

inline platform::EngineConfig Seeded(uint64_t seed = 1234) {
    platform::EngineConfig config;
    config.seed = seed;
    return config;
}

// An engine with one object; the tweens made before a step start at time 0.
class TweenFixture : public ::testing::Test {
protected:
    platform::Engine engine{Seeded()};
    platform::GameObject* go = platform::GameObject::Create("obj");
    platform::Transform& tf = go->transform();
    std::vector<std::string> log;

    double now() const { return const_cast<platform::Engine&>(engine).time().realtime; }
    // Steps at 60 fps until `seconds` of real time have passed since the start.
    void RunTo(double seconds) {
        while (now() + 1e-9 < seconds) engine.Step();
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

}  // namespace tweentest
