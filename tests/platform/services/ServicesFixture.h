#pragma once

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/services/Services.h"
#include "support/TempDir.h"

// An engine whose service clients keep their files in a scratch directory.
class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() : local(&platform::Services::Setup({.dataDir = dir.path()})) {}

    // Frames of 1/60 s until `seconds` of real time have passed.
    void RunFor(double seconds) { engine.Advance(seconds); }
    // Steps until `done` holds, at most `limit` seconds; true when it held.
    template <class Pred>
    bool RunUntil(Pred done, double limit = 30) {
        double end = engine.time().realtime + limit;
        while (!done() && engine.time().realtime < end) engine.Step();
        return done();
    }

    TempDir dir{"tallyfold-services"};
    platform::Engine engine;
    platform::LocalServices* local;
};
