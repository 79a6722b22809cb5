/*
 * Tests the application shell from the command line to the window: option parsing, the game loop
 * without a window, saved pictures, and the path of pointer events into Input. CommandLine runs a
 * table of argument lists through ParseAppOptions. HeadlessRun opens a platform and runs
 * RunGameLoop on a small scene, and its tests set the run's limits in options before they start
 * the loop. The quit flag, Input, the screen size and the target frame rate are shared by the
 * whole process, so tests that change them put them back.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "OffscreenFrame.h"
#include "engine/app/Application.h"
#include "engine/app/GameLoop.h"
#include "engine/app/Platform.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine::test {
namespace {

// One row of the table. An empty exitCode means that the program should go on with the parsed
// options; a value means that it should end at once with that code.
struct OptionsCase {
    std::vector<const char*> arguments;
    std::optional<int> exitCode;
    AppOptions expected;
};

class CommandLine : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(CommandLine, ReadsTheEngineOptions) {
    // The first entry stands for the program's own name, as in main, and the options follow it.
    std::vector<const char*> argv{"jalanan"};
    argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    AppOptions options;
    const std::optional<int> exitCode = ParseAppOptions(static_cast<int>(argv.size()), argv.data(), options);
    EXPECT_EQ(exitCode.has_value(), GetParam().exitCode.has_value());
    if (exitCode && GetParam().exitCode) {
        // Codes are compared just as success or failure, so a row's 1 accepts any nonzero code.
        EXPECT_EQ(*exitCode == 0, *GetParam().exitCode == 0);
    }
    // When parsing ends the program, the options are not compared, so the rows with an exit code
    // can leave expected at its defaults.
    if (!exitCode) {
        EXPECT_EQ(options.headless, GetParam().expected.headless);
        EXPECT_EQ(options.screenshotPath, GetParam().expected.screenshotPath);
        EXPECT_EQ(options.frames, GetParam().expected.frames);
        EXPECT_EQ(options.seconds, GetParam().expected.seconds);
        EXPECT_EQ(options.dataDir, GetParam().expected.dataDir);
        EXPECT_EQ(options.screenshotEvery, GetParam().expected.screenshotEvery);
        EXPECT_EQ(options.screenshotFolder, GetParam().expected.screenshotFolder);
    }
}

AppOptions Expect(bool headless, std::string screenshot, int frames, float seconds, std::string dataDir) {
    AppOptions options;
    options.headless = headless;
    options.screenshotPath = std::move(screenshot);
    options.frames = frames;
    options.seconds = seconds;
    options.dataDir = std::move(dataDir);
    return options;
}

// Starts from a headless run without limits, so a row that uses it must pass --headless as well.
AppOptions ExpectStrip(int every, std::string folder) {
    AppOptions options = Expect(true, "", 0, 0.0f, "");
    options.screenshotEvery = every;
    options.screenshotFolder = std::move(folder);
    return options;
}

// The failing rows cover a negative frame count, an interval of zero, an interval without its
// folder, a word in place of a number and an unknown option. --help also ends the program, but
// with success.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    ::testing::Values(OptionsCase{{}, std::nullopt, Expect(false, "", 0, 0.0f, "")},
                      OptionsCase{{"--headless", "--frames", "120", "--screenshot", "out.png"},
                                  std::nullopt,
                                  Expect(true, "out.png", 120, 0.0f, "")},
                      OptionsCase{{"--seconds", "2.5", "--data-dir", "/tmp/saves"},
                                  std::nullopt,
                                  Expect(false, "", 0, 2.5f, "/tmp/saves")},
                      OptionsCase{{"--frames", "-3"}, 1, AppOptions{}},
                      OptionsCase{{"--headless", "--screenshot-every", "10", "strip"},
                                  std::nullopt,
                                  ExpectStrip(10, "strip")},
                      OptionsCase{{"--screenshot-every", "0", "strip"}, 1, AppOptions{}},
                      OptionsCase{{"--screenshot-every", "5"}, 1, AppOptions{}},
                      OptionsCase{{"--frames", "many"}, 1, AppOptions{}},
                      OptionsCase{{"--unknown"}, 1, AppOptions{}}, OptionsCase{{"--help"}, 0, AppOptions{}}));

// Runs the real game loop without a window. The camera shows 40 world units over the 1920 pixels
// of the frame's height, so one unit is 48 pixels and the origin is at pixel (540, 960).
class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Application::ResetQuit();
        // Must be set before Platform::Open, which receives the options. The limits of a run can
        // still be set afterwards, because Run passes options to the loop again.
        options.headless = true;
        std::string error;
        platform = Platform::Open(options, error);
        ASSERT_TRUE(platform) << error;
        SceneObject& eye = scene.CreateObject("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
        eye.AddComponent<Camera>().orthographicSize = 20.0f;
    }
    void TearDown() override {
        platform.reset();
        // The quit request outlives the platform and would end the next test's loop early.
        Application::ResetQuit();
        Input::Reset();
        Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight);
    }

    // Runs the loop with the current options and returns its exit code. Each step notes its length
    // before it advances the scene, so frameLengths counts the steps that were begun, even when
    // the drawing after one of them fails.
    int Run() {
        return RunGameLoop(
            *platform, options,
            [this](float seconds) {
                frameLengths.push_back(seconds);
                loop.Step(scene, seconds);
            },
            [this]() -> Scene& { return scene; });
    }

    AppOptions options;
    std::unique_ptr<Platform> platform;
    Scene scene{"Headless"};
    FrameLoop loop;
    std::vector<float> frameLengths;
};

TEST_F(HeadlessRun, RunsTheAskedFramesAtTheTargetRateAndSavesTheLastOne) {
    // 50 frames per second make each step 1 / 50 = 0.02 s. The rate is global, so it goes back to
    // 60 right after the run, before an ASSERT can leave the test.
    Application::targetFrameRate = 50;
    options.frames = 5;
    options.screenshotPath = std::string(RENDER_FRAMES) + "/headless-run.png";
    // A picture left by an earlier run would let the checks below pass without a new one.
    std::remove(options.screenshotPath.c_str());
    scene.CreateObject("Block").AddComponent<SpriteRenderer>(
        Sprite{OffscreenFrame::Fixture("red.svg"), {4.0f, 4.0f}});
    EXPECT_EQ(Run(), 0);
    Application::targetFrameRate = 60;
    ASSERT_EQ(frameLengths.size(), 5u);
    for (float seconds : frameLengths) {
        EXPECT_FLOAT_EQ(seconds, 0.02f);
    }
    EXPECT_EQ(Screen::width(), Platform::frameWidth);
    SDL_Surface* saved = IMG_Load(options.screenshotPath.c_str());
    ASSERT_NE(saved, nullptr) << IMG_GetError();
    EXPECT_EQ(saved->w, Platform::frameWidth);
    EXPECT_EQ(saved->h, Platform::frameHeight);
    // Converted so that the bytes of a pixel come as red, green, blue and alpha, whatever format
    // the file was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* bytes = static_cast<const Uint8*>(rgba->pixels);
    // pitch is the length of a row in bytes, which may include padding, so it is used in place of
    // width * 4. The block is 4 units = 192 pixels wide and covers columns 444 to 636 around this
    // point.
    const std::size_t centre = static_cast<std::size_t>(960) * rgba->pitch + 540 * 4;
    EXPECT_EQ(bytes[centre], 255) << "the red block sits in the middle of the frame";
    EXPECT_EQ(bytes[centre + 1], 0);
    // Pixel (10, 10) lies far outside the block, so a red value here would mean that the red
    // covers more than the block.
    const std::size_t corner = static_cast<std::size_t>(10) * rgba->pitch + 10 * 4;
    EXPECT_EQ(bytes[corner], 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(saved);
}

// The red pixels of row 960 of a saved frame, left to right.
std::vector<int> RedColumnsOfTheMiddleRow(const std::string& path) {
    SDL_Surface* saved = IMG_Load(path.c_str());
    EXPECT_NE(saved, nullptr) << IMG_GetError();
    std::vector<int> red;
    if (!saved) {
        return red;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<std::size_t>(960) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
        // Green is checked too, because a white pixel also has a red value of 255.
        if (row[x * 4] == 255 && row[x * 4 + 1] == 0) {
            red.push_back(x);
        }
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(saved);
    return red;
}

TEST_F(HeadlessRun, EveryKthFrameIsSavedAsAStripOfNumberedPictures) {
    const std::filesystem::path strip = std::filesystem::path(RENDER_FRAMES) / "strip";
    // Clears older pictures, which would otherwise be listed with the new ones. It also leaves
    // neither strip nor its subfolder in place, so the run has to create both.
    std::filesystem::remove_all(strip);
    options.frames = 7;
    options.screenshotEvery = 3;
    options.screenshotFolder = (strip / "frames").string();
    SceneObject& block = scene.CreateObject("Block");
    block.AddComponent<SpriteRenderer>(Sprite{OffscreenFrame::Fixture("red.svg"), {4.0f, 4.0f}});
    int frame = 0;
    // Calls the loop directly because the block must move before each step. It stands at x = 3 in
    // the third frame and at x = 6 in the sixth, so its left edge goes from 540 + 144 - 96 = 588
    // to 540 + 288 - 96 = 732.
    const int exitCode = RunGameLoop(
        *platform, options,
        [&](float seconds) {
            block.transform().SetPosition({static_cast<float>(++frame), 0.0f, 0.0f});
            loop.Step(scene, seconds);
        },
        [this]() -> Scene& { return scene; });
    EXPECT_EQ(exitCode, 0);
    std::vector<std::string> saved;
    for (const auto& entry : std::filesystem::directory_iterator(options.screenshotFolder)) {
        saved.push_back(entry.path().filename().string());
    }
    // A directory lists its entries in no fixed order.
    std::sort(saved.begin(), saved.end());
    // Of 7 frames, the multiples of 3 are saved; the last frame is not added to them.
    EXPECT_EQ(saved, (std::vector<std::string>{"frame-000003.png", "frame-000006.png"}));
    const std::vector<int> third = RedColumnsOfTheMiddleRow(options.screenshotFolder + "/frame-000003.png");
    const std::vector<int> sixth = RedColumnsOfTheMiddleRow(options.screenshotFolder + "/frame-000006.png");
    ASSERT_FALSE(third.empty());
    ASSERT_FALSE(sixth.empty());
    EXPECT_GT(sixth.front(), third.front()) << "each picture shows its own frame";
    std::filesystem::remove_all(strip);
}

// With no frame limit set, the time alone ends the run: 0.5 s at 60 frames per second is 30 steps.
TEST_F(HeadlessRun, SecondsBoundTheRunInFrameTime) {
    options.seconds = 0.5f;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(frameLengths.size(), 30u);
}

// The quit comes in the third step, long before the limit of 100, and counts as a normal end with
// exit code 0.
TEST_F(HeadlessRun, QuitEndsTheLoopAfterTheFrame) {
    options.frames = 100;
    int frames = 0;
    const int exitCode = RunGameLoop(
        *platform, options,
        [&frames](float) {
            if (++frames == 3) {
                Application::Quit();
            }
        },
        [this]() -> Scene& { return scene; });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(frames, 3);
}

// The sprite is found missing when the first frame is drawn, so one step has run by then. The loop
// gives up with exit code 1 instead of going on to frame 10, and the last line logged is an error
// with the file's path.
TEST_F(HeadlessRun, AMissingAssetStopsTheRunWithItsName) {
    LogCapture log;
    options.frames = 10;
    scene.CreateObject("Ghost").AddComponent<SpriteRenderer>(
        Sprite{"sprites/not-drawn-yet.svg", {1.0f, 1.0f}});
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(frameLengths.size(), 1u);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_TRUE(log.Lines().back().isError);
    EXPECT_NE(log.Lines().back().text.find("sprites/not-drawn-yet.svg"), std::string::npos);
}

TEST_F(HeadlessRun, PointerEventsReachInputInScreenPixels) {
    options.frames = 1;
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.which = 0;
    press.button.x = 135;
    press.button.y = 240;
    // Queued before the loop starts, so that the first frame's event handling picks it up.
    ASSERT_EQ(SDL_PushEvent(&press), 1);
    bool downInFrame = false;
    Vec2 position;
    RunGameLoop(
        *platform, options,
        [&](float) {
            // Read inside the step, because a press counts as down just for the frame in which it
            // arrives.
            downInFrame = Input::PrimaryPointerDown();
            position = Input::PrimaryPointerPosition();
        },
        [this]() -> Scene& { return scene; });
    EXPECT_TRUE(downInFrame);
    // The 540 x 960 window shows the 1080 x 1920 frame at half size.
    EXPECT_FLOAT_EQ(position.x, 270.0f);
    // Window y counts from the top and Input from the bottom: (960 - 240) * 2 = 1440.
    EXPECT_FLOAT_EQ(position.y, 1440.0f);
}

// A shown window wider than the game view draws the view between bars, and SDL hands a finger over as
// a share of that view: a tap a quarter of the way across the window lands where the view shows it.
TEST(ShownWindow, AFingerBesideTheBarsReachesInputWhereTheViewShowsIt) {
#if defined(__SANITIZE_ADDRESS__)
    // The offscreen driver's OpenGL keeps allocations of its own past its unloading.
    __lsan_disable();
#endif
    // This test has no fixture, so it resets the shared state itself, here and after the checks.
    Application::ResetQuit();
    AppOptions options;
    options.windowWidth = 720;
    options.windowHeight = 960;
    std::string error;
    std::unique_ptr<Platform> platform = Platform::Open(options, error);
    if (platform) {
        SDL_Event touch{};
        touch.type = SDL_FINGERDOWN;
        touch.tfinger.touchId = 1;
        touch.tfinger.fingerId = 1;
        touch.tfinger.x = 0.25f;
        touch.tfinger.y = 0.75f;
        ASSERT_EQ(SDL_PushEvent(&touch), 1);
        // No loop runs here, so the test does its part by hand: it collects the events first, then
        // begins the input frame in which they can be read.
        platform->PumpEvents();
        Input::BeginFrame();
        EXPECT_TRUE(Input::PrimaryPointerDown());
        // The 540 x 960 view sits between bars of 90; the window's x 180 is the view's 90, a sixth of it.
        EXPECT_NEAR(Input::PrimaryPointerPosition().x, 180.0f, 0.5f);
        // 0.75 of the way down leaves a quarter of the height below the finger: 1920 / 4 = 480.
        EXPECT_NEAR(Input::PrimaryPointerPosition().y, 480.0f, 0.5f);
        platform.reset();
        Input::Reset();
        Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight);
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    // platform is null here on both paths, since the block above resets it, so the error text is
    // what tells a failed opening from a finished test.
    if (!platform && !error.empty()) {
        GTEST_SKIP() << "no shown window: " << error;
    }
}

// The event waits in the queue before the first frame, so the loop ends without a single step.
// Application::Quit called within a step, by contrast, lets that frame finish.
TEST_F(HeadlessRun, ClosingTheWindowQuits) {
    options.frames = 50;
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(frameLengths.size(), 0u);
}

}  // namespace
}  // namespace engine::test
