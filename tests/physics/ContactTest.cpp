/*
 * Runs one moving object against one target for many pairings of body kind, outline, trigger flag
 * and enabled flag. Each PairCase names the kind of report expected, or none. The fixture builds
 * both sides from their Side descriptions, the test drives the mover across the target, and the
 * journal must then hold exactly one line from each side or stay empty.
 */
#include "PhysicsScene.h"

#include <gmock/gmock.h>

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using ::testing::UnorderedElementsAreArray;

namespace {

enum class Outline { Box, Circle };

struct Side {
    Carrier carrier;
    Outline outline;
    bool isTrigger = false;
    bool enabled = true;
};

struct PairCase {
    const char* name;
    Side mover;
    Side target;
    // "collision", "trigger", or nullptr when the two must never touch.
    const char* reported;
};

// GoogleTest finds this overload by argument lookup and prints the case name in its output instead
// of the raw bytes of the struct.
void PrintTo(const PairCase& c, std::ostream* out) { *out << c.name; }

// The mover starts left of the target and passes through or into it; with a body it travels by
// velocity, without one game code moves its transform.
class PairContacts : public PhysicsScene, public ::testing::WithParamInterface<PairCase> {
protected:
    SceneObject& Make(const char* name, Vec2 position, const Side& side) {
        // The trigger and enabled flags are set inside the same build bracket as the creation, so
        // the object is complete when the bracket closes.
        scene.BeginBuild();
        SceneObject& object = side.outline == Outline::Box ? MakeBox(name, position, side.carrier)
                                                           : MakeCircle(name, position, side.carrier);
        ColliderOf(object).SetIsTrigger(side.isTrigger);
        ColliderOf(object).SetEnabled(side.enabled);
        scene.EndBuild();
        return object;
    }
};

TEST_P(PairContacts, ReportTheTouchOnceToBothSides) {
    const PairCase& c = GetParam();
    SceneObject& mover = Make("mover", {-3.0f, 0.0f}, c.mover);
    Make("target", {0.0f, 0.0f}, c.target);
    constexpr float speed = 5.0f;
    // Only a mover with a body can be given a velocity; the others are moved in the loop below.
    if (c.mover.carrier != Carrier::None) {
        BodyOf(mover).SetVelocity({speed, 0.0f});
    }
    // A frame lasts 0.02 s, so 60 frames at speed 5 cover 6 units. A mover that nothing stops goes
    // from x = -3 to x = 3, right across the target at 0.
    for (int frame = 0; frame < 60; ++frame) {
        if (c.mover.carrier == Carrier::None) {
            mover.transform().Translate(Vec3(speed * frameSeconds, 0.0f));
        }
        RunFrames(1);
    }
    // Stays empty for a pair that must not touch, and the match then demands an empty journal.
    // Otherwise a repeated or one-sided report fails, since the match allows no extra or absent
    // lines.
    std::vector<std::string> expected;
    if (c.reported) {
        expected = {std::string("mover ") + c.reported + " target/tag-target",
                    std::string("target ") + c.reported + " mover/tag-mover"};
    }
    EXPECT_THAT(journal, UnorderedElementsAreArray(expected));
}

constexpr Side kinematicBox{Carrier::Kinematic, Outline::Box};
constexpr Side kinematicCircle{Carrier::Kinematic, Outline::Circle};
constexpr Side dynamicBox{Carrier::Dynamic, Outline::Box};
constexpr Side dynamicCircle{Carrier::Dynamic, Outline::Circle};
constexpr Side staticBox{Carrier::None, Outline::Box};
// The third value marks a trigger and the fourth, where given, whether the collider is enabled.
constexpr Side kinematicTrigger{Carrier::Kinematic, Outline::Circle, true};
constexpr Side dynamicTrigger{Carrier::Dynamic, Outline::Circle, true};
constexpr Side staticTrigger{Carrier::None, Outline::Box, true};
constexpr Side disabledKinematicBox{Carrier::Kinematic, Outline::Box, false, false};
constexpr Side disabledTrigger{Carrier::Kinematic, Outline::Circle, true, false};

// One trigger in a pair is enough to turn the report into "trigger". A collider without a body
// still reports when moved by code, provided the other side has a body; two without bodies report
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Physics, PairContacts,
    ::testing::Values(PairCase{"KinematicMeetsKinematic", kinematicBox, kinematicBox, "collision"},
                      PairCase{"DynamicMeetsKinematic", dynamicCircle, kinematicBox, "collision"},
                      PairCase{"KinematicMeetsDynamic", kinematicBox, dynamicBox, "collision"},
                      PairCase{"DynamicMeetsDynamic", dynamicBox, dynamicBox, "collision"},
                      PairCase{"DynamicMeetsStaticWall", dynamicCircle, staticBox, "collision"},
                      PairCase{"KinematicMeetsStatic", kinematicCircle, staticBox, "collision"},
                      PairCase{"TriggerMeetsKinematicBody", kinematicTrigger, kinematicBox, "trigger"},
                      PairCase{"KinematicBodyEntersStaticTrigger", kinematicBox, staticTrigger, "trigger"},
                      PairCase{"TriggerMeetsTrigger", kinematicTrigger, kinematicTrigger, "trigger"},
                      PairCase{"DynamicTriggerMeetsStaticTrigger", dynamicTrigger, staticTrigger, "trigger"},
                      PairCase{"StaticTriggerMovedByCodeMeetsKinematic", staticTrigger, kinematicBox,
                               "trigger"},
                      PairCase{"StaticMovedByCodeNeverMeetsStatic", staticTrigger, staticBox, nullptr},
                      PairCase{"DisabledColliderTouchesNothing", kinematicBox, disabledKinematicBox, nullptr},
                      PairCase{"DisabledTriggerTouchesNothing", disabledTrigger, kinematicBox, nullptr}));

}  // namespace
