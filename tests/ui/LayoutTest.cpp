/*
 * Checks the arithmetic of UI layout without drawing anything. The first two tests build a small
 * object tree under a Canvas, set rectangle fields and local scales, and compare the resulting
 * placement in canvas units. The expected numbers rest on a default canvas of 1080 x 1920 with its
 * origin at the lower left. The last test covers the mapping between that canvas and screens of
 * other proportions.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

using namespace engine;

namespace {

// The fields down to scale are the input; the last two are the expected lower left and upper right
// corners on the canvas.
struct PlaceCase {
    const char* name;
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
    float scale;
    Vec2 expectedMin;
    Vec2 expectedMax;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.name;
}

class RectOnCanvas : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(RectOnCanvas, LandsWhereItsAnchorsPivotAndScaleSay) {
    const PlaceCase& c = GetParam();
    Scene scene;
    SceneObject& root = scene.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    SceneObject& object = scene.CreateObject("Widget", &root);
    UiRect& rect = object.AddComponent<UiRect>();
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    rect.anchoredPosition = c.anchoredPosition;
    rect.sizeDelta = c.sizeDelta;
    // Scale acts about the pivot and leaves sizeDelta alone, so the same size can give different
    // corners depending on the pivot.
    object.transform().SetLocalScale({c.scale, c.scale, 1.0f});

    const UiPlacement placement = rect.CanvasPlacement();
    EXPECT_FLOAT_EQ(placement.Min().x, c.expectedMin.x);
    EXPECT_FLOAT_EQ(placement.Min().y, c.expectedMin.y);
    EXPECT_FLOAT_EQ(placement.Max().x, c.expectedMax.x);
    EXPECT_FLOAT_EQ(placement.Max().y, c.expectedMax.y);
}

// The size is the anchor span plus sizeDelta: stretched anchors with -40 give 1040 x 1880, leaving
// 20 units on each side. The pivot is placed at the anchor plus the offset: pinned top right, it
// lands at 1080 - 20 = 1060 and 1920 - 30 = 1890, and the rectangle extends 100 and 50 back from
// there. In the corner pivot case the pivot stays at 100, 100 while 200 units scaled by 2 reach to
// 500.
INSTANTIATE_TEST_SUITE_P(
    Table, RectOnCanvas,
    ::testing::Values(
        PlaceCase{"centredFixedSize",
                  {0.5f, 0.5f},
                  {0.5f, 0.5f},
                  {0.5f, 0.5f},
                  {},
                  {200, 100},
                  1,
                  {440, 910},
                  {640, 1010}},
        PlaceCase{"pinnedTopRightWithOffset",
                  {1, 1},
                  {1, 1},
                  {1, 1},
                  {-20, -30},
                  {100, 50},
                  1,
                  {960, 1840},
                  {1060, 1890}},
        PlaceCase{
            "stretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-40, -40}, 1, {20, 20}, {1060, 1900}},
        PlaceCase{
            "bottomBarStretchedAcross", {0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 150}, 1, {0, 0}, {1080, 150}},
        PlaceCase{"scaledAboutCentrePivot",
                  {0.5f, 0.5f},
                  {0.5f, 0.5f},
                  {0.5f, 0.5f},
                  {},
                  {200, 100},
                  0.5f,
                  {490, 935},
                  {590, 985}},
        PlaceCase{"scaledAboutCornerPivot",
                  {0, 0},
                  {0, 0},
                  {0, 0},
                  {100, 100},
                  {200, 200},
                  2,
                  {100, 100},
                  {500, 500}}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// The panel's 800 x 600 at half scale covers 340..740 by 810..1110 on the canvas. The badge hangs
// from its top left corner, and the panel's scale must reach it through the group in between.
TEST(RectNesting, ChildrenFollowTheirParentsRectangleAndScale) {
    Scene scene;
    SceneObject& root = scene.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    SceneObject& panel = scene.CreateObject("Panel", &root);
    UiRect& panelRect = panel.AddComponent<UiRect>();
    panelRect.sizeDelta = {800, 600};
    panel.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    // An object without a rectangle groups its children and takes its parent's rectangle.
    SceneObject& group = scene.CreateObject("Group", &panel);
    SceneObject& badge = scene.CreateObject("Badge", &group);
    UiRect& badgeRect = badge.AddComponent<UiRect>();
    badgeRect.SetAnchor({0, 1});
    badgeRect.pivot = {0, 1};
    badgeRect.anchoredPosition = {10, -10};
    badgeRect.sizeDelta = {100, 50};

    // The offset halves to 5, -5 and the size to 50 x 25. The badge's top left corner is therefore
    // at 345, 1105, which gives the minimum x and maximum y below.
    const UiPlacement placement = badgeRect.CanvasPlacement();
    EXPECT_FLOAT_EQ(placement.Min().x, 345.0f);
    EXPECT_FLOAT_EQ(placement.Min().y, 1080.0f);
    EXPECT_FLOAT_EQ(placement.Max().x, 395.0f);
    EXPECT_FLOAT_EQ(placement.Max().y, 1105.0f);
}

TEST(CanvasViewportFit, ScalesWithoutDistortionAndCentresTheCanvas) {
    // Width and height would allow scales of 1 and 1.25; the smaller one keeps the whole canvas
    // visible. The spare 480 units of height split into 240 below and above, so screen y = 240 is
    // canvas y = 0.
    const CanvasViewport tall = CanvasViewport::Fit({1080, 1920}, {1080, 2400});
    EXPECT_FLOAT_EQ(tall.scale, 1.0f);
    EXPECT_FLOAT_EQ(tall.origin.y, 240.0f);
    EXPECT_FLOAT_EQ(tall.ScreenToCanvas({540, 240}).y, 0.0f);

    const CanvasViewport wide = CanvasViewport::Fit({1080, 1920}, {1920, 1080});
    // Here height is the limit, with a scale of 0.5625. The canvas becomes 607.5 wide and starts
    // at x = 656.25. Mapping its corner to the screen and back has to return the same x.
    EXPECT_FLOAT_EQ(wide.scale, 1080.0f / 1920.0f);
    EXPECT_FLOAT_EQ(wide.origin.x, (1920.0f - 1080.0f * wide.scale) / 2.0f);
    const Vec2 topRight = wide.CanvasToScreen({1080, 1920});
    EXPECT_FLOAT_EQ(topRight.y, 1080.0f);
    EXPECT_FLOAT_EQ(wide.ScreenToCanvas(topRight).x, 1080.0f);
}

}  // namespace
