#pragma once

#include "ContactLog.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What carries a test object's collider: nothing (a static collider), or a body of either type.
enum class Carrier { None, Dynamic, Kinematic };

// A scene of real objects driven by the frame loop with 0.02 s frames: one physics step a frame.
class PhysicsScene : public ::testing::Test {
protected:
    static constexpr float frameSeconds = 0.02f;

    void SetUp() override { engine::Time::Reset(); }

    // An object with a contact log and, unless carried by nothing, a Rigidbody2D. Objects are
    // built the way templates are: every value is set before the components wake.
    engine::SceneObject& MakeObject(const std::string& name, engine::Vec2 position, Carrier carrier,
                                    engine::SceneObject* parent = nullptr) {
        scene.BeginBuild();
        engine::SceneObject& object = scene.CreateObject(name, parent);
        object.tag = "tag-" + name;
        object.transform().SetPosition(engine::Vec3(position));
        if (carrier != Carrier::None) {
            object.AddComponent<engine::Rigidbody2D>().SetBodyType(carrier == Carrier::Kinematic
                                                                       ? engine::RigidbodyType2D::Kinematic
                                                                       : engine::RigidbodyType2D::Dynamic);
        }
        object.AddComponent<ContactLog>(journal);
        scene.EndBuild();
        return object;
    }

    engine::SceneObject& MakeBox(const std::string& name, engine::Vec2 position, Carrier carrier,
                                 engine::Vec2 size = {1.0f, 1.0f}, engine::SceneObject* parent = nullptr) {
        scene.BeginBuild();
        engine::SceneObject& object = MakeObject(name, position, carrier, parent);
        object.AddComponent<engine::BoxCollider2D>().SetSize(size);
        scene.EndBuild();
        return object;
    }

    engine::SceneObject& MakeCircle(const std::string& name, engine::Vec2 position, Carrier carrier,
                                    float radius = 0.5f, engine::SceneObject* parent = nullptr) {
        scene.BeginBuild();
        engine::SceneObject& object = MakeObject(name, position, carrier, parent);
        object.AddComponent<engine::CircleCollider2D>().SetRadius(radius);
        scene.EndBuild();
        return object;
    }

    static engine::Rigidbody2D& BodyOf(engine::SceneObject& object) {
        return *object.GetComponent<engine::Rigidbody2D>();
    }

    static engine::Collider2D& ColliderOf(engine::SceneObject& object) {
        return *object.GetComponent<engine::Collider2D>();
    }

    static ContactLog& LogOf(engine::SceneObject& object) { return *object.GetComponent<ContactLog>(); }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(scene, frameSeconds);
        }
    }

    engine::PhysicsWorld& world() { return scene.Service<engine::PhysicsWorld>(); }

    std::vector<std::string> journal;
    engine::Scene scene;
    engine::FrameLoop loop;
};
