/*
 * Plays the burst of a destroyed vehicle from a fixed stock of pieces. Make creates the stock,
 * switched off; Burst then takes free pieces of each kind, fills in their motion and launches
 * them, creating nothing new. Update moves the live pieces each frame, Show turns their age into
 * size and opacity, and a piece whose life is over goes back to the stock. When a kind runs out,
 * the rest of that effect is left out. Coins fly to the money readout instead, and each landing
 * makes it jump.
 */
#include "game/enemies/KillEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/interface/InterfaceManager.h"

using engine::Vec2;

namespace {

// Under the sparkle ring of the death effect, over everything on the road; the coins over all.
constexpr int smokeSortingOrder = 38;
constexpr int debrisSortingOrder = 39;
constexpr int fireballSortingOrder = 41;
constexpr int shockwaveSortingOrder = 42;
constexpr int coinSortingOrder = 44;

constexpr int fireballs = 16;
// Divided evenly among three pictures, 32 each, so it has to stay a multiple of three or the
// remainder is lost.
constexpr int debrisPieces = 96;
constexpr int smokePuffs = 48;
constexpr int shockwaves = 8;
constexpr int coins = 48;

// The width of a mid-sized car: its burst is drawn at scale 1.
constexpr float carWidth = 2.5f;
// Debris and smoke come down with the road after the burst, as if left lying on it.
constexpr float roadDrift = 5.0f;
constexpr float debrisDrag = 3.0f;
constexpr float coinSize = 0.9f;
// Coins leave once the fireball has bloomed, growing out of it.
constexpr float coinsLeaveAfter = 0.12f;
constexpr float coinGrowth = 0.15f;
constexpr float readoutPunchSeconds = 0.15f;

// Fast at first, then slowing: halfway through the time, three quarters of the way is done.
float EaseOut(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

// A quadratic curve that begins at start and finishes at end. It is pulled towards bend without
// reaching it: at t = 0.5 the weights are a quarter, a half and a quarter.
Vec2 Bezier(Vec2 start, Vec2 bend, Vec2 end, float t) {
    const float u = 1.0f - t;
    return start * (u * u) + bend * (2.0f * u * t) + end * (t * t);
}

}  // namespace

// Every piece is added before the shuffle. Free hands out pointers into the vector, so it must not
// grow or be reordered while a caller holds one.
KillEffects& KillEffects::Make(engine::Scene& scene) {
    engine::SceneObject& object = scene.CreateObject("Kill Effects");
    auto& effects = object.AddComponent<KillEffects>();
    effects.AddPieces(scene, Kind::smoke, smokePuffs, "sprites/fx_smoke_dark.svg", smokeSortingOrder, false);
    effects.AddPieces(scene, Kind::debris, debrisPieces / 3, "sprites/fx_debris_shard.svg",
                      debrisSortingOrder, false);
    effects.AddPieces(scene, Kind::debris, debrisPieces / 3, "sprites/fx_debris_panel.svg",
                      debrisSortingOrder, false);
    effects.AddPieces(scene, Kind::debris, debrisPieces / 3, "sprites/fx_debris_wheel.svg",
                      debrisSortingOrder, false);
    effects.AddPieces(scene, Kind::fireball, fireballs, "sprites/fx_enemy_death.svg", fireballSortingOrder,
                      true);
    effects.AddPieces(scene, Kind::shockwave, shockwaves, "sprites/fx_shockwave.svg", shockwaveSortingOrder,
                      true);
    effects.AddPieces(scene, Kind::coin, coins, "sprites/hud_coin.svg", coinSortingOrder, true);
    // Shuffled once, so a burst takes shards, panels and tyres alike.
    std::shuffle(effects.pieces.begin(), effects.pieces.end(), effects.random);
    return effects;
}

void KillEffects::AddPieces(engine::Scene& scene, Kind kind, int count, const char* picture, int sortingOrder,
                            bool glows) {
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& object = scene.CreateObject("Kill Piece", &gameObject());
        auto& sprite = object.AddComponent<engine::SpriteRenderer>(engine::Sprite{picture, {1.0f, 1.0f}});
        sprite.sortingOrder = sortingOrder;
        // Fire, the shock ring and coins glow at night; debris and smoke are lit like the road.
        sprite.unlit = glows;
        object.SetActive(false);
        Piece piece;
        piece.kind = kind;
        piece.object = &object;
        piece.sprite = &sprite;
        pieces.push_back(piece);
    }
}

void KillEffects::Awake() {
    ins.Set(this);
}

void KillEffects::Burst(Vec2 position, Vec2 vehicleSize, int money) {
    // A vehicle 5 units wide gets scale 2; anything narrower than 1.25 is held at 0.5 so its burst
    // stays visible.
    const float scale = std::max(vehicleSize.x / carWidth, 0.5f);
    const float area = vehicleSize.x * vehicleSize.y;
    // Either one is enough, so a small vehicle that pays well also gets the shock ring.
    const bool isBig = area >= bigArea || money >= bigMoney;
    Fireball(position, scale, isBig);
    // A car of 2.5 by 4 has an area of 10, which makes 6 pieces of debris and 2 puffs of smoke.
    Debris(position, scale, std::clamp(static_cast<int>(area / 1.6f), 5, 16));
    Smoke(position, scale, std::clamp(static_cast<int>(area / 5.0f), 2, 6));
    if (isBig) {
        Shockwave(position, scale);
    }
    if (money > 0) {
        // Shared by all coins in flight: those of an earlier kill that land after this point punch
        // with the new size.
        readoutPunchSize = isBig ? 0.3f : 0.18f;
        Coins(position, money);
    }
}

void KillEffects::Fireball(Vec2 position, float scale, bool isBig) {
    Piece* piece = Free(Kind::fireball);
    if (!piece) {
        return;
    }
    piece->position = position;
    piece->velocity = {};
    piece->life = isBig ? 0.6f : 0.45f;
    piece->startSize = 1.5f * scale;
    piece->endSize = (isBig ? 6.0f : 4.5f) * scale;
    piece->angle = Between(0.0f, 360.0f);
    piece->spin = Between(-90.0f, 90.0f);
    Launch(*piece);
}

void KillEffects::Debris(Vec2 position, float scale, int count) {
    for (int i = 0; i < count; ++i) {
        Piece* piece = Free(Kind::debris);
        if (!piece) {
            // No later turn of the loop could find a piece either, so the rest of the burst is
            // dropped.
            return;
        }
        const float direction = Between(0.0f, 2.0f * std::numbers::pi_v<float>);
        // The root keeps big vehicles in check: at scale 2 debris flies about 1.4 times as fast,
        // not twice.
        const float speed = Between(5.0f, 12.0f) * std::sqrt(scale);
        piece->position = position + Vec2{Between(-0.4f, 0.4f), Between(-0.6f, 0.6f)} * scale;
        piece->velocity = Vec2{std::cos(direction), std::sin(direction)} * speed;
        piece->life = Between(0.6f, 1.1f);
        piece->startSize = piece->endSize = Between(0.35f, 0.75f) * scale;
        piece->angle = Between(0.0f, 360.0f);
        piece->spin = Between(-540.0f, 540.0f);
        Launch(*piece);
    }
}

void KillEffects::Smoke(Vec2 position, float scale, int count) {
    for (int i = 0; i < count; ++i) {
        Piece* piece = Free(Kind::smoke);
        if (!piece) {
            return;
        }
        const float direction = Between(0.0f, 2.0f * std::numbers::pi_v<float>);
        // Offset and velocity use the same direction, so each puff starts off centre and keeps
        // moving outwards.
        piece->position = position + Vec2{std::cos(direction), std::sin(direction)} * (0.5f * scale);
        piece->velocity = Vec2{std::cos(direction), std::sin(direction)} * Between(0.5f, 1.5f);
        piece->delay = Between(0.05f, 0.2f);
        piece->life = Between(1.0f, 1.6f);
        piece->startSize = 1.1f * scale;
        piece->endSize = Between(2.0f, 2.8f) * scale;
        // Launch leaves this value alone for smoke; for the other kinds it sets full opacity.
        piece->startAlpha = 0.85f;
        piece->angle = Between(0.0f, 360.0f);
        piece->spin = Between(-40.0f, 40.0f);
        Launch(*piece);
    }
}

void KillEffects::Shockwave(Vec2 position, float scale) {
    Piece* piece = Free(Kind::shockwave);
    if (!piece) {
        return;
    }
    piece->position = position;
    piece->velocity = {};
    piece->life = 0.45f;
    piece->startSize = 2.0f * scale;
    piece->endSize = 9.0f * scale;
    Launch(*piece);
}

// About one coin a hundred, three to ten, bursting out around the kill before they make for the
// readout one after another.
void KillEffects::Coins(Vec2 position, int money) {
    // 450 money gives 4 coins, 50 still gives 3, and 2500 stops at 10.
    const int count = std::clamp(money / 100, 3, 10);
    for (int i = 0; i < count; ++i) {
        Piece* piece = Free(Kind::coin);
        if (!piece) {
            return;
        }
        piece->start = piece->position = position;
        // The bend lies above the kill and to a random side, so the coins spread into separate
        // arcs before they converge.
        piece->bend = position + Vec2{Between(-4.0f, 4.0f), Between(1.0f, 5.0f)};
        piece->velocity = {};
        // Each coin waits 0.04 seconds longer than the one before; the tenth leaves after 0.48
        // seconds.
        piece->delay = coinsLeaveAfter + 0.04f * static_cast<float>(i);
        piece->life = Between(0.55f, 0.8f);
        piece->startSize = piece->endSize = coinSize;
        Launch(*piece);
    }
}

// The first idle piece of that kind, or nullptr when all are in use. The piece stays free until
// Launch marks it live, so a caller must launch it before asking for the next.
KillEffects::Piece* KillEffects::Free(Kind kind) {
    const auto found = std::find_if(pieces.begin(), pieces.end(),
                                    [kind](const Piece& piece) { return piece.kind == kind && !piece.live; });
    return found == pieces.end() ? nullptr : &*found;
}

// Pieces are reused, so this clears what the last flight left behind: the age, and the delay and
// opacity for kinds whose callers do not set them.
void KillEffects::Launch(Piece& piece) {
    piece.live = true;
    piece.age = 0.0f;
    if (piece.kind != Kind::smoke && piece.kind != Kind::coin) {
        piece.delay = 0.0f;
    }
    if (piece.kind != Kind::smoke) {
        piece.startAlpha = 1.0f;
    }
    // A piece with a delay stays hidden until Move has counted the delay down.
    piece.object->SetActive(piece.delay <= 0.0f);
    // Placed at once, so a piece does not appear for a frame where its last flight ended.
    Show(piece, 0.0f);
}

void KillEffects::Update() {
    const float step = engine::Time::deltaTime;
    for (Piece& piece : pieces) {
        if (piece.live) {
            Move(piece, step);
        }
    }
    // Comes after the moves, so a coin landing in this frame already enlarges the readout.
    PunchReadout(step);
}

void KillEffects::Move(Piece& piece, float step) {
    if (piece.delay > 0.0f) {
        piece.delay -= step;
        if (piece.delay > 0.0f) {
            return;
        }
        piece.object->SetActive(true);
    }
    piece.age += step;
    // Held at 1, so the last frame draws the exact end state however long the step was.
    const float t = std::clamp(piece.age / piece.life, 0.0f, 1.0f);
    if (piece.kind == Kind::coin) {
        Vec2 readout;
        // Looked up every frame, so a coin keeps its aim when the camera or the readout moves.
        // Without a readout the coin ends at its own bend.
        if (!ReadoutWorldPoint(readout)) {
            readout = piece.bend;
        }
        // Squaring makes the coin set off slowly and rush in at the end: at half its life it is a
        // quarter along the curve.
        piece.position = Bezier(piece.start, piece.bend, readout, t * t);
    } else {
        if (piece.kind == Kind::debris) {
            // The exponential gives the same slowdown at any frame rate; after one second about 5
            // percent of the speed is left.
            piece.velocity = piece.velocity * std::exp(-debrisDrag * step);
        }
        const float drift = piece.kind == Kind::debris || piece.kind == Kind::smoke ? roadDrift : 0.0f;
        // The drift is kept out of the velocity, so drag does not slow it and spent debris goes on
        // moving with the road.
        piece.position += (piece.velocity - Vec2{0.0f, drift}) * step;
    }
    piece.angle += piece.spin * step;
    Show(piece, t);
    if (piece.age >= piece.life) {
        piece.live = false;
        piece.object->SetActive(false);
        if (piece.kind == Kind::coin) {
            CoinLanded();
        }
    }
}

void KillEffects::Show(const Piece& piece, float t) {
    float size = piece.startSize;
    float alpha = piece.startAlpha;
    switch (piece.kind) {
        case Kind::fireball:
            size = piece.startSize + (piece.endSize - piece.startSize) * EaseOut(t);
            alpha = 1.0f - t * t;
            break;
        case Kind::debris:
            // Opaque for the first 70 percent of its life, then a straight fade: half gone at t =
            // 0.85.
            alpha = t < 0.7f ? 1.0f : (1.0f - t) / 0.3f;
            break;
        case Kind::smoke:
            size = piece.startSize + (piece.endSize - piece.startSize) * EaseOut(t);
            alpha = piece.startAlpha * (1.0f - t);
            break;
        case Kind::shockwave:
            size = piece.startSize + (piece.endSize - piece.startSize) * EaseOut(t);
            alpha = 1.0f - t;
            break;
        case Kind::coin:
            // The smallest of three limits wins: growth from 0.3 to full size by t = 0.15, full
            // size, and shrinking over the last fifth, so t = 0.9 gives half size and t = 1
            // nothing.
            size = piece.startSize * std::min({0.3f + 0.7f * t / coinGrowth, 1.0f, (1.0f - t) * 5.0f});
            break;
    }
    engine::Transform& placed = piece.object->transform();
    placed.SetPosition({piece.position.x, piece.position.y, 0.0f});
    placed.SetEulerAngles({0.0f, 0.0f, piece.angle});
    // The pictures are created one unit square, so the scale is the size in world units.
    placed.SetLocalScale({size, size, 1.0f});
    piece.sprite->color = {1.0f, 1.0f, 1.0f, std::clamp(alpha, 0.0f, 1.0f)};
}

void KillEffects::CoinLanded() {
    // Set to full rather than added to, so coins landing close together restart the jump instead
    // of piling it up.
    readoutPunch = 1.0f;
}

// Finds the coin icon by going from canvas to screen to world. When the interface, the camera or
// the readout's plate is not there it returns false and leaves point untouched.
bool KillEffects::ReadoutWorldPoint(Vec2& point) const {
    const InterfaceManager* interface = InterfaceManager::Ins();
    const engine::Camera* camera = engine::Camera::main();
    if (!interface || !interface->gameplayMoneyTextUI || !camera) {
        return false;
    }
    const engine::SceneObject* readout = interface->gameplayMoneyTextUI->gameObject().parent();
    const engine::UiRect* rect = readout ? readout->GetComponent<engine::UiRect>() : nullptr;
    const engine::Canvas* canvas = readout ? engine::Canvas::Of(*readout) : nullptr;
    if (!rect || !canvas) {
        return false;
    }
    // The coin icon sits on the plate's left end.
    const engine::UiPlacement placement = rect->CanvasPlacement();
    const Vec2 icon{placement.Min().x, (placement.Min().y + placement.Max().y) / 2.0f};
    const Vec2 screen = canvas->CanvasToScreen(icon);
    point = camera->ScreenToWorldPoint({screen.x, screen.y, camera->transform().position().z}).XY();
    return true;
}

void KillEffects::PunchReadout(float step) {
    const InterfaceManager* interface = InterfaceManager::Ins();
    engine::SceneObject* readout = interface && interface->gameplayMoneyTextUI
                                       ? interface->gameplayMoneyTextUI->gameObject().parent()
                                       : nullptr;
    if (!readout || readoutPunch <= 0.0f) {
        return;
    }
    // Stops at exactly 0, so the last scale written is 1 and the readout is not left slightly
    // enlarged.
    readoutPunch = std::max(readoutPunch - step / readoutPunchSeconds, 0.0f);
    const float scale = 1.0f + readoutPunchSize * readoutPunch;
    readout->transform().SetLocalScale({scale, scale, 1.0f});
}

// Pieces still waiting out their delay count as live, though they are not yet visible.
int KillEffects::LivePieces() const {
    return static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [](const Piece& piece) {
        return piece.live && piece.kind != Kind::coin;
    }));
}

int KillEffects::LiveCoins() const {
    return static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [](const Piece& piece) {
        return piece.live && piece.kind == Kind::coin;
    }));
}

// Draws from the generator that also shuffled the stock, so each call moves the sequence on.
float KillEffects::Between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}
