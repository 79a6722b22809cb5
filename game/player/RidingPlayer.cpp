/*
 * Builds the whole player as a tree under one body and wires the components to each other through
 * pointers. Joystick, Boundaries, Player and the hull sit on the body itself, while the image,
 * headlight, gun and power-up parts are children that move with it; the stick's ring and knob
 * stand outside the tree. Other code finds pieces by structure: Player::Start looks for the gun
 * among the children, TakeCircle picks a ring by child position, and RiderWardrobe searches for
 * the names Bike and Costume. Names and order of creation therefore matter.
 */
#include "game/player/RidingPlayer.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ambience/NightGlow.h"
#include "game/common/PhysicsLayers.h"
#include "game/player/Boundaries.h"
#include "game/player/BulletStatic.h"
#include "game/player/CircleRotation.h"
#include "game/player/Joystick.h"
#include "game/player/Player.h"
#include "game/player/SpawnBulletPlayer.h"

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Vec3 startPosition{0.0f, -12.0f, 0.0f};
constexpr Vec2 bikeSize{2.0f, 3.5f};
// Room kept free at the top of the screen, where enemies come in.
constexpr float topMargin = 8.0f;

// Higher orders cover lower ones: headlight 3, bike 26, rider 27, power-up parts 28, ring gems 29,
// shield 30, and the stick at 45 above them all.
constexpr int headlightSortingOrder = 3;
constexpr int bikeSortingOrder = 26;
constexpr int partSortingOrder = 28;
constexpr int stickSortingOrder = 45;

constexpr float nightGlowStrength = 0.7f;
constexpr float nightGlowScale = 1.06f;
constexpr float nightGlowDepth = 0.01f;

// Muzzles sit just in front of the bike; wider sets fan out a little.
constexpr float muzzleY = 2.0f;
constexpr float muzzleSpacing = 0.45f;
constexpr float muzzleFanDegrees = 3.0f;
constexpr Vec2 droneOffset{2.2f, 0.5f};
constexpr float droneMuzzleSpacing = 0.3f;

constexpr float ringRadius = 2.25f;
constexpr float ringDegreesPerFrame = 3.0f;
constexpr int ringLevels = 5;

const engine::Rgba autoColour{0.96f, 0.70f, 0.23f, 1.0f};
const engine::Rgba circleColour{0.54f, 0.39f, 0.82f, 1.0f};
const engine::Rgba droneColour{0.30f, 0.72f, 0.42f, 1.0f};
const engine::Rgba shieldColour{0.12f, 0.64f, 0.63f, 1.0f};

SceneObject& Child(engine::Scene& scene, const std::string& name, SceneObject& parent,
                   Vec3 localPosition = {}) {
    SceneObject& child = scene.CreateObject(name, &parent);
    child.transform().SetLocalPosition(localPosition);
    return child;
}

engine::SpriteRenderer& AddSprite(SceneObject& object, const std::string& path, Vec2 size, int sortingOrder,
                                  Vec2 pivot = {0.5f, 0.5f}) {
    auto& sprite = object.AddComponent<engine::SpriteRenderer>(engine::Sprite{path, size, pivot});
    sprite.sortingOrder = sortingOrder;
    return sprite;
}

SceneObject& MakeStickPart(engine::Scene& scene, const char* name, const char* picture, float size) {
    // Created without a parent, so the stick does not travel with the bike; it starts out hidden.
    SceneObject& part = scene.CreateObject(name);
    AddSprite(part, picture, {size, size}, stickSortingOrder).additive = true;
    part.SetActive(false);
    return part;
}

// count muzzles in a row centred on centre, the outer ones turned outwards.
SpawnBulletPlayer::MuzzleSet MakeMuzzleRow(engine::Scene& scene, SceneObject& gun, Vec2 centre, int count,
                                           float spacing) {
    SpawnBulletPlayer::MuzzleSet row;
    for (int i = 0; i < count; ++i) {
        // Offsets lie evenly about zero: four muzzles get -1.5, -0.5, 0.5 and 1.5, which at a
        // spacing of 0.45 puts the outer ones 0.675 from the centre. A single muzzle gets 0 and
        // points straight ahead.
        const float fromCentre = static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f;
        SceneObject& muzzle = Child(scene, "muzzle", gun, {centre.x + fromCentre * spacing, centre.y, 0.0f});
        // The minus turns right-hand muzzles clockwise, so away from the middle: offset 1.5 gives
        // -4.5 degrees, and the ends of a row of five are at 6 degrees either way.
        muzzle.transform().SetLocalEulerAngles({0.0f, 0.0f, -fromCentre * muzzleFanDegrees});
        row.push_back(&muzzle);
    }
    return row;
}

// Two muzzles per slot, the left row first and then the right, which is why SpawnBulletPlayer asks
// for twice the slot count. The rows hang from the gun, not from the drones, at x -2.2 and 2.2 and
// y 0.5 + 1.75 = 2.25; moving droneOffset moves drones and muzzles together.
SpawnBulletPlayer::MuzzleSet MakeDroneMuzzles(engine::Scene& scene, SceneObject& gun, int slots) {
    SpawnBulletPlayer::MuzzleSet both = MakeMuzzleRow(
        scene, gun, {-droneOffset.x, droneOffset.y + bikeSize.y / 2.0f}, slots, droneMuzzleSpacing);
    const SpawnBulletPlayer::MuzzleSet right = MakeMuzzleRow(
        scene, gun, {droneOffset.x, droneOffset.y + bikeSize.y / 2.0f}, slots, droneMuzzleSpacing);
    both.insert(both.end(), right.begin(), right.end());
    return both;
}

SpawnBulletPlayer& MakeGun(engine::Scene& scene, SceneObject& body, Joystick& stick,
                           const std::array<PoolingObjectsBullet*, 5>& bulletPools) {
    SceneObject& gunObject = Child(scene, "Spawn Bullet", body);
    auto& gun = gunObject.AddComponent<SpawnBulletPlayer>();
    gun.joystick = &stick;
    gun.poolingObjectsArr.assign(bulletPools.begin(), bulletPools.end());
    // Fires level 1 bullets until SetpoolingObjectBullet picks another pool.
    gun.poolingObjects = bulletPools[0];
    // The pointers let one loop fill the named fields: n slots go to entry n - 1, as SetForSlots
    // later expects. SpawnBulletPlayer::Start copies the sets, so they have to be complete before
    // it runs.
    SpawnBulletPlayer::MuzzleSet* sets[] = {&gun.pos1Bullet, &gun.pos2Bullets, &gun.pos3Bullets,
                                            &gun.pos4Bullets, &gun.pos5Bullets};
    SpawnBulletPlayer::MuzzleSet* droneSets[] = {&gun.pos1BulletDrone, &gun.pos2BulletsDrone,
                                                 &gun.pos3BulletsDrone, &gun.pos4BulletsDrone,
                                                 &gun.pos5BulletsDrone};
    for (int slots = 1; slots <= 5; ++slots) {
        *sets[slots - 1] = MakeMuzzleRow(scene, gunObject, {0.0f, muzzleY}, slots, muzzleSpacing);
        *droneSets[slots - 1] = MakeDroneMuzzles(scene, gunObject, slots);
    }
    return gun;
}

// One ring per bullet power level, each with more and brighter gems, spun on its own.
SceneObject& MakeRing(engine::Scene& scene, SceneObject& body) {
    // TakeCircle takes child 0 for level 1 and so on, so the level rings must be created in rising
    // order and stay the ring's only children. The band's picture sits on the ring itself and
    // therefore shows at every level.
    SceneObject& ring = Child(scene, "Player Circle", body);
    AddSprite(ring, "sprites/player_orbit_ring.svg", {5.0f, 5.0f}, partSortingOrder);
    for (int level = 1; level <= ringLevels; ++level) {
        SceneObject& levelRing = Child(scene, fmt::format("Circle Lv{}", level), ring);
        levelRing.AddComponent<CircleRotation>().rotationSpeed = ringDegreesPerFrame;
        // Level 1 has 3 gems and level 5 has 7. The angles share out a full turn: three gems stand
        // at 0, 120 and 240 degrees.
        const int gems = level + 2;
        for (int i = 0; i < gems; ++i) {
            const float angle =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(gems);
            SceneObject& gem = Child(scene, "circle bullet", levelRing,
                                     {ringRadius * std::cos(angle), ringRadius * std::sin(angle), 0.0f});
            gem.tag = "Bullet";
            gem.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
            auto& collider = gem.AddComponent<engine::CircleCollider2D>();
            collider.SetRadius(0.35f);
            collider.SetLayer(PhysicsLayers::playerRing);
            AddSprite(gem, fmt::format("sprites/bullet_orbit_{}.svg", level), {0.7f, 0.7f},
                      partSortingOrder + 1);
            gem.AddComponent<BulletStatic>();
        }
    }
    return ring;
}

SceneObject& MakeDrone(engine::Scene& scene, SceneObject& body) {
    SceneObject& drone = Child(scene, "Player Drone", body);
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& copter = Child(scene, "drone", drone, {side * droneOffset.x, droneOffset.y, 0.0f});
        AddSprite(copter, "sprites/player_drone.svg", {1.5f, 1.5f}, partSortingOrder);
    }
    return drone;
}

// Nothing here hides the parts; Player::Start does, and it reads these four pointers, so they have
// to be set before it runs.
void MakePowerUps(engine::Scene& scene, SceneObject& body, Player& player) {
    player.playerAuto = &Child(scene, "Player Auto", body, {0.0f, 2.2f, 0.0f});
    AddSprite(*player.playerAuto, "sprites/player_auto.svg", {2.5f, 1.25f}, partSortingOrder).additive = true;
    player.playerCircle = &MakeRing(scene, body);
    player.playerDrone = &MakeDrone(scene, body);
    player.playerShield = &Child(scene, "Player Shield", body);
    AddSprite(*player.playerShield, "sprites/player_shield.svg", {3.5f, 4.5f}, partSortingOrder + 2);
    player.startAutoColorParticle = autoColour;
    player.startCircleColorParticle = circleColour;
    player.startDroneColorParticle = droneColour;
    player.startShieldColorParticle = shieldColour;
}

// At night the bike and the rider light up from within, a touch larger than themselves so their
// edges catch the light too: they stay brighter than the dark road around them. Drawn just after
// the picture it copies (nearer the camera at the same order), so the rider still covers the bike.
void AddNightGlow(engine::Scene& scene, SceneObject& part, engine::SpriteRenderer& picture) {
    SceneObject& glowObject = Child(scene, "Night Glow", part, {0.0f, 0.0f, -nightGlowDepth});
    glowObject.transform().SetLocalScale({nightGlowScale, nightGlowScale, 1.0f});
    // Takes over path, size and order from the picture, so the picture has to be complete before
    // this call.
    auto& glow = AddSprite(glowObject, picture.sprite.path, picture.sprite.size, picture.sortingOrder);
    glow.additive = true;
    auto& light = glowObject.AddComponent<NightGlow>();
    light.source = &picture;
    light.strength = nightGlowStrength;
}

SceneObject& MakeImage(engine::Scene& scene, SceneObject& body, Player& player) {
    SceneObject& image = Child(scene, "Image Player", body);
    SceneObject& bike = Child(scene, "Bike", image);
    SceneObject& rider = Child(scene, "Costume", image);
    // The order fixes the blinking order, bike then rider. The glow copies are left out of the
    // list, so blinking and hit tint are set on the pictures only.
    player.spriteRenderer = {&AddSprite(bike, "sprites/bike_01.svg", bikeSize, bikeSortingOrder),
                             &AddSprite(rider, "sprites/costume_01.svg", bikeSize, bikeSortingOrder + 1)};
    AddNightGlow(scene, bike, *player.spriteRenderer[0]);
    AddNightGlow(scene, rider, *player.spriteRenderer[1]);
    return image;
}

// The cone's pivot is its bottom centre, placed on the bike's headlamp.
SceneObject& MakeHeadlight(engine::Scene& scene, SceneObject& body) {
    // Standing on its bottom edge, the 14-unit cone reaches from 1.6 to 15.6 above the body's
    // centre.
    SceneObject& light = Child(scene, "Headlight", body, {0.0f, 1.6f, 0.0f});
    AddSprite(light, "sprites/player_headlight.svg", {8.0f, 14.0f}, headlightSortingOrder, {0.5f, 0.0f})
        .additive = true;
    return light;
}

}  // namespace

RidingPlayer::Parts RidingPlayer::Make(engine::Scene& scene,
                                       const std::array<PoolingObjectsBullet*, 5>& bulletPools) {
    SceneObject& body = scene.CreateObject("Player");
    body.tag = "Player";
    body.transform().SetPosition(startPosition);
    body.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& hull = body.AddComponent<engine::BoxCollider2D>();
    // The hull is 1.4 by 2.975 against a picture of 2 by 3.5, so brushing the picture's edge does
    // not yet count as contact.
    hull.SetSize({bikeSize.x * 0.7f, bikeSize.y * 0.85f});
    hull.SetLayer(PhysicsLayers::player);
    auto& player = body.AddComponent<Player>();
    SceneObject& image = MakeImage(scene, body, player);
    player.lightObj = &MakeHeadlight(scene, body);
    auto& stick = body.AddComponent<Joystick>();
    stick.imgPlayer = &image;
    stick.outerCircle = &MakeStickPart(scene, Joystick::ringName, "sprites/ui_joystick_outer.svg", 3.4f);
    stick.inerCircle = &MakeStickPart(scene, Joystick::knobName, "sprites/ui_joystick_inner.svg", 1.2f);
    body.AddComponent<Boundaries>().ExtendTopBoundaries = topMargin;
    SpawnBulletPlayer& gun = MakeGun(scene, body, stick, bulletPools);
    MakePowerUps(scene, body, player);
    // Both references point to components on objects of the scene, so they are good only as long
    // as that player exists.
    return {player, gun};
}
