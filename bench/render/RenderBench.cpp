// One frame of the riding scene's worst case: 1000 sprites and 60 texts drawn at 1080 x 1920,
// offscreen with SDL's software renderer and without pixels. Every heap allocation is counted, so
// the report shows how many a warm frame makes (the aim is none).

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {
namespace {

constexpr int spriteCount = 1000;
constexpr int textCount = 60;
// Frames drawn before counting starts, so storage that grows on the first frames is not charged to
// the timed ones.
constexpr int warmFrames = 3;

// The scene: a camera seeing +-11.25 x +-20 units, sprites in a grid over it, money texts.
class CrowdedScene {
public:
    // Builds everything once, so that a frame only moves objects and rewrites texts. The half
    // width seen follows from the half height: 20 * 1080 / 1920 = 11.25.
    CrowdedScene() : scene("Crowd") {
        Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight);
        SceneObject& eye = scene.CreateObject("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
        eye.AddComponent<Camera>().orthographicSize = 20.0f;
        const std::array<const char*, 4> files{"red.svg", "white.svg", "halves.svg", "bands.svg"};
        for (int index = 0; index < spriteCount; ++index) {
            SceneObject& object = scene.CreateObject("Sprite");
            SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>(Sprite{
                std::string(RENDER_FIXTURES) + "/" + files[static_cast<std::size_t>(index) % files.size()],
                {1.0f, 1.0f}});
            // Three orders against four pictures repeat only every 12 sprites, so successive
            // sprites of one order differ in picture: order 0 holds indices 0, 3, 6 and 9, which
            // are red, bands, halves and white.
            sprite.sortingOrder = index % 3;
            sprites[static_cast<std::size_t>(index)] = &object;
        }
        for (int index = 0; index < textCount; ++index) {
            SceneObject& object = scene.CreateObject("Money");
            object.transform().SetPosition({static_cast<float>(index % 6) * 3.5f - 9.0f,
                                            static_cast<float>(index / 6) * 3.8f - 18.0f, 0.0f});
            TextMesh& text = object.AddComponent<TextMesh>();
            text.size = 1.2f;
            // Room for the longest text Animate writes, "+999", so its assign reuses this storage
            // instead of allocating.
            text.text.reserve(16);
            texts[static_cast<std::size_t>(index)] = &text;
        }
    }

    // Moves everything a little and changes every text, the way a frame of play does.
    void Animate(int frame) {
        for (int index = 0; index < spriteCount; ++index) {
            // 40 columns by 25 rows: x runs from -10.8 to 10.65 and y from -19 to 18.65 at the
            // largest shift, which keeps every sprite's centre in view.
            const float x = static_cast<float>(index % 40) * 0.55f - 10.8f;
            const float y =
                static_cast<float>(index / 40) * 1.55f - 19.0f + static_cast<float>(frame % 10) * 0.05f;
            sprites[static_cast<std::size_t>(index)]->transform().SetPosition({x, y, 0.0f});
        }
        for (int index = 0; index < textCount; ++index) {
            char digits[16];
            // The number stays within 100 to 999: frame 3, index 5 gives 100 + 26, so "+126".
            std::snprintf(digits, sizeof digits, "+%d", 100 + (frame * 7 + index) % 900);
            texts[static_cast<std::size_t>(index)]->text.assign(digits);
        }
    }

    void Draw(RenderBackend& backend) {
        scene.Service<RenderService>().Render(backend);
        backend.Present();
    }

private:
    Scene scene;
    // Borrowed pointers: the scene owns the objects, so none may be destroyed while Animate still
    // runs.
    std::array<SceneObject*, spriteCount> sprites{};
    std::array<TextMesh*, textCount> texts{};
};

void RunFrames(benchmark::State& state, RenderBackend& backend) {
    CrowdedScene crowd;
    int frame = 0;
    for (; frame < warmFrames; ++frame) {
        crowd.Animate(frame);
        crowd.Draw(backend);
    }
    // Read after the scene is built and warmed, which leaves those allocations out of the figure.
    const long before = bench::AllocationCounter::Count();
    long long frames = 0;
    for (auto _ : state) {
        // Animating is timed and counted together with drawing; the frame number runs on from the
        // warm frames.
        crowd.Animate(frame++);
        crowd.Draw(backend);
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCounter::Count() - before) / static_cast<double>(frames);
    state.SetItemsProcessed(state.iterations() * (spriteCount + textCount));
}

void SoftwarePixels(benchmark::State& state) {
    std::string error;
    auto backend = SdlRenderBackend::CreateOffscreen({Screen::defaultWidth, Screen::defaultHeight}, error);
    // Without a backend there is nothing to dereference, so the run is reported as failed and ends
    // here.
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    RunFrames(state, *backend);
}

// Runs the same frames as SoftwarePixels, so the gap between the two times is roughly the cost of
// rasterising.
void NoPixels(benchmark::State& state) {
    NullRenderBackend backend({Screen::defaultWidth, Screen::defaultHeight});
    RunFrames(state, backend);
}

BENCHMARK(SoftwarePixels)->Unit(benchmark::kMillisecond);
BENCHMARK(NoPixels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
