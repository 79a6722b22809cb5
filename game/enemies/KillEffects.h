#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Rgba.h"
#include "engine/core/Vec2.h"

namespace engine {
class Scene;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

// What a destroyed vehicle leaves for the eye: a fireball sized by the vehicle, debris and tyres
// flung out, dark smoke that lingers on the road, and for a paid kill a handful of coins that fly
// up to the money readout while it counts up, each one punching the readout as it lands. A big
// vehicle adds a shock ring and a larger punch.
//
// Only looks: its pieces have no bodies, draw from a random stream of their own and are left out of
// the run's state, so a run plays the same with or without them. Pieces are made once; when all of
// one kind are in flight, a burst shows fewer of them.
class KillEffects : public engine::Component {
public:
    // The effects made last, or nullptr once their scene is gone.
    static KillEffects* Ins() { return ins.Get(); }

    // The effects object and all its pieces, put away until needed.
    static KillEffects& Make(engine::Scene& scene);

    void Awake() override;
    void Update() override;

    // A vehicle of the given drawn size destroyed at a world point; money is what it paid (0 for
    // none, and then no coins fly).
    void Burst(engine::Vec2 position, engine::Vec2 vehicleSize, int money);

    // Pieces of each kind now in flight.
    int LivePieces() const;
    int LiveCoins() const;

    // A vehicle at least this big (world units squared) or paying at least this much is a big kill.
    static constexpr float bigArea = 14.0f;
    static constexpr int bigMoney = 450;

private:
    enum class Kind { fireball, debris, smoke, shockwave, coin };

    struct Piece {
        Kind kind = Kind::debris;
        engine::SceneObject* object = nullptr;
        engine::SpriteRenderer* sprite = nullptr;
        bool live = false;
        float age = 0.0f;
        // Seconds before it shows (coins leave one after another), then of its flight.
        float delay = 0.0f;
        float life = 1.0f;
        engine::Vec2 position;
        engine::Vec2 velocity;
        // A coin's bend on its way to the readout.
        engine::Vec2 start;
        engine::Vec2 bend;
        float spin = 0.0f;
        float angle = 0.0f;
        float startSize = 1.0f;
        float endSize = 1.0f;
        float startAlpha = 1.0f;
    };

    void AddPieces(engine::Scene& scene, Kind kind, int count, const char* picture, int sortingOrder,
                   bool glows);
    Piece* Free(Kind kind);
    void Launch(Piece& piece);
    void Fireball(engine::Vec2 position, float scale, bool isBig);
    void Debris(engine::Vec2 position, float scale, int count);
    void Smoke(engine::Vec2 position, float scale, int count);
    void Shockwave(engine::Vec2 position, float scale);
    void Coins(engine::Vec2 position, int money);
    void Move(Piece& piece, float step);
    void Show(const Piece& piece, float t);
    void CoinLanded();
    // Where the money readout shows on screen, as a world point; nothing without a HUD or camera.
    bool ReadoutWorldPoint(engine::Vec2& point) const;
    void PunchReadout(float step);
    float Between(float low, float high);

    static inline engine::InstanceSlot<KillEffects> ins;

    std::vector<Piece> pieces;
    std::minstd_rand random{20241};
    float readoutPunch = 0.0f;
    float readoutPunchSize = 0.0f;
};
