#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Rgba.h"
#include "engine/core/Vec2.h"
#include "engine/render/SvgRaster.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

// A burst of short-lived specks from its object's position, flying straight out (no gravity),
// shrinking and fading over their lifetime. Particles live in a fixed pool: playing allocates nothing.
// Activating the object plays it when playOnEnable is set; deactivating it stops it and clears it.
class ParticleSystem : public WorldRenderer {
public:
    // Seconds of game time one emission cycle lasts (continuous emission runs this long).
    float duration = 1.0f;
    // Starts the cycle again when it ends.
    bool looping = false;
    bool playOnEnable = true;
    // Seconds of game time a particle lives.
    float startLifetime = 0.5f;
    // World units per second at emission.
    float startSpeed = 5.0f;
    // Width and height of a particle at emission, in world units.
    float startSize = 0.3f;
    // Colour of every new particle.
    Rgba startColor = Rgba::White();
    // Size and alpha at the end of a particle's life, as fractions of the start values.
    float endSizeFraction = 0.2f;
    float endAlphaFraction = 0.0f;
    // Particles emitted at once when the cycle starts.
    int burstCount = 20;
    // Particles per second during the cycle.
    float rateOverTime = 0.0f;
    // Size of the pool; emission beyond it is dropped.
    int maxParticles = 64;
    // Directions are spread over this angle (degrees) around the object's up axis; 360 = all around.
    float spreadDegrees = 360.0f;
    // Optional SVG picture of one particle; a solid square without one.
    std::string texture;
    // Adds light and is not darkened by the global light.
    bool additive = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Collect(DrawList& list, const WorldView& view, RenderBackend& backend) override;
    void ListAssets(std::vector<std::string>& files) const override;

    // Starts a cycle: the burst now, then the rate over the duration.
    void Play();
    // Stops emitting; living particles fly on until their lifetime ends.
    void Stop() { playing = false; }
    // Removes every living particle.
    void Clear();
    bool isPlaying() const { return playing; }
    int particleCount() const { return alive; }
    // Seeds this system's own random stream (the game's stream is left alone).
    void SetSeed(std::uint32_t seed) { randomState = seed == 0 ? 1u : seed; }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
        float lifetime = 0.0f;
        Rgba colour;
        float size = 0.0f;
        bool live = false;
    };

    void Emit(int particles);
    void EnsurePool();
    float NextUnit();

    std::vector<Particle> pool;
    int alive = 0;
    bool playing = false;
    float cycleTime = 0.0f;
    float owedEmission = 0.0f;
    std::uint32_t randomState = 0x9E3779B9u;
    SvgRaster raster;
};

}  // namespace engine
