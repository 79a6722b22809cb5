/*
 * Checks how a particle effect starts, moves, fades, stops and repeats, by counting live particles
 * and by reading the quads that the recording backend received. The fixture keeps the effect
 * switched off, so a test can change its settings first and then start it with SetActive(true).
 * Frame advances game time and draws, after which lastFrame holds one call per live particle.
 */
#include <gtest/gtest.h>

#include "RecordedScene.h"
#include "engine/render/ParticleSystem.h"

namespace engine::test {
namespace {

class Particles : public RecordedScene {
protected:
    void SetUp() override {
        RecordedScene::SetUp();
        effect = &scene->CreateObject("Explosion");
        // Switched off before the component is added, because activation is what fires the burst.
        effect->SetActive(false);
        particles = &effect->AddComponent<ParticleSystem>();
        particles->burstCount = 12;
        particles->startLifetime = 0.5f;
        particles->startSpeed = 4.0f;
    }

    void Frame(float seconds = 0.1f) { RecordedScene::Frame(seconds); }

    SceneObject* effect = nullptr;
    ParticleSystem* particles = nullptr;
};

TEST_F(Particles, ActivationBurstsAtTheObjectsPositionInTheStartColour) {
    effect->transform().SetPosition({2.0f, 3.0f, 0.0f});
    particles->startColor = {1.0f, 0.5f, 0.0f, 1.0f};
    effect->SetActive(true);
    EXPECT_EQ(particles->particleCount(), 12);
    Frame(0.0f);
    ASSERT_EQ(backend.lastFrame().size(), 12u);
    for (const NullRenderBackend::DrawCall& call : backend.lastFrame()) {
        EXPECT_EQ(call.tint, (Rgba{1.0f, 0.5f, 0.0f, 1.0f}));
        // Corners 0 and 2 are opposite, so their mean is the centre. World (2, 3) lies 20 pixels
        // right of and 30 above (45, 80), which gives (65, 50).
        const Vec2 centre = (call.quad.corners[0] + call.quad.corners[2]) * 0.5f;
        EXPECT_NEAR(centre.x, 65.0f, 1e-3f);
        EXPECT_NEAR(centre.y, 50.0f, 1e-3f);
    }
}

TEST_F(Particles, ParticlesFlyOutwardShrinkFadeAndDieAfterTheirLifetime) {
    effect->SetActive(true);
    Frame(0.25f);
    ASSERT_EQ(backend.lastFrame().size(), 12u);
    for (const NullRenderBackend::DrawCall& call : backend.lastFrame()) {
        const Vec2 centre = (call.quad.corners[0] + call.quad.corners[2]) * 0.5f;
        // 4 units per second for 0.25 s is 1 unit = 10 pixels from the centre of the view.
        EXPECT_NEAR((centre - Vec2{45.0f, 80.0f}).Magnitude(), 10.0f, 1e-3f);
        EXPECT_LT(call.tint.a, 1.0f);
        EXPECT_LT(call.quad.corners[1].x - call.quad.corners[0].x, particles->startSize * 10.0f);
    }
    // The age is now 0.25 + 0.3 = 0.55 s, past the lifetime of 0.5 s.
    Frame(0.3f);
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_TRUE(backend.lastFrame().empty());
}

TEST_F(Particles, DeactivatingClearsAndReactivatingBurstsAgain) {
    effect->SetActive(true);
    Frame();
    effect->SetActive(false);
    EXPECT_EQ(particles->particleCount(), 0);
    effect->SetActive(true);
    EXPECT_EQ(particles->particleCount(), 12);
}

TEST_F(Particles, ThePoolCapsHowManyLiveAtOnce) {
    particles->maxParticles = 20;
    effect->SetActive(true);
    // Activation already emitted 12; another 12 would make 24, so the pool of 20 cuts the second
    // burst short.
    particles->Play();
    EXPECT_EQ(particles->particleCount(), 20);
}

TEST_F(Particles, RateEmitsOverTheDurationThenStops) {
    particles->burstCount = 0;
    particles->rateOverTime = 8.0f;
    particles->duration = 1.0f;
    particles->startLifetime = 5.0f;
    particles->maxParticles = 100;
    effect->SetActive(true);
    // 16 frames of 0.125 s make 2 s, twice the duration. Emission covers the first second, 8
    // particles, and their 5 s lifetime keeps them all alive to be counted.
    for (int frame = 0; frame < 16; ++frame) {
        Frame(0.125f);
    }
    EXPECT_EQ(particles->particleCount(), 8);
    EXPECT_FALSE(particles->isPlaying());
}

TEST_F(Particles, TheSameSeedRepeatsTheSameBurst) {
    auto burst = [this](std::uint32_t seed) {
        // Switching off clears the previous burst, so the first quad belongs to the new seed.
        effect->SetActive(false);
        particles->SetSeed(seed);
        effect->SetActive(true);
        Frame(0.1f);
        return backend.lastFrame().front().quad.corners[0];
    };
    const Vec2 first = burst(7);
    EXPECT_EQ(burst(7), first);
    EXPECT_NE(burst(8), first);
}

}  // namespace
}  // namespace engine::test
