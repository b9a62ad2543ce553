#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Objects.h"

using namespace platform;

namespace {

std::vector<std::string>* journal = nullptr;

void Note(const std::string& line) {
    if (journal) journal->push_back(line);
}

std::string FixedTime() {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", Engine::Current().time().fixedTime);
    return text;
}

// Notes the hooks of the frame once armed; its Update starts a routine that waits for the end
// of the frame.
struct Probe : Behaviour {
    bool armed = false;
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (armed) Note("FixedUpdate " + FixedTime());
    }
    void Update() override {
        if (!armed) return;
        Note(std::string("Update, pointer ") +
             (Input::GetMouseButtonUp(0) ? "released" : "not released"));
        StartCoroutine(AtEndOfFrame());
    }
    void LateUpdate() override {
        if (armed) Note("LateUpdate");
    }
    Routine AtEndOfFrame() {
        co_await WaitForEndOfFrame();
        Note("end-of-frame routine");
    }
    Routine NextFrameRoutine() {
        co_await NextFrame();
        Note("routine");
    }
};

struct Doomed : Behaviour {
    void OnDestroy() override { Note("destroyed"); }
};

struct Killer : Behaviour {
    GameObject* target = nullptr;
    void Update() override {
        if (target) Destroy(target);
        target = nullptr;
    }
};

}  // namespace

// The frame's stages in order, across frames whose fixed steps of 0.02 s fall two to a frame:
// posted work, the scene load, the input of the frame, Start, the input-phase systems, each
// fixed step with its systems, Update, routines, delayed calls, the tween-phase systems,
// LateUpdate, the late-phase systems, the end-of-frame routines and the destroys asked for
// during the frame.
TEST(FrameOrderTest, OneFrameRunsItsStagesInOrderWithTheFixedStepsDue) {
    std::vector<std::string> log;
    Engine engine;
    engine.SetFixedDeltaTime(0.02f);
    engine.Step(0.01);  // time 0.01: no fixed step is due yet

    Probe* probe = nullptr;
    engine.RegisterScene(1, "Probe",
                         [&] { probe = GameObject::Create("Probe")->AddComponent<Probe>(); });
    engine.AddSystem(FramePhase::Input, [] { Note("input systems"); });
    engine.AddSystem(FramePhase::FixedStep, [] { Note("fixed-step systems"); });
    engine.AddSystem(FramePhase::Tween, [] { Note("tween systems"); });
    engine.AddSystem(FramePhase::Late, [] { Note("late systems"); });
    engine.OnSceneLoaded([](Scene& scene) { Note("loaded " + scene.name); });
    engine.LoadScene(1);
    engine.Post([] { Note("posted"); });
    Input::SetPointerDown(true);

    journal = &log;
    engine.Step(0.045);  // time 0.055: fixed steps at 0.02 and 0.04
    journal = nullptr;
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"posted", "loaded Probe", "Start", "input systems",
                                             "fixed-step systems", "fixed-step systems",
                                             "tween systems", "late systems"}));

    engine.Step(0.01);  // time 0.065: the fixed step at 0.06

    GameObject* doomed = GameObject::Create("Doomed");
    doomed->AddComponent<Doomed>();
    GameObject::Create("Killer")->AddComponent<Killer>()->target = doomed;
    probe->armed = true;
    probe->StartCoroutine(probe->NextFrameRoutine());
    probe->Invoke("call", [] { Note("delayed call"); }, 0);
    engine.Post([] { Note("posted"); });
    Input::SetPointerDown(false);
    log.clear();
    journal = &log;
    engine.Step(0.045);  // time 0.11: fixed steps at 0.08 and 0.10
    journal = nullptr;
    EXPECT_EQ(log, (std::vector<std::string>{
                       "posted",
                       "input systems",
                       "FixedUpdate 0.08",
                       "fixed-step systems",
                       "FixedUpdate 0.10",
                       "fixed-step systems",
                       "Update, pointer released",
                       "routine",
                       "delayed call",
                       "tween systems",
                       "LateUpdate",
                       "late systems",
                       "end-of-frame routine",
                       "destroyed",
                   }));
}
