/*
 * Builds the prefab for one kind of enemy. Make returns a prefab holding a builder function, which
 * creates the root object with its body, collider, picture and Enemy component, and then lets the
 * helpers hang child objects under it. The Enemy component has to exist before the health bar,
 * muzzle and ring helpers run, because they write pointers to their objects into it. The ring
 * depends on the profile and the burst on the look, so an enemy may have neither.
 */
#include "game/enemies/EnemyTemplate.h"

#include <cmath>
#include <numbers>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Animator.h"
#include "game/ambience/NightGlow.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyExplosion.h"
#include "game/enemies/EnemyScriptObj.h"
#include "game/player/CircleRotation.h"
#include "game/pools/ReturnBelowScreen.h"

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// The enemy's other layers are set relative to this one: ring trails at 19, body, glow and flash
// at 20, health bar and tail-lights at 21, ring bullets at 22.
constexpr int enemySortingOrder = 20;
// Above the enemy and its health bar.
constexpr int ringSortingOrder = enemySortingOrder + 2;
// Over the road, under the enemy its ring circles.
constexpr int ringTrailSortingOrder = enemySortingOrder - 1;
// Enough quads to follow a short arc of the ring.
constexpr int ringTrailSegments = 6;
constexpr float barWidth = 2.4f;
constexpr float barHeight = 0.28f;
// The hit flash over the vehicle, under its health bar, drawn after the vehicle (nearer the camera).
constexpr int flashSortingOrder = enemySortingOrder;
// Body, night glow and flash share a sorting order, so depth alone separates them: 0 for the body,
// -0.01 for the glow, -0.02 for the flash.
constexpr float flashDepth = 0.02f;
// The headlight cone lies on the road, under everything that rides on it (as the player's does).
constexpr int headlightSortingOrder = 3;
constexpr float nightGlowStrength = 0.4f;
constexpr float hitFlashSeconds = 0.18f;
const engine::Rgba hitFlashBright{1.0f, 1.0f, 1.0f, 1.0f};
// Same white as the bright colour with zero alpha, so the fade changes the strength and not the
// hue.
const engine::Rgba hitFlashGone{1.0f, 1.0f, 1.0f, 0.0f};
// Muzzles sit clear of the body, so a new bullet does not start inside its own enemy.
constexpr float muzzleClearance = 0.8f;

SceneObject& Child(engine::Scene& scene, const char* name, SceneObject& parent, Vec3 localPosition = {}) {
    SceneObject& child = scene.CreateObject(name, &parent);
    child.transform().SetLocalPosition(localPosition);
    return child;
}

// The bar shrinks towards its left end as health falls.
SceneObject& MakeHealthBar(engine::Scene& scene, SceneObject& enemy, const EnemyTemplate::Look& look,
                           Enemy& brain) {
    // The sprite's pivot is its left end, so the bar starts half its width left of the centre to
    // sit centred when full. On a vehicle 4 units tall it lies at height 2.4.
    SceneObject& bar = Child(scene, "bar", enemy, {-barWidth / 2.0f, look.size.y / 2.0f + 0.4f, 0.0f});
    // The sprite is one unit wide and the scale carries the real width; changing the x scale
    // therefore moves the right end alone.
    bar.transform().SetLocalScale({barWidth, 1.0f, 1.0f});
    auto& sprite = bar.AddComponent<engine::SpriteRenderer>(
        engine::Sprite{"sprites/hud_hpbar_fill.svg", {1.0f, barHeight}, {0.0f, 0.5f}});
    sprite.sortingOrder = enemySortingOrder + 1;
    sprite.stretchRaster = true;
    brain.BarHPObject = &bar;
    brain.spriteRendererBarHP = &sprite;
    return bar;
}

// Creates 1 + 2 + 3 + 4 + 5 = 15 muzzles, as each set has its own. The set of n muzzles is entry n
// - 1 of the array, filled from left to right.
void AddMuzzleSets(engine::Scene& scene, SceneObject& enemy, const EnemyTemplate::Look& look, Enemy& brain) {
    SceneObject& muzzles = Child(scene, "muzzles", enemy);
    std::vector<engine::Transform*>* sets[] = {
        &brain.bulletSpawnPosition1Slot, &brain.bulletSpawnPosition2Slot, &brain.bulletSpawnPosition3Slot,
        &brain.bulletSpawnPosition4Slot, &brain.bulletSpawnPosition5Slot};
    for (int count = 1; count <= 5; ++count) {
        for (int i = 0; i < count; ++i) {
            // Steps from the middle of the row: a set of four gets -1.5, -0.5, 0.5 and 1.5, a set
            // of one gets 0.
            const float fromCentre = static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f;
            SceneObject& muzzle =
                Child(scene, "muzzle", muzzles,
                      {fromCentre * look.muzzleSpacing, -look.size.y / 2.0f - muzzleClearance, 0.0f});
            // With 12 degrees of fan, a set of three is turned by 12, 0 and -12 degrees from left
            // to right.
            muzzle.transform().SetLocalEulerAngles({0.0f, 0.0f, -fromCentre * look.muzzleFanDegrees});
            sets[count - 1]->push_back(&muzzle.transform());
        }
    }
}

// The bullets are children of one ring object, so turning that object carries them all round the
// enemy.
void AddRing(engine::Scene& scene, SceneObject& enemy, const EnemyTemplate::Look& look, Enemy& brain) {
    SceneObject& ring = Child(scene, "circle bullets", enemy);
    ring.AddComponent<CircleRotation>().rotationSpeed = look.ringDegreesPerFrame;
    // With no ring bullets the loop does not run, so the division below never sees a zero.
    for (int i = 0; i < look.ringBullets; ++i) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(look.ringBullets);
        SceneObject& bullet =
            Child(scene, "circle bullet", ring,
                  {look.ringRadius * std::cos(angle), look.ringRadius * std::sin(angle), 0.0f});
        // The same tag as the enemy's root, so code that goes by tags does not tell a ring bullet
        // from the vehicle.
        bullet.tag = "Enemy";
        auto& sprite = bullet.AddComponent<engine::SpriteRenderer>(
            engine::Sprite{"sprites/bullet_enemy.svg", {0.9f, 0.9f}});
        sprite.sortingOrder = ringSortingOrder;
        sprite.unlit = true;
        bullet.AddComponent<engine::CircleCollider2D>().SetRadius(0.4f);
        auto& trail = bullet.AddComponent<engine::TrailRenderer>();
        trail.startColor = {1.0f, 0.45f, 0.3f, 0.8f};
        trail.sortingOrder = ringTrailSortingOrder;
        trail.segments = ringTrailSegments;
        trail.unlit = true;
    }
    brain.circleBulletParent = &ring.transform();
}

void AddExplosion(engine::Scene& scene, SceneObject& enemy, int burstDirections) {
    SceneObject& directions = Child(scene, "explosion directions", enemy);
    // Eight directions give 0, 45 and so on up to 315 degrees; 360 is left out because it would
    // repeat the first. EnemyExplosion collects these children once, at its first use, so
    // directions added after that would not fire.
    for (int i = 0; i < burstDirections; ++i) {
        SceneObject& direction = Child(scene, "direction", directions);
        direction.transform().SetLocalEulerAngles(
            {0.0f, 0.0f, 360.0f * static_cast<float>(i) / static_cast<float>(burstDirections)});
    }
    enemy.AddComponent<EnemyExplosion>().expDirParent = &directions.transform();
}

// A hit lights the vehicle up white for a moment: an additive copy of its picture over it, fading
// out. Only a look; the body, its size and its collider stay as they are.
void AddHitFlash(engine::Scene& scene, SceneObject& enemy, const EnemyTemplate::Look& look) {
    SceneObject& flashObject = Child(scene, "hit flash", enemy, {0.0f, 0.0f, -flashDepth});
    auto& flash = flashObject.AddComponent<engine::SpriteRenderer>(engine::Sprite{look.sprite, look.size});
    flash.sortingOrder = flashSortingOrder;
    flash.additive = true;
    flash.color = hitFlashGone;
    // Off until the animation runs, so an enemy that has not been hit draws no invisible copy.
    flash.enabled = false;
    auto& animator = enemy.AddComponent<engine::Animator>();
    animator.useUnscaledTime = false;
    animator.AddState("hit")
        .Over(hitFlashSeconds, engine::Ease::InQuad)
        .Color(hitFlashBright, hitFlashGone, [&flash](engine::Rgba colour) {
            // The callback holds a reference to the renderer on the flash child, so that child
            // must live as long as the animator on the enemy.
            flash.color = colour;
            flash.enabled = colour.a > 0.0f;
        });
}

// Adds a switched-off additive sprite and the NightGlow that carries its strength. The sprite is
// returned so that a caller can still adjust it, as the headlights do with the pivot.
engine::SpriteRenderer& AddGlowSprite(SceneObject& object, const std::string& picture, Vec2 size,
                                      int sortingOrder, float strength) {
    auto& sprite = object.AddComponent<engine::SpriteRenderer>(engine::Sprite{picture, size});
    sprite.sortingOrder = sortingOrder;
    sprite.additive = true;
    sprite.enabled = false;
    object.AddComponent<NightGlow>().strength = strength;
    return sprite;
}

// At night a vehicle lights up from within (so a navy car stays brighter than the dark road), its
// headlights throw a cone down the road ahead of it, and its tail-lights show at its back.
void AddNightLights(engine::Scene& scene, SceneObject& enemy, const EnemyTemplate::Look& look,
                    engine::SpriteRenderer& body) {
    // Half the flash's depth puts the glow over the body but still under a hit flash.
    SceneObject& glowObject = Child(scene, "night glow", enemy, {0.0f, 0.0f, -flashDepth / 2.0f});
    AddGlowSprite(glowObject, look.sprite, look.size, enemySortingOrder, nightGlowStrength);
    glowObject.GetComponent<NightGlow>()->source = &body;

    SceneObject& headlights = Child(scene, "headlights", enemy, {0.0f, -look.size.y / 2.0f + 0.3f, 0.0f});
    // The half turn points the cone down the road. Together with the pivot at the picture's bottom
    // edge it keeps the narrow end at the vehicle's front.
    headlights.transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    // Both sides follow the vehicle's width: a car 2.5 wide throws a cone of 5.5 by 9.
    const Vec2 cone{look.size.x * 2.2f, look.size.x * 3.6f};
    AddGlowSprite(headlights, "sprites/player_headlight.svg", cone, headlightSortingOrder, 0.8f)
        .sprite.pivot = {0.5f, 0.0f};

    SceneObject& taillights = Child(scene, "taillights", enemy, {0.0f, look.size.y / 2.0f - 0.25f, 0.0f});
    AddGlowSprite(taillights, "sprites/fx_taillights.svg", {look.size.x * 0.9f, look.size.x * 0.25f},
                  enemySortingOrder + 1, 1.0f);
}

}  // namespace

engine::Prefab EnemyTemplate::Make(EnemyScriptObj& profile, const Look& look) {
    // The look is copied into the builder, so the caller's may go away; the profile is held by
    // reference and may not.
    return engine::Prefab("Enemy " + profile.name, [&profile, look](engine::Scene& scene) -> SceneObject& {
        SceneObject& enemy = scene.CreateObject("Enemy " + profile.name);
        enemy.tag = "Enemy";
        enemy.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        // Smaller than the picture, so touching its outer edge is not yet a hit: 2.5 by 4 gives a
        // box of 2 by 3.6.
        enemy.AddComponent<engine::BoxCollider2D>().SetSize({look.size.x * 0.8f, look.size.y * 0.9f});
        auto& sprite = enemy.AddComponent<engine::SpriteRenderer>(engine::Sprite{look.sprite, look.size});
        sprite.sortingOrder = enemySortingOrder;
        auto& brain = enemy.AddComponent<Enemy>();
        brain.enemyObj = &profile;
        AddHitFlash(scene, enemy, look);
        AddNightLights(scene, enemy, look, sprite);
        MakeHealthBar(scene, enemy, look, brain);
        AddMuzzleSets(scene, enemy, look, brain);
        if (profile.isPlayerHaveCircleBullet) {
            AddRing(scene, enemy, look, brain);
        }
        // Without a burst the enemy has no EnemyExplosion at all, so code that asks for one must
        // accept nullptr. The check also keeps an empty burst from being built.
        if (look.burstDirections > 0) {
            AddExplosion(scene, enemy, look.burstDirections);
        }
        enemy.AddComponent<ReturnBelowScreen>();
        return enemy;
    });
}
