/*
 * Measures two costs of the physics world: casting a ray among many still colliders, and advancing
 * a pile of moving bodies. Both cases build their scene under a fresh engine and step it once
 * before timing. The timed loops then call Physics directly, so the rest of an engine frame stays
 * out of the figures.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Physics.h"
#include "platform/world/PlaneCollider.h"
#include "platform/world/Rigidbody.h"
#include "platform/world/SphereCollider.h"

using namespace platform;

namespace {

// 1,000 colliders in a 10 x 10 x 10 lattice, each under a parent and a grandparent, as
// card parts sit in their objects; rays cross the lattice at an angle.
void RaycastThousandColliders(benchmark::State& state) {
    Engine engine;
    for (int x = 0; x < 10; ++x) {
        GameObject* group = GameObject::Create("group");
        group->transform().SetPosition({x * 3.0f, 0, 0});
        for (int y = 0; y < 10; ++y) {
            GameObject* row = GameObject::Create("row", &group->transform());
            row->transform().SetLocalPosition({0, y * 3.0f, 0});
            row->transform().SetLocalEulerAngles({0, 15, 0});
            for (int z = 0; z < 10; ++z) {
                GameObject* go = GameObject::Create("c", &row->transform());
                go->transform().SetLocalPosition({0, 0, z * 3.0f});
                // Alternates the two shapes like a three-dimensional chessboard, 500 of each:
                // (0,0,0) is a sphere and (0,0,1) a box.
                if ((x + y + z) % 2)
                    go->AddComponent<BoxCollider>();
                else
                    go->AddComponent<SphereCollider>();
            }
        }
    }
    engine.Step();
    std::vector<Ray> rays;
    // The rays start outside the lattice at heights from 0 to 28.35, with seven slopes from 0 to
    // 0.3, so successive casts meet different colliders.
    for (int i = 0; i < 64; ++i)
        rays.emplace_back(Vector3{-5.0f, i * 0.45f, -5.0f}, Vector3{1.0f, 0.05f * (i % 7), 1.0f});
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        hits += Physics::Raycast(rays[i++ % rays.size()], hit) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit share"] =
        benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(RaycastThousandColliders)->Unit(benchmark::kMicrosecond);

// One physics step of 50 card pieces falling into a walled tray and coming to rest: the
// scene is reset every 100 steps, so the figure averages falls, landings and rest.
void PhysicsStepFiftyBodies(benchmark::State& state) {
    Engine engine;
    // Leaves the simulation to the explicit Simulate calls, so each iteration measures exactly one
    // step of fixed length.
    Physics::SetAutoSimulation(false);
    GameObject::Create("Ground")->AddComponent<PlaneCollider>()->size = {40, 40};
    auto wall = [](Vector3 p, Vector3 size) {
        GameObject* go = GameObject::Create("wall");
        go->transform().SetPosition(p);
        go->AddComponent<BoxCollider>()->size = size;
    };
    wall({-6, 1, 0}, {0.5f, 2, 12});
    wall({6, 1, 0}, {0.5f, 2, 12});
    wall({0, 1, -6}, {12, 2, 0.5f});
    wall({0, 1, 6}, {12, 2, 0.5f});
    std::vector<Rigidbody*> bodies;
    std::vector<Vector3> starts;
    for (int i = 0; i < 50; ++i) {
        GameObject* go = GameObject::Create("piece");
        go->AddComponent<BoxCollider>()->size = {1, 0.05f, 1.4f};
        bodies.push_back(go->AddComponent<Rigidbody>());
        // Five pieces to a layer, layers 0.8 apart. Piece 12 starts at x = 0, y = 2.6, z = 2.5.
        // The x and z patterns repeat together only every 35 pieces, which spreads the pile.
        starts.push_back({(i % 5) * 2.0f - 4, 1.0f + (i / 5) * 0.8f, (i % 7) * 1.2f - 3.5f});
    }
    auto reset = [&] {
        for (size_t b = 0; b < bodies.size(); ++b) {
            bodies[b]->SetPosition(starts[b]);
            // A different turn for each piece keeps them from landing flat on one another in line.
            bodies[b]->SetRotation(Quaternion::Euler(0, static_cast<float>(b) * 37.0f, 0));
            bodies[b]->SetVelocity({0.5f, -2, 0});
        }
    };
    reset();
    engine.Step();
    int steps = 0;
    for (auto _ : state) {
        Physics::Simulate(0.02f);
        // Counted before the test, so the reset follows step 100, 200 and so on, after 2 simulated
        // seconds of falling and settling. The timer is paused so that moving the bodies back is
        // not measured.
        if (++steps % 100 == 0) {
            state.PauseTiming();
            reset();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(PhysicsStepFiftyBodies)->Unit(benchmark::kMicrosecond);

}  // namespace
