/*
 * Runs a particle effect out of a pool whose slots are reused through a live flag. Play sizes the
 * pool, resets the cycle and emits the burst; Update then ages and moves the particles and emits
 * what the rate owes, and Collect turns the living ones into quads. The alive count must change
 * together with the live flags, because Collect skips all work when it is zero. Stopping emission
 * and removing particles are separate, so an ended cycle still fades out.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WorldView.h"

namespace engine {

void ParticleSystem::OnEnable() {
    WorldRenderer::OnEnable();
    if (playOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    WorldRenderer::OnDisable();
    playing = false;
    // Without this, particles frozen by the disable would show again on the next enable.
    Clear();
}

void ParticleSystem::EnsurePool() {
    const auto wanted = static_cast<std::size_t>(std::max(maxParticles, 0));
    // A changed maxParticles takes effect at the next Play and discards particles still flying;
    // with the size unchanged they fly on beside the new burst.
    if (pool.size() != wanted) {
        pool.assign(wanted, Particle{});
        alive = 0;
    }
}

void ParticleSystem::Play() {
    EnsurePool();
    playing = true;
    cycleTime = 0.0f;
    owedEmission = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Clear() {
    for (Particle& particle : pool) {
        particle.live = false;
    }
    alive = 0;
}

// xorshift32: small, fast and the same on every platform, so a seeded effect repeats exactly.
float ParticleSystem::NextUnit() {
    // The state must not be zero, since xorshift would then yield zero for good; SetSeed turns a
    // zero seed into 1.
    randomState ^= randomState << 13;
    randomState ^= randomState >> 17;
    randomState ^= randomState << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and always
    // below 1.
    return static_cast<float>(randomState >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int particles) {
    const Transform& placed = gameObject().transform();
    const Vec2 origin = placed.position().XY();
    const Vec2 up = placed.up();
    const float upAngle = std::atan2(up.y, up.x);
    const float spread = spreadDegrees * std::numbers::pi_v<float> / 180.0f;
    for (Particle& particle : pool) {
        if (particles <= 0) {
            return;
        }
        // Living particles are not overwritten: when no free slot is left, the rest of the request
        // is dropped.
        if (particle.live) {
            continue;
        }
        // The random unit is centred on zero, so a spread of 90 degrees gives directions from 45
        // degrees on one side of up to 45 on the other.
        const float angle = upAngle + (NextUnit() - 0.5f) * spread;
        particle = {origin,     Vec2{std::cos(angle), std::sin(angle)} * startSpeed,
                    0.0f,       startLifetime,
                    startColor, startSize,
                    true};
        ++alive;
        --particles;
    }
}

void ParticleSystem::Update() {
    const float step = Time::deltaTime;
    // Ageing comes before emission, so particles born in this update start at age 0 on the origin
    // and first move in the next one.
    for (Particle& particle : pool) {
        if (!particle.live) {
            continue;
        }
        particle.age += step;
        if (particle.age >= particle.lifetime) {
            particle.live = false;
            --alive;
            continue;
        }
        particle.position += particle.velocity * step;
    }
    if (!playing) {
        return;
    }
    cycleTime += step;
    // The fraction is carried over, or low rates would emit nothing. At 10 per second and a step
    // of 0.25 s, 2.5 are owed: 2 are emitted and 0.5 stays, so the next step owes 3.
    owedEmission += rateOverTime * step;
    const int due = static_cast<int>(owedEmission);
    owedEmission -= static_cast<float>(due);
    Emit(due);
    if (cycleTime >= duration) {
        if (looping) {
            cycleTime = 0.0f;
            Emit(burstCount);
        } else {
            playing = false;
        }
    }
}

void ParticleSystem::Collect(DrawList& list, const WorldView& view, RenderBackend& backend) {
    if (alive == 0) {
        return;
    }
    // The picture is requested at the emission size, so one texture serves particles of every age.
    const float largestPixels = startSize * view.pixelsPerUnit;
    const TextureId picture = texture.empty()
                                  ? TextureId{}
                                  : raster.Fetch(backend.textures(), texture, largestPixels, largestPixels);
    // An empty name means plain squares and goes on with an empty id; a named picture that could
    // not be fetched draws nothing.
    if (!texture.empty() && !picture.IsValid()) {
        return;
    }
    const float depth = gameObject().transform().position().z;
    const BlendMode blend = additive ? BlendMode::Additive : BlendMode::Alpha;
    for (const Particle& particle : pool) {
        if (!particle.live) {
            continue;
        }
        // A particle with zero lifetime can still be drawn before its first Update; it counts as
        // fully aged, which avoids dividing by zero.
        const float life = particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f;
        // Size runs linearly from the start value to the end fraction. With size 0.3, fraction
        // 0.2, half the life gone and 100 pixels per unit, the side is 18 pixels and half is 9.
        const float half =
            particle.size * (1.0f + (endSizeFraction - 1.0f) * life) * 0.5f * view.pixelsPerUnit;
        Rgba colour = particle.colour;
        colour.a *= 1.0f + (endAlphaFraction - 1.0f) * life;
        const Vec2 centre = view.ToPixels(particle.position);
        list.Add(sortingOrder, depth,
                 Quad::FromRect(centre.x - half, centre.y - half, half * 2.0f, half * 2.0f), picture,
                 UvRect{}, view.Lit(colour, !additive && !unlit), blend);
    }
}

void ParticleSystem::ListAssets(std::vector<std::string>& files) const {
    if (!texture.empty()) {
        files.push_back(texture);
    }
}

}  // namespace engine
