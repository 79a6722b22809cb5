/*
 * Drives buttons with simulated pointer gestures and checks which clicks arrive, what blocks them
 * and how a button is tinted. AddButton gives each button a callback that appends its name to one
 * shared list, so the list shows both who answered and in what order. Tests build their widgets,
 * run a frame and only then move the pointer. Later siblings lie on top, so the order in which
 * widgets are added decides the overlap tests.
 */
#include <ostream>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr Vec2 buttonCentre{540.0f, 960.0f};
// Around the centre this covers x 390 to 690 and y 885 to 1035, so (640, 1000) lies on the button
// and (540, 400) does not.
constexpr Vec2 buttonSize{300.0f, 150.0f};
constexpr Vec2 inside = buttonCentre;
constexpr Vec2 alsoInside{640.0f, 1000.0f};
constexpr Vec2 outside{540.0f, 400.0f};

class ButtonTest : public UiTestScene {
protected:
    Button& AddButton(const std::string& name, Vec2 centre = buttonCentre, SceneObject* parent = nullptr) {
        SceneObject& object = AddWidget(name, centre, buttonSize, parent);
        // The Image gives the pointer something to hit and the button something to tint.
        object.AddComponent<Image>();
        Button& button = object.AddComponent<Button>();
        // The name is captured by value because the callback runs long after this call has
        // returned. It is the first entry in the list, so callbacks that tests append run after
        // it.
        button.onClick.push_back([this, name] { clicks.push_back(name); });
        return button;
    }

    std::vector<std::string> clicks;
};

struct GestureCase {
    const char* name;
    bool interactable;
    std::vector<Vec2> path;  // press at the first point, move through the others, release at the last
    int expectedClicks;
};

void PrintTo(const GestureCase& c, std::ostream* out) {
    *out << c.name;
}

class ButtonGesture : public ButtonTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(ButtonGesture, ClicksOnlyWhenPressedAndReleasedOverItWhileInteractable) {
    const GestureCase& c = GetParam();
    AddButton("Play").interactable = c.interactable;
    RunFrames(1);
    // A path with one point is a press and release in a single tap. The path must not be empty,
    // since its first point is read in either branch.
    if (c.path.size() == 1) {
        TapAt(c.path.front());
    } else {
        PressAt(c.path.front());
        // The loop leaves out the last point, which belongs to the release. Two points give no
        // move at all; three give one, to the middle point.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) {
            MoveTo(c.path[i]);
        }
        ReleaseAt(c.path.back());
    }
    // The extra frames give a late or doubled click time to show up in the count.
    RunFrames(2);
    EXPECT_EQ(static_cast<int>(clicks.size()), c.expectedClicks);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ButtonGesture,
    ::testing::Values(GestureCase{"tapInOneFrame", true, {inside}, 1},
                      GestureCase{"pressAndReleaseInside", true, {inside, alsoInside}, 1},
                      GestureCase{"notInteractable", false, {inside, inside}, 0},
                      GestureCase{"pressOutsideReleaseInside", true, {outside, inside}, 0},
                      GestureCase{"pressInsideReleaseOutside", true, {inside, outside}, 0},
                      GestureCase{"dragOutAndBackIn", true, {inside, outside, alsoInside}, 1},
                      GestureCase{"tapOutside", true, {outside}, 0}),
    [](const ::testing::TestParamInfo<GestureCase>& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, ClickCallsEveryCallbackInOrder) {
    Button& button = AddButton("Play");
    std::vector<int> order;
    button.onClick.push_back([&] { order.push_back(1); });
    button.onClick.push_back([&] { order.push_back(2); });
    RunFrames(1);
    TapAt(inside);
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ButtonTest, BecomingNonInteractableDuringThePressCancelsTheClick) {
    Button& button = AddButton("Confirm");
    RunFrames(1);
    PressAt(inside);
    // The press was accepted while the button was still interactable, so the state at the release
    // has to be checked as well.
    button.interactable = false;
    ReleaseAt(inside);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, TopmostRaycastTargetWins) {
    AddButton("Under");
    // This button covers x 450 to 750 and the first one 390 to 690. The tap at 500 hits both, the
    // tap at 400 only the first.
    AddButton("Over", {600.0f, 960.0f});
    RunFrames(1);
    TapAt({500.0f, 960.0f});
    EXPECT_EQ(clicks, std::vector<std::string>{"Over"}) << "the later sibling draws on top";
    TapAt({400.0f, 960.0f});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Under"})) << "only the first is under this point";
}

TEST_F(ButtonTest, PanelBackdropShieldsTheButtonsBehindItUnlessItIgnoresThePointer) {
    AddButton("Pause");
    // The backdrop is as large as the whole panel area and is added after the button, so it lies
    // on top of it.
    Image& backdrop = AddWidget("Panel Main", {540.0f, 960.0f}, {1080.0f, 1920.0f}).AddComponent<Image>();
    backdrop.color = {0.0f, 0.0f, 0.0f, 0.5f};
    RunFrames(1);
    TapAt(inside);
    EXPECT_TRUE(clicks.empty());

    backdrop.raycastTarget = false;
    TapAt(inside);
    EXPECT_EQ(clicks, std::vector<std::string>{"Pause"});

    backdrop.raycastTarget = true;
    // raycastTarget is true again at this point, so only the inactive object can explain the tap
    // getting through.
    backdrop.gameObject().SetActive(false);
    TapAt(inside);
    EXPECT_EQ(clicks.size(), 2u) << "an inactive backdrop takes no input";
}

TEST_F(ButtonTest, FadedOverlayLetsTapsThroughOnlyWhenItStopsBlocking) {
    AddButton("Play");
    SceneObject& fade = AddWidget("Fade", {540.0f, 960.0f}, {1080.0f, 1920.0f});
    fade.AddComponent<Image>().color = Rgba::Black();
    CanvasGroup& group = fade.AddComponent<CanvasGroup>();
    group.alpha = 0.0f;
    RunFrames(1);
    TapAt(inside);
    EXPECT_TRUE(clicks.empty()) << "an invisible raycast target still blocks";
    // The alpha stays at 0, so the change in the result comes from blocksRaycasts alone.
    group.blocksRaycasts = false;
    TapAt(inside);
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

TEST_F(ButtonTest, DisabledButtonOnTopStillShieldsWhatIsBelow) {
    AddButton("Under");
    // A button that is not interactable is still hit by the pointer and uses up the tap, rather
    // than passing it to the button below.
    AddButton("Over").interactable = false;
    RunFrames(1);
    TapAt(inside);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, LabelOnTheButtonPassesThePressToIt) {
    Button& button = AddButton("Shop");
    // A child's position counts from its parent's corner: (150, 75) is half of 300 by 150, so the
    // label covers the button completely. The tap hits the text first and has to travel up to the
    // button.
    Text& label = AddWidget("Label", {150.0f, 75.0f}, buttonSize, &button.gameObject()).AddComponent<Text>();
    label.text = "Beli";
    RunFrames(1);
    TapAt(inside);
    EXPECT_EQ(clicks, std::vector<std::string>{"Shop"});
}

TEST_F(ButtonTest, HigherSortingOrderCanvasTakesThePointerFirst) {
    SceneObject& overlayRoot = scene.CreateObject("Overlay");
    Canvas& overlay = overlayRoot.AddComponent<Canvas>();
    // The overlay's button is also added first, so the sorting order and not the order of creation
    // must put it on top.
    overlay.sortingOrder = 10;
    AddButton("Overlay Button", buttonCentre, &overlayRoot);
    AddButton("Main Button");
    RunFrames(1);
    TapAt(inside);
    EXPECT_EQ(clicks, std::vector<std::string>{"Overlay Button"});
    // Lowering the order at run time must hand the same point over to the main canvas.
    overlay.sortingOrder = -1;
    TapAt(inside);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Overlay Button", "Main Button"}));
}

TEST_F(ButtonTest, ClickThatHidesItsPanelLeavesEverythingUsable) {
    AddButton("Behind");
    SceneObject& panel = AddWidget("Panel Pause", {540.0f, 960.0f}, {1080.0f, 1920.0f});
    Button& close = AddButton("Close", {540.0f, 960.0f}, &panel);
    // Inserted at the front, this hides the panel before the callback from AddButton has run.
    // "Close" in the list therefore proves that the remaining callbacks run although their button
    // has just become inactive.
    close.onClick.insert(close.onClick.begin(), [&] { panel.SetActive(false); });
    RunFrames(1);
    TapAt(inside);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(clicks, std::vector<std::string>{"Close"}) << "the rest of its list still runs";
    // With the panel hidden, the same tap must reach the button behind it, so no press may be left
    // hanging on the hidden one.
    TapAt(inside);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Close", "Behind"}));
}

// When pressed is true the test presses on the button and does not look at pointerOver. Disabled
// wins over both: its colour is expected even under a pressed pointer.
struct TintCase {
    const char* name;
    bool interactable;
    bool pointerOver;
    bool pressed;
    Rgba expected;
};

void PrintTo(const TintCase& c, std::ostream* out) {
    *out << c.name;
}

class ButtonTint : public ButtonTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(ButtonTint, TargetGraphicShowsTheStateColourTimesItsOwn) {
    const TintCase& c = GetParam();
    Button& button = AddButton("Skill");
    Image& image = *button.GetComponent<Image>();
    // The green of 0.5 tells multiplying from replacing: highlighted must draw 0.5 * 0.9 = 0.45,
    // not 0.9 or 0.5.
    image.color = {1.0f, 0.5f, 1.0f, 1.0f};
    button.colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1.0f};
    button.colors.pressedColor = {0.5f, 0.5f, 0.5f, 1.0f};
    button.colors.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
    button.interactable = c.interactable;
    RunFrames(1);
    if (c.pressed) {
        PressAt(inside);
    } else {
        MoveTo(c.pointerOver ? inside : outside);
    }
    // stateTint holds the state's colour alone; the image's own colour comes in only with
    // DrawnColor.
    EXPECT_EQ(image.stateTint, c.expected);
    const Rgba drawn = image.DrawnColor(1.0f);
    EXPECT_FLOAT_EQ(drawn.g, 0.5f * c.expected.g);
    EXPECT_FLOAT_EQ(drawn.a, c.expected.a);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ButtonTint,
    ::testing::Values(TintCase{"normal", true, false, false, Rgba::White()},
                      TintCase{"highlighted", true, true, false, Rgba{0.9f, 0.9f, 0.9f, 1.0f}},
                      TintCase{"pressed", true, true, true, Rgba{0.5f, 0.5f, 0.5f, 1.0f}},
                      TintCase{"disabled", false, false, false, Rgba{0.5f, 0.5f, 0.5f, 0.5f}},
                      TintCase{"disabledUnderPointer", false, true, true, Rgba{0.5f, 0.5f, 0.5f, 0.5f}}),
    [](const ::testing::TestParamInfo<TintCase>& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, PressedTintEndsWhenThePointerLeaves) {
    Button& button = AddButton("Skill");
    RunFrames(1);
    PressAt(inside);
    EXPECT_EQ(button.CurrentState(), Selectable::State::Pressed);
    // The pointer is still held down here, so leaving the button is enough to end the pressed
    // state.
    MoveTo(outside);
    EXPECT_EQ(button.CurrentState(), Selectable::State::Normal);
    ReleaseAt(outside);
    EXPECT_EQ(button.GetComponent<Image>()->stateTint, button.colors.normalColor);
}

TEST_F(ButtonTest, GameCodeMayAskWhetherThePointerIsOverTheUi) {
    AddButton("Pause");
    Image& hud = AddWidget("Money", {540.0f, 1800.0f}, {400.0f, 100.0f}).AddComponent<Image>();
    // The money display takes no raycasts, so the later question at its position must be answered
    // with no.
    hud.raycastTarget = false;
    RunFrames(1);
    EventSystem& events = scene.Service<EventSystem>();
    PressAt(inside);
    EXPECT_TRUE(events.IsPointerOverUi());
    EXPECT_TRUE(Input::PrimaryPointerHeld()) << "the UI does not swallow the pointer";
    MoveTo(outside);
    EXPECT_FALSE(events.IsPointerOverUi());
    // This form takes a screen position, hence the conversion from canvas units, and asks about a
    // point without moving the pointer there.
    EXPECT_FALSE(events.IsPointerOverUi(canvas->CanvasToScreen({540.0f, 1800.0f})));
    // With the canvas inactive, even the button's own place no longer counts as UI.
    canvasObject->SetActive(false);
    EXPECT_FALSE(events.IsPointerOverUi(canvas->CanvasToScreen(inside)));
}

}  // namespace
}  // namespace engine
