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
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyExplosion.h"
#include "game/enemies/EnemyScriptObj.h"
#include "game/player/CircleRotation.h"
#include "game/pools/ReturnBelowScreen.h"

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr int enemySortingOrder = 20;
// Above the enemy and its health bar.
constexpr int ringSortingOrder = enemySortingOrder + 2;
// Over the road, under the enemy its ring circles.
constexpr int ringTrailSortingOrder = enemySortingOrder - 1;
// Enough quads to follow a short arc of the ring.
constexpr int ringTrailSegments = 6;
constexpr float barWidth = 2.4f;
constexpr float barHeight = 0.28f;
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
    SceneObject& bar = Child(scene, "bar", enemy, {-barWidth / 2.0f, look.size.y / 2.0f + 0.4f, 0.0f});
    bar.transform().SetLocalScale({barWidth, 1.0f, 1.0f});
    auto& sprite = bar.AddComponent<engine::SpriteRenderer>(
        engine::Sprite{"sprites/hud_hpbar_fill.svg", {1.0f, barHeight}, {0.0f, 0.5f}});
    sprite.sortingOrder = enemySortingOrder + 1;
    sprite.stretchRaster = true;
    brain.BarHPObject = &bar;
    brain.spriteRendererBarHP = &sprite;
    return bar;
}

void AddMuzzleSets(engine::Scene& scene, SceneObject& enemy, const EnemyTemplate::Look& look, Enemy& brain) {
    SceneObject& muzzles = Child(scene, "muzzles", enemy);
    std::vector<engine::Transform*>* sets[] = {
        &brain.bulletSpawnPosition1Slot, &brain.bulletSpawnPosition2Slot, &brain.bulletSpawnPosition3Slot,
        &brain.bulletSpawnPosition4Slot, &brain.bulletSpawnPosition5Slot};
    for (int count = 1; count <= 5; ++count) {
        for (int i = 0; i < count; ++i) {
            const float fromCentre = static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f;
            SceneObject& muzzle =
                Child(scene, "muzzle", muzzles,
                      {fromCentre * look.muzzleSpacing, -look.size.y / 2.0f - muzzleClearance, 0.0f});
            muzzle.transform().SetLocalEulerAngles({0.0f, 0.0f, -fromCentre * look.muzzleFanDegrees});
            sets[count - 1]->push_back(&muzzle.transform());
        }
    }
}

void AddRing(engine::Scene& scene, SceneObject& enemy, const EnemyTemplate::Look& look, Enemy& brain) {
    SceneObject& ring = Child(scene, "circle bullets", enemy);
    ring.AddComponent<CircleRotation>().rotationSpeed = look.ringDegreesPerFrame;
    for (int i = 0; i < look.ringBullets; ++i) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(look.ringBullets);
        SceneObject& bullet =
            Child(scene, "circle bullet", ring,
                  {look.ringRadius * std::cos(angle), look.ringRadius * std::sin(angle), 0.0f});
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
    for (int i = 0; i < burstDirections; ++i) {
        SceneObject& direction = Child(scene, "direction", directions);
        direction.transform().SetLocalEulerAngles(
            {0.0f, 0.0f, 360.0f * static_cast<float>(i) / static_cast<float>(burstDirections)});
    }
    enemy.AddComponent<EnemyExplosion>().expDirParent = &directions.transform();
}

void AddHitFlash(SceneObject& enemy, engine::SpriteRenderer& sprite) {
    auto& animator = enemy.AddComponent<engine::Animator>();
    animator.useUnscaledTime = false;
    animator.AddState("hit")
        .Over(0.2f, engine::Ease::OutQuad)
        .Color({1.0f, 0.35f, 0.35f, 1.0f}, engine::Rgba::White(),
               [&sprite](engine::Rgba colour) { sprite.color = colour; });
}

}  // namespace

engine::Prefab EnemyTemplate::Make(EnemyScriptObj& profile, const Look& look) {
    return engine::Prefab("Enemy " + profile.name, [&profile, look](engine::Scene& scene) -> SceneObject& {
        SceneObject& enemy = scene.CreateObject("Enemy " + profile.name);
        enemy.tag = "Enemy";
        enemy.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        enemy.AddComponent<engine::BoxCollider2D>().SetSize({look.size.x * 0.8f, look.size.y * 0.9f});
        auto& sprite = enemy.AddComponent<engine::SpriteRenderer>(engine::Sprite{look.sprite, look.size});
        sprite.sortingOrder = enemySortingOrder;
        auto& brain = enemy.AddComponent<Enemy>();
        brain.enemyObj = &profile;
        AddHitFlash(enemy, sprite);
        MakeHealthBar(scene, enemy, look, brain);
        AddMuzzleSets(scene, enemy, look, brain);
        if (profile.isPlayerHaveCircleBullet) {
            AddRing(scene, enemy, look, brain);
        }
        if (look.burstDirections > 0) {
            AddExplosion(scene, enemy, look.burstDirections);
        }
        enemy.AddComponent<ReturnBelowScreen>();
        return enemy;
    });
}
