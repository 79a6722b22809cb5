/*
 * Checks when contact callbacks fire as objects move, switch off, change kind or vanish, also from
 * inside a callback. The tests place overlapping objects, step the scene with RunFrames and then
 * read the journal that the ContactLog components write. A touch normally leaves one line from
 * each side, so two lines mean one touch. The order of the two sides is left open, which is why
 * the checks count lines or compare them unordered.
 */
#include "PhysicsScene.h"

#include <gmock/gmock.h>

#include <algorithm>

using engine::SceneObject;
using engine::Vec3;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

class ContactSequence : public PhysicsScene {
protected:
    // Two kinematic boxes that overlap from the start.
    void MakeOverlappingPair() {
        first = &MakeBox("first", {0.0f, 0.0f}, Carrier::Kinematic);
        second = &MakeBox("second", {0.5f, 0.0f}, Carrier::Kinematic);
    }

    // Compares whole lines, so the two sides of one touch are counted separately. The total runs
    // from the start of the test, as the journal is not cleared between phases.
    long Count(const std::string& entry) const { return std::count(journal.begin(), journal.end(), entry); }

    SceneObject* first = nullptr;
    SceneObject* second = nullptr;
};

TEST_F(ContactSequence, AStayingTouchIsReportedOnceAndAgainAfterSeparating) {
    MakeOverlappingPair();
    RunFrames(20);
    EXPECT_THAT(journal, UnorderedElementsAre("first collision second/tag-second",
                                              "second collision first/tag-first"));

    // Moving five units away ends the touch, so the return below starts a second one and brings
    // each count to 2.
    second->transform().SetPosition(Vec3(5.0f, 0.0f));
    RunFrames(5);
    second->transform().SetPosition(Vec3(0.5f, 0.0f));
    RunFrames(5);
    EXPECT_EQ(Count("first collision second/tag-second"), 2);
    EXPECT_EQ(Count("second collision first/tag-first"), 2);
}

TEST_F(ContactSequence, ADisabledColliderMakesNoContactUntilEnabledAgain) {
    MakeOverlappingPair();
    // Switched off before the first step, so the overlap has had no chance to be reported.
    ColliderOf(*second).SetEnabled(false);
    RunFrames(10);
    EXPECT_THAT(journal, IsEmpty());

    ColliderOf(*second).SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(journal.size(), 2u);

    // Nothing moves here: switching the collider off ends the touch and switching it on starts
    // another. With the one reported above, each side reaches 2.
    ColliderOf(*second).SetEnabled(false);
    RunFrames(3);
    ColliderOf(*second).SetEnabled(true);
    RunFrames(3);
    EXPECT_EQ(Count("first collision second/tag-second"), 2);
    EXPECT_EQ(Count("second collision first/tag-first"), 2);
}

TEST_F(ContactSequence, AnInactiveObjectTakesNoPartUntilActivated) {
    MakeOverlappingPair();
    second->SetActive(false);
    // The idle boxes lie on top of the pair, so one that stayed in the simulation would show up
    // both in the journal and in the body count, which must be 1 for "first" alone.
    for (int i = 0; i < 100; ++i) {
        MakeBox("idle", {0.2f, 0.0f}, Carrier::Kinematic).SetActive(false);
    }
    RunFrames(10);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(world().simulatedBodyCount(), 1);

    second->SetActive(true);
    RunFrames(1);
    EXPECT_THAT(journal, UnorderedElementsAre("first collision second/tag-second",
                                              "second collision first/tag-first"));
    EXPECT_EQ(world().simulatedBodyCount(), 2);
}

TEST_F(ContactSequence, APooledCopyReturnsWhereItIsPlacedNotWhereItWas) {
    // The circle is simulated at x = 20, then moved to 0.3 while inactive. If its body came back
    // at the old place, it would miss the box and the journal would stay empty.
    first = &MakeBox("first", {0.0f, 0.0f}, Carrier::Kinematic);
    second = &MakeCircle("second", {20.0f, 0.0f}, Carrier::Kinematic);
    RunFrames(2);
    second->SetActive(false);
    second->transform().SetPosition(Vec3(0.3f, 0.0f));
    second->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(ContactSequence, DeactivatingTheOtherObjectSilencesItsSideOfTheContact) {
    MakeOverlappingPair();
    // Whichever side hears first deactivates the other, which must then hear nothing.
    LogOf(*first).onContact = [&](engine::Collider2D&) { second->SetActive(false); };
    LogOf(*second).onContact = [&](engine::Collider2D&) { first->SetActive(false); };
    RunFrames(5);
    // The line is written before the reaction runs, so the side that hears first is logged and the
    // one it switches off is not. Which side that is stays open, hence the check that exactly one
    // remains active.
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_NE(first->activeSelf(), second->activeSelf());
}

TEST_F(ContactSequence, AnObjectThatDeactivatesItselfStillLetsTheOtherSideHear) {
    SceneObject& bullet = MakeCircle("bullet", {0.0f, 0.0f}, Carrier::Kinematic, 0.2f);
    MakeBox("enemy", {0.3f, 0.0f}, Carrier::Kinematic);
    // The bullet switches itself off while the touch is being reported. Unlike in the test above,
    // the enemy must still get its line, whichever side is told first.
    LogOf(bullet).onContact = [&](engine::Collider2D&) { bullet.SetActive(false); };
    RunFrames(5);
    EXPECT_THAT(journal, UnorderedElementsAre("bullet collision enemy/tag-enemy",
                                              "enemy collision bullet/tag-bullet"));
}

TEST_F(ContactSequence, ABulletSpentOnItsFirstHitHitsNoSecondTargetInTheSameStep) {
    SceneObject& bullet = MakeCircle("bullet", {0.0f, 0.0f}, Carrier::Kinematic, 0.2f);
    ColliderOf(bullet).SetIsTrigger(true);
    MakeBox("left", {-0.6f, 0.0f}, Carrier::Kinematic);
    MakeBox("right", {0.6f, 0.0f}, Carrier::Kinematic);
    LogOf(bullet).onContact = [&](engine::Collider2D&) { bullet.SetActive(false); };
    RunFrames(5);
    // Both boxes overlap the bullet from the start and either may be hit first, so only the sum is
    // fixed. The two journal lines are the bullet's own and that of the one box it hit.
    EXPECT_EQ(Count("left trigger bullet/tag-bullet") + Count("right trigger bullet/tag-bullet"), 1);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(ContactSequence, DestroyingEitherObjectInsideTheCallbackIsSafe) {
    MakeOverlappingPair();
    // Both reactions destroy "second": one as the other object, one as itself. Whichever runs
    // first, "second" is gone afterwards while both lines are still written.
    LogOf(*first).onContact = [&](engine::Collider2D& other) { scene.Destroy(other.gameObject()); };
    LogOf(*second).onContact = [&](engine::Collider2D&) { scene.Destroy(*second); };
    RunFrames(5);
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(scene.Find("second"), nullptr);
    EXPECT_EQ(world().simulatedBodyCount(), 1);

    // "first" keeps its reaction from above, so it destroys "third" while "third" destroys it.
    // Both end up gone, and two more lines bring the journal to 4.
    SceneObject& third = MakeBox("third", {0.2f, 0.0f}, Carrier::Kinematic);
    LogOf(third).onContact = [&](engine::Collider2D& other) { scene.Destroy(other.gameObject()); };
    RunFrames(3);
    EXPECT_EQ(scene.Find("first"), nullptr);
    EXPECT_EQ(scene.Find("third"), nullptr);
    EXPECT_EQ(world().simulatedBodyCount(), 0);
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(ContactSequence, AChildColliderReportsToItsObjectAndToItsBodysObject) {
    // The rider has the body and the shield only a collider, so a hit on the shield is told to
    // both objects. The enemy writes a single line, because the collider it touched is the
    // shield's.
    SceneObject& rider = MakeObject("rider", {0.0f, 0.0f}, Carrier::Kinematic);
    SceneObject& shield = MakeBox("shield", {2.0f, 0.0f}, Carrier::None, {1.0f, 1.0f}, &rider);
    MakeBox("enemy", {2.5f, 0.0f}, Carrier::Kinematic);
    RunFrames(3);
    EXPECT_THAT(journal,
                UnorderedElementsAre("shield collision enemy/tag-enemy", "rider collision enemy/tag-enemy",
                                     "enemy collision shield/tag-shield"));
    EXPECT_EQ(ColliderOf(shield).attachedRigidbody(), &BodyOf(rider));
}

TEST_F(ContactSequence, ACollisionNamesBothSidesAndTheOtherBody) {
    MakeOverlappingPair();
    const engine::Collider2D* touched = nullptr;
    const engine::Collider2D* own = nullptr;
    const engine::Rigidbody2D* otherBody = nullptr;
    // Hands the whole collision to the test, since ContactLog keeps only names and tags. The
    // results are compared by address, so an equal but different object would not pass.
    struct Probe : engine::Component {
        std::function<void(const engine::Collision2D&)> seen;
        void OnCollisionEnter2D(const engine::Collision2D& collision) override { seen(collision); }
    };
    first->AddComponent<Probe>().seen = [&](const engine::Collision2D& collision) {
        touched = &collision.collider();
        own = &collision.ownCollider();
        otherBody = collision.rigidbody();
        EXPECT_EQ(&collision.gameObject(), second);
    };
    RunFrames(2);
    EXPECT_EQ(touched, &ColliderOf(*second));
    EXPECT_EQ(own, &ColliderOf(*first));
    EXPECT_EQ(otherBody, &BodyOf(*second));
}

TEST_F(ContactSequence, IgnoredLayersDoNotTouchWhileOtherLayersStillDo) {
    constexpr int bullets = 3;
    world().IgnoreLayerCollision(bullets, bullets);
    SceneObject& shot = MakeCircle("shot", {0.0f, 0.0f}, Carrier::Kinematic, 0.3f);
    SceneObject& twin = MakeCircle("twin", {0.2f, 0.0f}, Carrier::Kinematic, 0.3f);
    ColliderOf(shot).SetLayer(bullets);
    ColliderOf(twin).SetLayer(bullets);
    // The box is 0.4 wide, so its left edge lies at 0.5 - 0.2 = 0.3, just where the shot's radius
    // of 0.3 ends; the twin reaches 0.5.
    MakeBox("enemy", {0.5f, 0.0f}, Carrier::Kinematic, {0.4f, 0.4f});
    RunFrames(2);
    EXPECT_EQ(Count("shot collision twin/tag-twin"), 0);
    EXPECT_EQ(Count("shot collision enemy/tag-enemy"), 1);
    EXPECT_EQ(Count("twin collision enemy/tag-enemy"), 1);
    EXPECT_TRUE(world().IsLayerCollisionIgnored(bullets, bullets));
    EXPECT_FALSE(world().IsLayerCollisionIgnored(bullets, 0));

    world().IgnoreLayerCollision(bullets, bullets, false);
    // The twin is taken away and brought back so that a new touch can begin once the layers meet
    // again.
    twin.transform().SetPosition(Vec3(5.0f, 0.0f));
    RunFrames(2);
    twin.transform().SetPosition(Vec3(0.2f, 0.0f));
    RunFrames(2);
    EXPECT_EQ(Count("shot collision twin/tag-twin"), 1);
}

TEST_F(ContactSequence, TurningIntoATriggerChangesHowTheTouchIsReported) {
    MakeOverlappingPair();
    RunFrames(2);
    // The boxes stay where they are. The change of kind alone brings a second report, now as a
    // trigger on both sides, though only one of the two colliders is a trigger.
    ColliderOf(*second).SetIsTrigger(true);
    RunFrames(2);
    EXPECT_THAT(journal,
                UnorderedElementsAre("first collision second/tag-second", "second collision first/tag-first",
                                     "first trigger second/tag-second", "second trigger first/tag-first"));
}

}  // namespace
