/*
 * Drives a slider with simulated pointer input and direct calls, then checks its value, its change
 * callbacks and the rectangles it moves. The fixture builds the slider with a fill and a handle as
 * children and records each reported value in a list. Tests read that list to tell silent changes
 * from announced ones, so setup itself has to leave it empty.
 */
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

// A volume slider 600 units wide: its left end at x = 240, its right end at x = 840.
constexpr Vec2 sliderCentre{540.0f, 960.0f};
constexpr float left = 240.0f;
constexpr float width = 600.0f;

// Turns a slider fraction into a canvas point on its middle line: 0.25 gives x = 390. Fractions
// outside 0..1 give points beyond the ends.
Vec2 AtFraction(float fraction) {
    return {left + width * fraction, sliderCentre.y};
}

class SliderTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        SceneObject& object = AddWidget("Slider Bgm", sliderCentre, {width, 60.0f});
        object.AddComponent<Image>();
        slider = &object.AddComponent<Slider>();
        fill = AddWidget("Fill", {}, {0.0f, 0.0f}, &object).GetComponent<UiRect>();
        // The fill takes its size from its anchors alone, with no extra size, so moving its right
        // anchor is enough to resize it.
        fill->StretchToParent();
        fill->gameObject().AddComponent<Image>();
        handle = AddWidget("Handle", {}, {40.0f, 80.0f}, &object).GetComponent<UiRect>();
        // Both vertical anchors sit at the middle, which keeps the handle 80 units high; the
        // slider sets the horizontal ones.
        handle->anchorMin.y = 0.5f;
        handle->anchorMax.y = 0.5f;
        handle->gameObject().AddComponent<Image>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.push_back([this](float value) { notified.push_back(value); });
        RunFrames(1);
    }

    // These point at components held by the scene objects and are set in SetUp; the fixture
    // doesn't delete them.
    Slider* slider = nullptr;
    UiRect* fill = nullptr;
    UiRect* handle = nullptr;
    std::vector<float> notified;
};

TEST_F(SliderTest, PressJumpsToThePointerAndDragFollowsItEvenOutside) {
    PressAt(AtFraction(0.25f));
    EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
    MoveTo(AtFraction(0.75f));
    EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
    // This is x = 1440, far past the right end at 840 and well above the slider. A drag that began
    // on the slider keeps following the pointer, with the value clamped.
    MoveTo({left + width * 2.0f, sliderCentre.y + 500.0f});
    EXPECT_EQ(slider->value(), 1.0f) << "held outside, clamped to the end";
    MoveTo({left - 100.0f, sliderCentre.y});
    EXPECT_EQ(slider->value(), 0.0f);
    // Letting go at the middle must not move the value either, so the list below holds four
    // entries: the press and three moves.
    ReleaseAt(AtFraction(0.5f));
    MoveTo(AtFraction(0.9f));
    EXPECT_EQ(slider->value(), 0.0f) << "released: moving the pointer changes nothing";

    ASSERT_EQ(notified.size(), 4u);
    EXPECT_NEAR(notified[0], 0.25f, 0.01f);
    EXPECT_NEAR(notified[1], 0.75f, 0.01f);
    EXPECT_EQ(notified[2], 1.0f);
    EXPECT_EQ(notified[3], 0.0f);
}

// At 0.75 the handle's centre and the fill's right edge both have to be at 240 + 450 = 690,
// straight after SetValue and without another frame.
TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    slider->SetValue(0.75f);
    EXPECT_EQ(fill->anchorMin.x, 0.0f);
    EXPECT_EQ(fill->anchorMax.x, 0.75f);
    EXPECT_EQ(handle->anchorMin.x, 0.75f);
    const UiPlacement handlePlacement = handle->CanvasPlacement();
    EXPECT_FLOAT_EQ((handlePlacement.Min().x + handlePlacement.Max().x) / 2.0f, AtFraction(0.75f).x);
    EXPECT_FLOAT_EQ(fill->CanvasPlacement().Max().x, AtFraction(0.75f).x);
}

TEST_F(SliderTest, SetValueWithoutNotifyMovesSilently) {
    slider->SetValueWithoutNotify(0.75f);
    EXPECT_EQ(slider->value(), 0.75f);
    EXPECT_EQ(fill->anchorMax.x, 0.75f);
    EXPECT_TRUE(notified.empty());

    // The silent call already stored 0.75, so setting it again is no change and must not be
    // reported.
    slider->SetValue(0.75f);
    EXPECT_TRUE(notified.empty()) << "no change, no call";
    slider->SetValue(0.5f);
    EXPECT_EQ(notified, std::vector<float>{0.5f});
    slider->SetValue(3.0f);
    EXPECT_EQ(slider->value(), 1.0f);
}

TEST_F(SliderTest, RangeAndWholeNumbersShapeTheValue) {
    slider->minValue = 10.0f;
    slider->maxValue = 20.0f;
    slider->wholeNumbers = true;
    // A third of the way along 10..20 is 13.3, which rounds to 13. The normalized value follows
    // the rounded one: (13 - 10) / 10 = 0.3.
    PressAt(AtFraction(0.33f));
    EXPECT_EQ(slider->value(), 13.0f);
    EXPECT_NEAR(slider->normalizedValue(), 0.3f, 1e-6f);
    ReleaseAt(AtFraction(0.33f));
}

TEST_F(SliderTest, NonInteractableSliderIgnoresThePointer) {
    // The starting value is set silently, so that an entry in the list could only come from the
    // pointer.
    slider->SetValueWithoutNotify(0.5f);
    slider->interactable = false;
    PressAt(AtFraction(0.1f));
    MoveTo(AtFraction(0.9f));
    ReleaseAt(AtFraction(0.9f));
    EXPECT_EQ(slider->value(), 0.5f);
    EXPECT_TRUE(notified.empty());
}

}  // namespace
}  // namespace engine
