#include <gtest/gtest.h>

#include "OffscreenFrame.h"
#include "RecordedScene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace engine::test {
namespace {

// A scene whose pooled bullet and closed panel are inactive at its first frame: showing them later
// must rasterise nothing new, which is what makes their first appearance in play cost nothing.
class Preload : public RecordedScene {
protected:
    void SetUp() override {
        RecordedScene::SetUp();
        SceneObject& shown = scene->CreateObject("Road");
        shown.AddComponent<SpriteRenderer>(Sprite{OffscreenFrame::Fixture("white.svg"), {4.0f, 4.0f}});

        pooled = &scene->CreateObject("Pooled bullet");
        pooled->transform().SetLocalScale({0.5f, 2.0f, 1.0f});
        pooled->AddComponent<SpriteRenderer>(Sprite{OffscreenFrame::Fixture("red.svg"), {3.0f, 1.0f}});
        pooled->SetActive(false);

        backdrop = &scene->CreateObject("Closed backdrop");
        backdrop->AddComponent<SpriteRenderer>(Sprite{OffscreenFrame::Fixture("bands.svg"), {60.0f, 60.0f}});
        backdrop->SetActive(false);

        SceneObject& canvas = scene->CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        panel = &scene->CreateObject("Panel", &canvas);
        UiRect& panelRect = panel->AddComponent<UiRect>();
        panelRect.anchorMin = {0.0f, 0.0f};
        panelRect.anchorMax = {1.0f, 0.5f};
        panelRect.sizeDelta = {};
        SceneObject& icon = scene->CreateObject("Icon", panel);
        icon.AddComponent<UiRect>().sizeDelta = {300.0f, 120.0f};
        icon.AddComponent<Image>().sprite = OffscreenFrame::Fixture("halves.svg");
        panel->SetActive(false);
    }

    SceneObject* pooled = nullptr;
    SceneObject* backdrop = nullptr;
    SceneObject* panel = nullptr;
};

TEST_F(Preload, ShowingInactiveSpritesAndImagesLaterRasterisesNothingNew) {
    Frame(0.016f);
    TextureCache& cache = backend.textures();
    const int entries = cache.entryCount();
    const int textures = backend.liveTextureCount();
    EXPECT_EQ(entries, 3) << "the shown sprite, the pooled one and the hidden image";

    pooled->SetActive(true);
    panel->SetActive(true);
    Frame(0.016f);
    EXPECT_EQ(cache.entryCount(), entries);
    EXPECT_EQ(backend.liveTextureCount(), textures);
}

// A large picture would hold megabytes for something that may never show: it waits to be drawn.
TEST_F(Preload, LargeHiddenPicturesAreLoadedWhenFirstShown) {
    Frame(0.016f);
    const int entries = backend.textures().entryCount();
    backdrop->SetActive(true);
    Frame(0.016f);
    EXPECT_EQ(backend.textures().entryCount(), entries + 1);
}

}  // namespace
}  // namespace engine::test
