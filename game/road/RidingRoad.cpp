/*
 * Builds the road as one parent object that carries the speed controller, with a still base and
 * four scrolling strips as its children. The strips share one maker, which derives the texture
 * scale from the strip's size and repeat height, so a strip's look and its speed stay tied
 * together. The finished strips are listed in the controller, which later hands them the common
 * speed.
 */
#include "game/road/RidingRoad.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/road/ScrollUV.h"
#include "game/road/ScrollUVController.h"
#include "game/road/SidewalkPosition.h"
#include "game/road/ZebCross.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

// The strips cover the screen's height; the camera sees 40 world units.
constexpr float stripHeight = 40.0f;
constexpr float roadWidth = 22.0f;
// World units per texture repeat; the road surface moves at repeat x multiple x speed.
constexpr float surfaceRepeat = 50.0f;
constexpr int surfaceMultiple = 2;
// At a road speed of 0.2 the asphalt advances 0.4 repeats of 50 units and the zebra 0.2 repeats of
// 100, so both move 20 units a second. Changing a repeat without its multiple makes the surfaces
// slide against each other.
constexpr float zebraRepeat = 100.0f;

// From the bottom up: the base shows only through gaps, the crossing lies over the asphalt, and
// the sidewalks cover the inner half-width that overlaps the road's sides.
constexpr int baseSortingOrder = -1;
constexpr int asphaltSortingOrder = 0;
constexpr int zebraSortingOrder = 1;
constexpr int sidewalkSortingOrder = 2;

struct StripLook {
    const char* name;
    const char* texture;
    Vec2 size;
    float repeatHeight;
    int multiple;
    int sortingOrder;
};

ScrollUV& MakeStrip(engine::Scene& scene, SceneObject& road, const StripLook& look) {
    SceneObject& strip = scene.CreateObject(look.name, &road);
    auto& quad = strip.AddComponent<engine::MeshRenderer>();
    quad.size = look.size;
    quad.material.mainTexture = look.texture;
    // The part of the texture the quad shows at once: 40 / 50 = 0.8 of a repeat for the asphalt,
    // 40 / 100 = 0.4 for the zebra.
    quad.material.mainTextureScale = {1.0f, look.size.y / look.repeatHeight};
    quad.sortingOrder = look.sortingOrder;
    // Added after the quad, because ScrollUV looks up the renderer and its material at creation;
    // finding none, it would never scroll.
    auto& scroll = strip.AddComponent<ScrollUV>();
    scroll.isMultiply = look.multiple != 1;
    scroll.multiplyBy = look.multiple;
    return scroll;
}

ScrollUV& MakeSidewalk(engine::Scene& scene, SceneObject& road, bool isRight) {
    ScrollUV& strip =
        MakeStrip(scene, road,
                  {isRight ? "Sidewalk Right" : "Sidewalk Left",
                   isRight ? "sprites/road_sidewalk_right.svg" : "sprites/road_sidewalk_left.svg",
                   {RidingRoad::sidewalkWidth, stripHeight},
                   surfaceRepeat,
                   surfaceMultiple,
                   sidewalkSortingOrder});
    // The side must be set before the component's Start, which reads it once to place the strip.
    strip.gameObject().AddComponent<SidewalkPosition>().isSidewalkR = isRight;
    return strip;
}

// A still copy of the asphalt under the strips: where one repeat of a strip meets the next, a hairline
// of the texture's edge lets what lies below show through, and it should be lit road, not the sky.
void MakeBase(engine::Scene& scene, SceneObject& road) {
    SceneObject& base = scene.CreateObject("Road Base", &road);
    base.AddComponent<engine::SpriteRenderer>(
            engine::Sprite{"sprites/road_asphalt.svg", {roadWidth, stripHeight}})
        .sortingOrder = baseSortingOrder;
}

}  // namespace

ScrollUVController& RidingRoad::Make(engine::Scene& scene, float startingSpeed) {
    SceneObject& road = scene.CreateObject("ScrollUVController");
    auto& controller = road.AddComponent<ScrollUVController>();
    // Only stored here; the controller's Start passes it on to the strips listed by then.
    controller.scrollSpeedController = startingSpeed;
    MakeBase(scene, road);
    ScrollUV& asphalt = MakeStrip(scene, road,
                                  {"Asphalt",
                                   "sprites/road_asphalt.svg",
                                   {roadWidth, stripHeight},
                                   surfaceRepeat,
                                   surfaceMultiple,
                                   asphaltSortingOrder});
    ScrollUV& zebra = MakeStrip(scene, road,
                                {"Zebra Cross",
                                 "sprites/road_zebra.svg",
                                 {roadWidth, stripHeight},
                                 zebraRepeat,
                                 1,
                                 zebraSortingOrder});
    zebra.gameObject().AddComponent<ZebCross>().scrollUvZebCross = &zebra;
    // A strip left out of this list keeps its scroll speed of 0 and stands still.
    controller.scrollUVs = {&asphalt, &zebra, &MakeSidewalk(scene, road, false),
                            &MakeSidewalk(scene, road, true)};
    return controller;
}
