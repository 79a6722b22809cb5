/*
 * Checks what the render service draws and in which order, how it loads pictures and how it
 * reports broken ones. The first half uses a recording backend and looks at the list of draw
 * calls; it calls Render without Present and therefore reads currentFrame. The Batching and Assets
 * tests draw real pixels through OffscreenFrame, because the number of geometry calls and the
 * colour that ends on top show up just there.
 */
#include <gtest/gtest.h>

#include "OffscreenFrame.h"
#include "engine/core/LogCapture.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::test {
namespace {

// A layer that fills a rectangle, standing in for a UI canvas.
class RectanglePass : public RenderPass {
public:
    // order stays public and PassOrder returns its present value, so a test can move a pass after
    // adding it. The rectangle has no texture, which tells its draw call from a sprite's.
    RectanglePass(int order, Rgba colour) : order(order), colour(colour) {}
    int PassOrder() const override { return order; }
    void Draw(RenderBackend& backend) override { backend.FillRect(0.0f, 0.0f, 10.0f, 10.0f, colour); }

    int order;
    Rgba colour;
};

class Passes : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(90, 160);
        SceneObject& eye = scene.CreateObject("Main Camera");
        eye.AddComponent<Camera>();
        SceneObject& thing = scene.CreateObject("Thing");
        thing.AddComponent<SpriteRenderer>(Sprite{OffscreenFrame::Fixture("red.svg"), {1.0f, 1.0f}});
    }
    void TearDown() override { Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight); }

    NullRenderBackend backend{{90, 160}};
    Scene scene{"Passes"};
};

TEST_F(Passes, PassesDrawAfterTheWorldInTheirOrder) {
    RectanglePass late(10, Rgba{0.0f, 0.0f, 1.0f, 1.0f});
    // Added second but with the lower order, so the result can't come from the order of adding.
    // The negative value also shows that a pass can't slip in before the world.
    RectanglePass early(-5, Rgba{0.0f, 1.0f, 0.0f, 1.0f});
    RenderService& service = scene.Service<RenderService>();
    service.AddPass(late);
    service.AddPass(early);
    service.Render(backend);
    const auto& calls = backend.currentFrame();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(calls[0].texture.IsValid()) << "the world sprite comes first";
    EXPECT_EQ(calls[1].tint, early.colour);
    EXPECT_EQ(calls[2].tint, late.colour);
}

TEST_F(Passes, ChangedOrdersTakeEffectNextFrameAndRemovedPassesStop) {
    RectanglePass first(1, Rgba{0.0f, 0.0f, 1.0f, 1.0f});
    RectanglePass second(2, Rgba{0.0f, 1.0f, 0.0f, 1.0f});
    RenderService& service = scene.Service<RenderService>();
    service.AddPass(first);
    service.AddPass(second);
    // Changed from 1 to 3 after both passes were added, so second, with order 2, now has to draw
    // before it.
    first.order = 3;
    service.Render(backend);
    ASSERT_EQ(backend.currentFrame().size(), 3u);
    EXPECT_EQ(backend.currentFrame()[2].tint, first.colour);
    service.RemovePass(second);
    service.Render(backend);
    // The sprite and the remaining pass. The count also shows that a new Render starts the list
    // afresh, as it would otherwise have grown to 5.
    EXPECT_EQ(backend.currentFrame().size(), 2u);
}

TEST_F(Passes, WithoutACameraOnlyThePassesDraw) {
    // With its one camera switched off the world has no view, so the sprite is left out. The
    // overlay is in screen pixels and needs none.
    scene.Find("Main Camera")->SetActive(false);
    RectanglePass overlay(0, Rgba::White());
    scene.Service<RenderService>().AddPass(overlay);
    scene.Service<RenderService>().Render(backend);
    ASSERT_EQ(backend.currentFrame().size(), 1u);
    EXPECT_FALSE(backend.currentFrame()[0].texture.IsValid());
}

// Counts how the backend is asked for pictures.
class CountingBackend : public NullRenderBackend {
public:
    using NullRenderBackend::NullRenderBackend;
    // Notes the size of each batch and then lets the recording backend load it, so the pictures
    // become valid textures as usual.
    std::vector<LoadedTexture> LoadSvgs(const std::vector<SvgRequest>& requests) override {
        batches.push_back(static_cast<int>(requests.size()));
        return NullRenderBackend::LoadSvgs(requests);
    }
    LoadedTexture LoadSvg(const std::string& path, int width, int height) override {
        ++singles;
        return NullRenderBackend::LoadSvg(path, width, height);
    }

    std::vector<int> batches;
    int singles = 0;
};

TEST(FirstFrame, LoadsAllItsPicturesInOneBatchAndShowsThemAll) {
    Screen::SetSize(90, 160);
    CountingBackend backend{{90, 160}};
    Scene scene{"First"};
    scene.CreateObject("Main Camera").AddComponent<Camera>();
    const char* files[] = {"red.svg", "white.svg", "halves.svg"};
    for (int index = 0; index < 3; ++index) {
        SceneObject& thing = scene.CreateObject(files[index]);
        thing.transform().SetPosition({static_cast<float>(index) - 1.0f, 0.0f, 0.0f});
        thing.AddComponent<SpriteRenderer>(Sprite{OffscreenFrame::Fixture(files[index]), {0.8f, 0.8f}});
    }
    RectanglePass overlay(0, Rgba::White());
    scene.Service<RenderService>().AddPass(overlay);
    scene.Service<RenderService>().Render(backend);
    // One call that asked for three pictures. Three calls for one picture would give {1, 1, 1}.
    EXPECT_EQ(backend.batches, std::vector<int>{3});
    // The inherited LoadSvgs may itself go through LoadSvg, so singles need not be 0 here. What
    // counts is that the second frame adds nothing to it.
    const int singlesInTheBatch = backend.singles;
    ASSERT_EQ(backend.currentFrame().size(), 4u) << "three sprites and the overlay, each drawn once";
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_TRUE(backend.currentFrame()[index].texture.IsValid());
    }
    scene.Service<RenderService>().Render(backend);
    EXPECT_EQ(backend.batches.size(), 1u) << "later frames find them cached";
    EXPECT_EQ(backend.singles, singlesInTheBatch);
    Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight);
}

class Batching : public OffscreenFrame {};

TEST_F(Batching, QuadsOfOneOrderWhoseTexturesShareAPageGoOutInOneCall) {
    // Fills 8 columns and 5 rows with alternating pictures. The quads are half a unit wide and one
    // unit apart, so none overlap, and neighbours in drawing order differ in texture.
    for (int index = 0; index < 40; ++index) {
        const char* file = index % 2 == 0 ? "red.svg" : "white.svg";
        AddObject(file, {static_cast<float>(index % 8) - 4.0f, static_cast<float>(index / 8) - 2.0f, 0.0f})
            .AddComponent<SpriteRenderer>(Sprite{Fixture(file), {0.5f, 0.5f}});
    }
    Render();
    // The first frame also loads the pictures, so the count starts after it and covers the second
    // frame alone.
    const long long before = backend->geometryCallCount();
    Render();
    EXPECT_EQ(backend->geometryCallCount() - before, 1);
}

TEST_F(Batching, SortingOrderWinsOverBatching) {
    // All four sprites cover the same spot, and red and white alternate. Grouping them by picture
    // would break the order, since white 1 and white 3 have red 2 between them.
    for (int order = 0; order < 4; ++order) {
        const char* file = order % 2 == 0 ? "red.svg" : "white.svg";
        AddObject(file).AddComponent<SpriteRenderer>(Sprite{Fixture(file), {1.0f, 1.0f}}).sortingOrder =
            order;
    }
    Render();
    const DrawList& draws = scene->Service<RenderService>().lastWorldDraws();
    ASSERT_EQ(draws.size(), 4);
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(draws[index].sortingOrder, index);
    }
    EXPECT_TRUE(AtWorld(0.0f, 0.0f).Near(255, 255, 255)) << "order 3 (white) is on top";
}

// The camera stands at z = -10, so the white sprite is 9 units away and the red one 15. White is
// added first, so drawing in the order of creation would leave red on top.
TEST_F(Batching, AtEqualOrderFartherSpritesDrawFirst) {
    AddObject("near", {0.0f, 0.0f, -1.0f})
        .AddComponent<SpriteRenderer>(Sprite{Fixture("white.svg"), {2.0f, 2.0f}});
    AddObject("far", {0.0f, 0.0f, 5.0f})
        .AddComponent<SpriteRenderer>(Sprite{Fixture("red.svg"), {2.0f, 2.0f}});
    Render();
    EXPECT_TRUE(AtWorld(0.0f, 0.0f).Near(255, 255, 255)) << AtWorld(0.0f, 0.0f);
}

// Equal quads draw in the order their renderers were switched on: one switched off and on again
// comes after those that stayed, however many others come and go in between, drawn or not.
TEST_F(Batching, ARendererSwitchedOnAgainDrawsAfterThoseThatStayed) {
    std::vector<SceneObject*> objects;
    for (float x : {-2.0f, 0.0f, 2.0f}) {
        objects.push_back(&AddObject("equal", {x, 0.0f, 0.0f}));
        objects.back()->AddComponent<SpriteRenderer>(Sprite{Fixture("red.svg"), {1.0f, 1.0f}});
    }
    SceneObject& flicker = AddObject("flicker", {0.0f, 5.0f, 0.0f});
    // Order 1 keeps flicker out of the edges gathered below, while its switching still goes
    // through the same bookkeeping as the equal quads.
    flicker.AddComponent<SpriteRenderer>(Sprite{Fixture("white.svg"), {1.0f, 1.0f}}).sortingOrder = 1;
    // The left edges of the equal quads in drawing order, in pixels.
    auto drawnEdges = [&] {
        // The draw list belongs to the last frame, so it has to be drawn again after every switch.
        Render();
        const DrawList& draws = scene->Service<RenderService>().lastWorldDraws();
        std::vector<float> edges;
        for (int index = 0; index < draws.size(); ++index) {
            if (draws[index].sortingOrder == 0) {
                edges.push_back(draws[index].quad.corners[0].x);
            }
        }
        return edges;
    };
    // The quads are 10 pixels wide with centres at 25, 45 and 65, so the edges start as 20, 40 and
    // 60, in the order of creation.
    const std::vector<float> edges = drawnEdges();
    ASSERT_EQ(edges.size(), 3u);
    const float left = edges[0];
    const float middle = edges[1];
    const float right = edges[2];
    auto switchOffAndOn = [](SceneObject& object) {
        object.SetActive(false);
        object.SetActive(true);
    };
    switchOffAndOn(*objects[1]);
    EXPECT_EQ(drawnEdges(), (std::vector<float>{left, right, middle}));
    switchOffAndOn(*objects[2]);
    // After the right quad moves to the end, the order is left, middle, right. These 50 cycles
    // happen without a frame between them and must not disturb it. Then the left quad moves behind
    // the other two.
    for (int cycle = 0; cycle < 50; ++cycle) {
        switchOffAndOn(flicker);
    }
    switchOffAndOn(*objects[0]);
    EXPECT_EQ(drawnEdges(), (std::vector<float>{middle, right, left}));
    // Switching a quad off removes it and leaves the others in their order.
    objects[1]->SetActive(false);
    EXPECT_EQ(drawnEdges(), (std::vector<float>{right, left}));
}

class Assets : public OffscreenFrame {};

TEST_F(Assets, MissingAndBrokenFilesAreNamedAndNothingCrashes) {
    AddObject("ok").AddComponent<SpriteRenderer>(Sprite{Fixture("red.svg"), {1.0f, 1.0f}});
    SceneObject& hidden = AddObject("hidden");
    hidden.AddComponent<SpriteRenderer>(Sprite{Fixture("missing.svg"), {1.0f, 1.0f}});
    // An inactive object is never drawn, so its missing file would go unnoticed in a frame.
    // FindAssetErrors must report it all the same, and here it does so before anything has been
    // rendered.
    hidden.SetActive(false);
    AddObject("broken").AddComponent<SpriteRenderer>(Sprite{Fixture("broken.svg"), {1.0f, 1.0f}});
    const std::vector<std::string> errors = scene->Service<RenderService>().FindAssetErrors(*backend);
    ASSERT_EQ(errors.size(), 2u);
    // broken.svg is named first although its object was added last, so the errors don't follow the
    // order of creation.
    EXPECT_NE(errors[0].find("broken.svg"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("missing.svg"), std::string::npos) << errors[1];
}

TEST_F(Assets, ADrawnMissingFileIsLoggedOnceAndSkipped) {
    LogCapture log;
    AddObject("ghost").AddComponent<SpriteRenderer>(Sprite{Fixture("missing.svg"), {2.0f, 2.0f}});
    Render();
    // The second frame meets the same missing file again and must not log it a second time.
    Render();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].isError);
    EXPECT_NE(log.Lines()[0].text.find("missing.svg"), std::string::npos);
    // The ghost would cover the centre of the view, so black there means that nothing was drawn in
    // its place.
    EXPECT_TRUE(AtWorld(0.0f, 0.0f).Near(0, 0, 0));
}

}  // namespace
}  // namespace engine::test
