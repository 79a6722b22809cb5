// One physics step of a busy riding scene: 1000 bullets (small circle triggers flying up) and 50
// enemies (boxes driving down), with and without 5000 idle pooled copies beside them. The idle
// copies must cost nothing, so both cases should take the same time. Every allocation made
// through operator new during the measured steps is counted.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::Rigidbody2D;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

constexpr int bulletCount = 1000;
constexpr int enemyCount = 50;
constexpr int idleCopyCount = 5000;
constexpr float bulletSpeed = 10.0f;
constexpr float enemySpeed = 3.0f;
// Everything turns round after this many steps, so the crowd stays on screen for ever.
constexpr int stepsPerLeg = 50;
constexpr int warmUpSteps = 2 * stepsPerLeg;

// Takes the hits an enemy hears, as game code would.
class HitCounter : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D&) override { ++hits; }

    long hits = 0;
};

class RidingCrowd {
public:
    explicit RidingCrowd(int idleCopies) : world(scene.Service<engine::PhysicsWorld>()) {
        engine::Time::Reset();
        for (int i = 0; i < bulletCount; ++i) {
            AddBullet(scene.CreateObject("bullet"), {-10.0f + 0.5f * static_cast<float>(i % 40),
                                                     -20.0f + 1.6f * static_cast<float>(i / 40)});
        }
        for (int i = 0; i < enemyCount; ++i) {
            AddEnemy({-9.0f + 2.0f * static_cast<float>(i % 10), 4.0f + 2.5f * static_cast<float>(i / 10)});
        }
        SceneObject& pool = scene.CreateObject("pool");
        for (int i = 0; i < idleCopies; ++i) {
            SceneObject& copy = scene.CreateObject("idle bullet", &pool);
            AddBullet(copy, {0.0f, 0.0f});
            copy.SetActive(false);
        }
    }

    void Step() {
        world.AfterFixedUpdate();
        if (++steps % stepsPerLeg == 0) {
            for (Rigidbody2D* body : movers) {
                body->SetVelocity(-body->velocity());
            }
        }
    }

    int simulatedBodies() const { return world.simulatedBodyCount(); }

    long enemyHits() const {
        long hits = 0;
        for (const HitCounter* counter : hitCounters) {
            hits += counter->hits;
        }
        return hits;
    }

private:
    void AddBullet(SceneObject& bullet, Vec2 position) {
        bullet.tag = "Bullet";
        bullet.transform().SetPosition(Vec3(position));
        auto& body = bullet.AddComponent<Rigidbody2D>();
        body.SetBodyType(engine::RigidbodyType2D::Kinematic);
        body.SetVelocity({0.0f, bulletSpeed});
        auto& collider = bullet.AddComponent<engine::CircleCollider2D>();
        collider.SetRadius(0.1f);
        collider.SetIsTrigger(true);
        movers.push_back(&body);
    }

    void AddEnemy(Vec2 position) {
        SceneObject& enemy = scene.CreateObject("enemy");
        enemy.tag = "Enemy";
        enemy.transform().SetPosition(Vec3(position));
        auto& body = enemy.AddComponent<Rigidbody2D>();
        body.SetBodyType(engine::RigidbodyType2D::Kinematic);
        body.SetVelocity({0.0f, -enemySpeed});
        enemy.AddComponent<engine::BoxCollider2D>();
        hitCounters.push_back(&enemy.AddComponent<HitCounter>());
        movers.push_back(&body);
    }

    engine::Scene scene;
    engine::PhysicsWorld& world;
    std::vector<Rigidbody2D*> movers;
    std::vector<const HitCounter*> hitCounters;
    long steps = 0;
};

void StepCrowd(benchmark::State& state, int idleCopies) {
    RidingCrowd crowd(idleCopies);
    for (int i = 0; i < warmUpSteps; ++i) {
        crowd.Step();
    }
    const long hitsBefore = crowd.enemyHits();
    long allocations = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCounter::Count();
        crowd.Step();
        allocations += bench::AllocationCounter::Count() - before;
    }
    state.counters["simulated bodies"] = crowd.simulatedBodies();
    const auto steps = static_cast<double>(state.iterations());
    state.counters["allocs/step"] = static_cast<double>(allocations) / steps;
    state.counters["enemy hits per step"] = static_cast<double>(crowd.enemyHits() - hitsBefore) / steps;
}

void BM_StepActiveCrowd(benchmark::State& state) {
    StepCrowd(state, 0);
}

void BM_StepActiveCrowdWithIdlePool(benchmark::State& state) {
    StepCrowd(state, idleCopyCount);
}

// A whole number of there-and-back legs, so both cases step through the same situations.
constexpr int measuredSteps = 20 * stepsPerLeg;

BENCHMARK(BM_StepActiveCrowd)->Iterations(measuredSteps)->Repetitions(7)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepActiveCrowdWithIdlePool)
    ->Iterations(measuredSteps)
    ->Repetitions(7)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
