/*
 * Describes the riding scene's short-lived objects as prefabs: each function returns a name and a
 * builder lambda that creates the object in whatever scene it is given. Nothing is created until a
 * prefab is instantiated, so the lambdas hold their own copies of the parameters. Moving things
 * share MakeBody, while effects and the popup text are plain objects that carry a timer. The
 * constants at the top fix how all of them are layered against one another.
 */
#include "game/scenes/RidingTemplates.h"

#include <fmt/format.h>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Animator.h"
#include "game/common/PhysicsLayers.h"
#include "game/enemies/PopupText.h"
#include "game/player/BulletPlayer.h"
#include "game/player/PickUpItems.h"
#include "game/pools/DisableCertainTime.h"
#include "game/pools/ReturnBelowScreen.h"
#include "game/run/TriggerLevelUpSkill.h"

using engine::Prefab;
using engine::SceneObject;

namespace {

constexpr int bulletSortingOrder = 30;
// Over the road and what rides on it, under the bullets that leave them.
constexpr int trailSortingOrder = bulletSortingOrder - 1;
// A straight streak looks the same in a few quads as in one per point.
constexpr int trailSegments = 6;
// From back to front: gate 5, pickups 25, trails 29, bullets 30, effects and popup text 40.
constexpr int pickUpSortingOrder = 25;
constexpr int effectSortingOrder = 40;
constexpr int gateSortingOrder = 5;

// Kinematic bodies are moved by code; gravity and collisions do not push them. The tag is set here
// because each kind of body needs its own. The collider and its layer are left to the caller.
SceneObject& MakeBody(engine::Scene& scene, const std::string& name, const std::string& tag) {
    SceneObject& body = scene.CreateObject(name);
    body.tag = tag;
    body.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    return body;
}

}  // namespace

Prefab RidingTemplates::PlayerBullet(int level) {
    const std::string name = fmt::format("Player Bullet Lv{}", level);
    // Captures copies, because the builder outlives this call and can run many times, once for
    // each object a pool makes.
    return Prefab(name, [name, level](engine::Scene& scene) -> SceneObject& {
        SceneObject& bullet = MakeBody(scene, name, "Bullet");
        auto& collider = bullet.AddComponent<engine::BoxCollider2D>();
        collider.SetSize({0.4f, 1.0f});
        collider.SetLayer(PhysicsLayers::playerBullet);
        // The picture grows with the level while the collider stays 0.4 x 1.0: level 1 is 0.63
        // wide and 1.26 high, level 5 is 0.95 by 1.9. A higher level therefore looks bigger
        // without hitting a wider area.
        const float width = 0.55f + 0.08f * static_cast<float>(level);
        auto& sprite = bullet.AddComponent<engine::SpriteRenderer>(
            engine::Sprite{fmt::format("sprites/bullet_player_{}.svg", level), {width, 2.0f * width}});
        sprite.sortingOrder = bulletSortingOrder;
        sprite.unlit = true;
        auto& trail = bullet.AddComponent<engine::TrailRenderer>();
        trail.startWidth = 0.3f;
        trail.startColor = {1.0f, 0.9f, 0.5f, 0.6f};
        trail.sortingOrder = trailSortingOrder;
        trail.segments = trailSegments;
        trail.unlit = true;
        bullet.AddComponent<BulletPlayer>();
        return bullet;
    });
}

Prefab RidingTemplates::EnemyBullet(bool isBulletTargeting) {
    const std::string name = isBulletTargeting ? "Enemy Bullet Targeting" : "Enemy Bullet";
    return Prefab(name, [name, isBulletTargeting](engine::Scene& scene) -> SceneObject& {
        SceneObject& bullet = MakeBody(scene, name, "Enemy");
        auto& collider = bullet.AddComponent<engine::CircleCollider2D>();
        // A diameter of 0.7 inside a picture of 0.9, so the bullet's outer rim does not count as a
        // hit.
        collider.SetRadius(0.35f);
        collider.SetLayer(PhysicsLayers::enemyBullet);
        const char* picture =
            isBulletTargeting ? "sprites/bullet_enemy_homing.svg" : "sprites/bullet_enemy.svg";
        auto& sprite = bullet.AddComponent<engine::SpriteRenderer>(engine::Sprite{picture, {0.9f, 0.9f}});
        sprite.sortingOrder = bulletSortingOrder;
        sprite.unlit = true;
        // The same component drives bullets of both sides; this flag is what sets a homing bullet
        // apart from a straight one.
        bullet.AddComponent<BulletPlayer>().isBulletTargeting = isBulletTargeting;
        return bullet;
    });
}

Prefab RidingTemplates::Effect(const std::string& name, engine::Rgba colour, float lifetime, int burstCount) {
    // The default copy also copies the string behind the name reference, so the builder does not
    // depend on the caller's argument staying alive.
    return Prefab(name, [=](engine::Scene& scene) -> SceneObject& {
        SceneObject& effect = scene.CreateObject(name);
        auto& particles = effect.AddComponent<engine::ParticleSystem>();
        particles.startColor = colour;
        particles.burstCount = burstCount;
        // Specks live for four fifths of the object's time, so those of the opening burst are gone
        // before it is disabled: with a lifetime of 1.0 they last 0.8 seconds, with 0.4 they last
        // 0.32.
        particles.startLifetime = lifetime * 0.8f;
        particles.texture = "sprites/fx_sparkle.svg";
        particles.additive = true;
        particles.sortingOrder = effectSortingOrder;
        particles.unlit = true;
        effect.AddComponent<DisableCertainTime>().duration = lifetime;
        return effect;
    });
}

Prefab RidingTemplates::PopupText() {
    return Prefab("Popup Text", [](engine::Scene& scene) -> SceneObject& {
        SceneObject& popup = scene.CreateObject("Popup Text");
        auto& text = popup.AddComponent<engine::TextMesh>();
        text.size = 1.2f;
        text.face = engine::FontFace::Bold;
        text.color = {1.0f, 0.86f, 0.3f, 1.0f};
        text.sortingOrder = effectSortingOrder;
        // The leading colons are needed: inside this class the bare name means the static function
        // PopupText, not the component.
        popup.AddComponent<::PopupText>();
        popup.AddComponent<DisableCertainTime>().duration = 1.0f;
        return popup;
    });
}

Prefab RidingTemplates::PickUp(const std::string& tag, const std::string& sprite) {
    const std::string name = "PickUp " + tag;
    return Prefab(name, [name, tag, sprite](engine::Scene& scene) -> SceneObject& {
        SceneObject& pickUp = MakeBody(scene, name, tag);
        auto& collider = pickUp.AddComponent<engine::CircleCollider2D>();
        collider.SetRadius(0.9f);
        collider.SetLayer(PhysicsLayers::pickUp);
        auto& picture = pickUp.AddComponent<engine::SpriteRenderer>(engine::Sprite{sprite, {2.0f, 2.0f}});
        picture.sortingOrder = pickUpSortingOrder;
        picture.unlit = true;
        pickUp.AddComponent<PickUpItems>();
        // There is no timer here, unlike the effects; a pickup stays until one of its components
        // takes it away.
        pickUp.AddComponent<ReturnBelowScreen>();
        return pickUp;
    });
}

Prefab RidingTemplates::LevelUpGate() {
    return Prefab("Trigger LevelUp Player", [](engine::Scene& scene) -> SceneObject& {
        SceneObject& gate = scene.CreateObject("Trigger LevelUp Player");
        gate.tag = "TriggerUp";
        auto& trigger = gate.AddComponent<engine::BoxCollider2D>();
        // As wide as the visible road view, about 22 units, so the player cannot pass beside it.
        // The area is 2 high while the picture is 5. Being a trigger, it reports contact without
        // blocking.
        trigger.SetSize({22.0f, 2.0f});
        trigger.SetIsTrigger(true);
        auto& sprite = gate.AddComponent<engine::SpriteRenderer>(
            engine::Sprite{"sprites/gate_levelup.svg", {22.0f, 5.0f}});
        sprite.sortingOrder = gateSortingOrder;
        auto& animator = gate.AddComponent<engine::Animator>();
        // Runs on scaled game time, so the closing stops while the game is paused through its time
        // scale.
        animator.useUnscaledTime = false;
        // The lambda keeps a reference to the gate's own SpriteRenderer, which must stay in place
        // as long as the animator does. It is called with the progress of the state and swaps the
        // picture only at the end, when t reaches 1 after 0.3 seconds; before that nothing
        // changes.
        animator.AddState("close").Over(0.3f, engine::Ease::OutQuad).Custom([&sprite](float t) {
            if (t >= 1.0f) {
                sprite.sprite.path = "sprites/gate_levelup_closed.svg";
            }
        });
        gate.AddComponent<TriggerLevelUpSkill>();
        return gate;
    });
}
