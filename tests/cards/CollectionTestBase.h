#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CollectionWorld.h"
#include "platform/core/Engine.h"
#include "platform/services/LocalAnalytics.h"
#include "services/SdkFixture.h"

// The collection's pieces with analytics started, so events can be read back.
class CollectionTest : public SdkTest {
protected:
    CollectionTest() : SdkTest(collectiontest::Config()) {}

    void SetUp() override {
        StartAnalytics();
        world = std::make_unique<collectiontest::CollectionWorld>(Table());
        engine.Step();
    }

    virtual std::vector<CardDataSO> Table() const { return collectiontest::TestTable(); }

    // "name ui_name" of each event with a ui_name, in order; `name` empty for every event.
    std::vector<std::string> Clicks(const std::string& name = "") const {
        std::vector<std::string> out;
        for (const auto& r : local->analytics().Records()) {
            if (r.kind != "event" || (!name.empty() && r.name != name)) continue;
            for (const auto& p : r.params)
                if (p.name == "ui_name")
                    out.push_back(r.name + " " + std::get<std::string>(p.value));
        }
        return out;
    }

    // Steps in frames of dt until `seconds` have passed.
    void Run(double seconds, double dt = 1.0 / 60.0) { engine.Advance(seconds, dt); }

    std::unique_ptr<collectiontest::CollectionWorld> world;
};
