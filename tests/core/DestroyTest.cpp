/*
 * Checks when destroyed objects really go, what handles to them answer afterwards, and how a
 * prefab builds its tree. Destroy marks an object and the frame loop removes it at the end of a
 * frame, so the tests run frames of 0.125 s between the call and the check. Recorders and small
 * test components show which hooks ran and with what values.
 */
#include "HookRecorder.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Destruction : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(scene, 0.125f);
        }
    }

    // Declared before the scene so that it outlives the recorders, which write to it during
    // teardown.
    std::vector<std::string> journal;
    Scene scene;
    FrameLoop loop;
};

TEST_F(Destruction, DelayedDestroyWaitsForGameTime) {
    SceneObject& gate = scene.CreateObject("gate");
    ObjectRef<SceneObject> ref(&gate);
    scene.Destroy(gate, 0.5f);
    // Three frames make 0.375 s of game time, short of the 0.5 s delay. The ten frozen frames add
    // nothing, and one more frame reaches 0.5 s.
    Frames(3);
    EXPECT_TRUE(ref);
    Time::timeScale = 0.0f;
    Frames(10);
    EXPECT_TRUE(ref);
    Time::timeScale = 1.0f;
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.Find("gate"), nullptr);
}

TEST_F(Destruction, ReferencesReadEmptyOnceTheObjectIsGoneEvenWhenTheSlotIsReused) {
    SceneObject& first = scene.CreateObject("first");
    auto& recorder = first.AddComponent<HookRecorder>(journal, "first");
    ObjectRef<HookRecorder> componentRef(&recorder);
    scene.Destroy(first);
    EXPECT_TRUE(componentRef) << "still there until the frame ends";
    Frames(1);
    SceneObject& second = scene.CreateObject("second");
    EXPECT_FALSE(componentRef);
    EXPECT_TRUE(ObjectRef<SceneObject>(&second));
}

TEST_F(Destruction, ChildrenGoWithTheirParent) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent);
    ObjectRef<SceneObject> childRef(&child);
    const int before = scene.objectCount();
    scene.Destroy(parent);
    Frames(1);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(scene.objectCount(), before - 2);
}

// Destroying an object from inside another's Update must not disturb the pass.
class Destroyer : public Component {
public:
    SceneObject* victim = nullptr;
    void Update() override {
        if (victim) {
            scene().Destroy(*victim);
            // The second call checks that a repeated request changes nothing: the expected journal
            // holds one OnDisable and one OnDestroy.
            scene().Destroy(*victim);
            victim = nullptr;
        }
    }
};

TEST_F(Destruction, DestroyDuringAPassTakesEffectAtTheEndOfTheFrame) {
    // Created before the victim so that its Update runs first and the victim's is skipped.
    auto& destroyer = scene.CreateObject("destroyer").AddComponent<Destroyer>();
    SceneObject& victim = scene.CreateObject("victim");
    victim.AddComponent<HookRecorder>(journal, "victim");
    destroyer.victim = &victim;
    Frames(1);
    // The physics steps come before Update, so only Update and LateUpdate are skipped.
    std::vector<std::string> expected{"victim.Awake", "victim.OnEnable", "victim.Start"};
    // 0.125 s holds six whole steps of 0.02 s, with 0.005 s left over.
    expected.insert(expected.end(), 6, "victim.FixedUpdate");
    expected.insert(expected.end(), {"victim.OnDisable", "victim.OnDestroy"});
    EXPECT_EQ(journal, expected);
}

TEST(InstanceSlots, HoldTheLastRegisteredAndReadEmptyAfterTheSceneGoes) {
    InstanceSlot<SceneObject> slot;
    {
        Scene scene;
        slot.Set(&scene.CreateObject("first"));
        SceneObject& second = scene.CreateObject("second");
        slot.Set(&second);
        EXPECT_EQ(slot.Get(), &second);
    }
    // The slot outlives the scene here, and must not answer with the dead object.
    EXPECT_FALSE(slot.IsLive());
}

class Tagged : public Component {
public:
    explicit Tagged(int value) : value(value) {}
    void Awake() override { awakeValue = value; }
    int value;
    int awakeValue = -1;
};

TEST(Prefabs, InstantiateBuildsAFreshTreeAtThePlaceAndWakesItWithItsValues) {
    Time::Reset();
    Scene scene;
    Prefab gate("gate", [](Scene& target) -> SceneObject& {
        SceneObject& root = target.CreateObject("gate");
        SceneObject& area = target.CreateObject("area", &root);
        area.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        // The value is set after AddComponent has returned, so Awake sees 7 rather than 0 only if
        // waking waits until the tree is built.
        area.AddComponent<Tagged>(0).value = 7;
        return root;
    });
    SceneObject& first = scene.Instantiate(gate, {0.0f, 25.0f, 2.0f});
    SceneObject& second = scene.Instantiate(gate, {3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f});
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.transform().position(), Vec3(0.0f, 25.0f, 2.0f));
    EXPECT_EQ(first.GetChild(0).GetComponent<Tagged>()->awakeValue, 7);
    const Vec3 rotatedChild = second.GetChild(0).transform().position();
    // A quarter turn about z takes the child's offset (0, 1, 0) to (-1, 0, 0), and adding 3 gives
    // x = 2.
    EXPECT_NEAR(rotatedChild.x, 2.0f, 1e-5f);
    EXPECT_NEAR(rotatedChild.y, 0.0f, 1e-5f);
}

}  // namespace
