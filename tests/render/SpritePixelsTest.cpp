/*
 * Draws small scenes offscreen and compares pixels with colours worked out by hand, for sprites,
 * trails, textured strips and text. A test adds objects through the fixture, sets component
 * fields, calls Render and then reads the frame, so a field must be set before Render to show in
 * the pixels. At takes screen pixels, AtWorld takes world units. With the camera over the origin,
 * world (0, 0) is pixel (45, 80) and one unit is 10 pixels. Where no test sets a background it is
 * black, so black means nothing was drawn there.
 */
#include "OffscreenFrame.h"
#include "engine/core/Time.h"
#include "engine/render/Light2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine::test {
namespace {

class SpritePixels : public OffscreenFrame {
protected:
    // The file name doubles as the object's name. The size goes into the Sprite itself, and the
    // returned reference lets a test change the renderer before it calls Render.
    SpriteRenderer& AddSprite(const std::string& file, Vec3 position, Vec2 size = {1.0f, 1.0f}) {
        return AddObject(file, position).AddComponent<SpriteRenderer>(Sprite{Fixture(file), size});
    }
};

// The expected pixel is (45, 80) plus ten times the sprite's position less the camera's. A camera
// at (3, -2) and a sprite at the origin give 45 - 30 = 15 and 80 + 20 = 100.
struct Placement {
    Vec3 cameraPosition;
    Vec3 spritePosition;
    // Screen pixels (bottom-left origin) at the sprite's centre.
    int expectedX;
    int expectedY;
};

class SpriteWhereCameraPutsIt : public SpritePixels, public ::testing::WithParamInterface<Placement> {};

TEST_P(SpriteWhereCameraPutsIt, CoversThePixelsUnderItsWorldPosition) {
    const Placement placement = GetParam();
    camera->transform().SetPosition(placement.cameraPosition);
    AddSprite("red.svg", placement.spritePosition, {2.0f, 2.0f});
    Render();
    EXPECT_TRUE(At(placement.expectedX, placement.expectedY).Near(255, 0, 0))
        << At(placement.expectedX, placement.expectedY);
    // The sprite is 2 units = 20 pixels wide: 15 pixels away from its centre is background.
    EXPECT_TRUE(At(placement.expectedX + 15, placement.expectedY).Near(0, 0, 0));
    // Below the centre the edge also lies 10 pixels away, so this probe is 5 pixels clear of the
    // sprite.
    EXPECT_TRUE(At(placement.expectedX, placement.expectedY - 15).Near(0, 0, 0));
}

// The third row moves the camera alone, so the sprite shifts the opposite way; the last moves both
// together, so the sprite stays in the middle.
INSTANTIATE_TEST_SUITE_P(Placements, SpriteWhereCameraPutsIt,
                         ::testing::Values(Placement{{0, 0, -10}, {0, 0, 0}, 45, 80},
                                           Placement{{0, 0, -10}, {2, 5, 0}, 65, 130},
                                           Placement{{3, -2, -10}, {0, 0, 0}, 15, 100},
                                           Placement{{3, -2, -10}, {3, -2, 0}, 45, 80}));

TEST_F(SpritePixels, FlipXMirrorsThePicture) {
    SpriteRenderer& plain = AddSprite("halves.svg", {-2.0f, 0.0f, 0.0f}, {2.0f, 2.0f});
    SpriteRenderer& flipped = AddSprite("halves.svg", {2.0f, 0.0f, 0.0f}, {2.0f, 2.0f});
    flipped.flipX = true;
    Render();
    // The picture is green on its left half and red on its right. The plain sprite spans x = -3 to
    // -1, so -2.5 is green and -1.5 red; the flipped one spans 1 to 3 and shows red first.
    EXPECT_TRUE(AtWorld(-2.5f, 0.0f).Near(0, 255, 0)) << AtWorld(-2.5f, 0.0f);
    EXPECT_TRUE(AtWorld(-1.5f, 0.0f).Near(255, 0, 0)) << AtWorld(-1.5f, 0.0f);
    EXPECT_TRUE(AtWorld(1.5f, 0.0f).Near(255, 0, 0)) << AtWorld(1.5f, 0.0f);
    EXPECT_TRUE(AtWorld(2.5f, 0.0f).Near(0, 255, 0)) << AtWorld(2.5f, 0.0f);
    // Both renderers draw the same file, yet flipping one must leave the other alone.
    EXPECT_FALSE(plain.flipX);
}

TEST_F(SpritePixels, HigherSortingOrderDrawsOverLowerWhateverTheOrderOfCreation) {
    // Both quads share one place and depth, and the one that must win is created first, so drawing
    // in plain creation order would leave white on top.
    SpriteRenderer& top = AddSprite("red.svg", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f});
    SpriteRenderer& bottom = AddSprite("white.svg", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f});
    top.sortingOrder = 5;
    bottom.sortingOrder = 1;
    Render();
    EXPECT_TRUE(AtWorld(0.0f, 0.0f).Near(255, 0, 0)) << AtWorld(0.0f, 0.0f);
}

TEST_F(SpritePixels, RotationTurnsTheQuad) {
    // A 4 x 1 bar turned by 90 degrees stands upright.
    AddSprite("white.svg", {0.0f, 0.0f, 0.0f}, {4.0f, 1.0f}).transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    Render();
    // Unturned, the bar would reach x = 2 but only y = 0.5, and these two points would swap
    // colours.
    EXPECT_TRUE(AtWorld(0.0f, 1.5f).Near(255, 255, 255)) << AtWorld(0.0f, 1.5f);
    EXPECT_TRUE(AtWorld(1.5f, 0.0f).Near(0, 0, 0)) << AtWorld(1.5f, 0.0f);
}

TEST_F(SpritePixels, GlobalLightTintsLitSpritesButNotAdditiveOrUnlitOnes) {
    SceneObject& lightObject = AddObject("Global Light");
    Light2D& light = lightObject.AddComponent<Light2D>();
    // A lit white sprite takes on the light's colour: 0.5 * 255 rounds to 128 and 0.25 * 255 to
    // 64.
    light.color = {0.5f, 0.25f, 1.0f, 1.0f};
    AddSprite("white.svg", {-2.5f, 0.0f, 0.0f}, {2.0f, 2.0f});
    SpriteRenderer& headlight = AddSprite("white.svg", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f});
    // Added to black, the sprite shows its own colour. Had the light applied, the yellow would
    // drop to (128, 64, 0).
    headlight.additive = true;
    headlight.color = {1.0f, 1.0f, 0.0f, 1.0f};
    SpriteRenderer& bullet = AddSprite("white.svg", {2.5f, 0.0f, 0.0f}, {2.0f, 2.0f});
    // Lit, this cyan would come out as (0, 64, 255), so the green channel tells whether the light
    // was skipped.
    bullet.unlit = true;
    bullet.color = {0.0f, 1.0f, 1.0f, 1.0f};
    Render();
    EXPECT_TRUE(AtWorld(-2.5f, 0.0f).Near(128, 64, 255)) << AtWorld(-2.5f, 0.0f);
    EXPECT_TRUE(AtWorld(0.0f, 0.0f).Near(255, 255, 0)) << AtWorld(0.0f, 0.0f);
    EXPECT_TRUE(AtWorld(2.5f, 0.0f).Near(0, 255, 255)) << AtWorld(2.5f, 0.0f);
}

TEST_F(SpritePixels, LightOffLeavesColoursAsTheyAre) {
    SceneObject& lightObject = AddObject("Global Light");
    lightObject.AddComponent<Light2D>().color = {0.1f, 0.1f, 0.1f, 1.0f};
    // This switches off the whole object rather than the light component. If the light still
    // counted, white would drop to about 26 in each channel.
    lightObject.SetActive(false);
    AddSprite("white.svg", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f});
    Render();
    EXPECT_TRUE(AtWorld(0.0f, 0.0f).Near(255, 255, 255)) << AtWorld(0.0f, 0.0f);
}

TEST_F(SpritePixels, AdditiveSpriteAddsToWhatIsBelow) {
    // Blue tells the two modes apart: adding red to it gives magenta, while an ordinary sprite
    // covers it and leaves plain red.
    camera->backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
    SpriteRenderer& glow = AddSprite("red.svg", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f});
    glow.additive = true;
    SpriteRenderer& cover = AddSprite("red.svg", {3.0f, 0.0f, 0.0f}, {2.0f, 2.0f});
    Render();
    EXPECT_TRUE(AtWorld(0.0f, 0.0f).Near(255, 0, 255)) << AtWorld(0.0f, 0.0f);
    EXPECT_TRUE(AtWorld(3.0f, 0.0f).Near(255, 0, 0)) << AtWorld(3.0f, 0.0f);
    EXPECT_FALSE(cover.additive);
}

TEST_F(SpritePixels, HalfTransparentColourBlendsOverTheBackground) {
    camera->backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
    // The renderer's colour multiplies the picture, so alpha 0.5 makes opaque red half
    // transparent: about half of 255 comes from the red and half from the blue behind it.
    AddSprite("red.svg", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f}).color = {1.0f, 1.0f, 1.0f, 0.5f};
    Render();
    EXPECT_TRUE(AtWorld(0.0f, 0.0f).Near(128, 0, 127)) << AtWorld(0.0f, 0.0f);
}

TEST_F(SpritePixels, TrailShadesFromItsStartColourAtTheObjectToItsEndColourAtTheTail) {
    SceneObject& bullet = AddObject("Bullet", {0.0f, -6.0f, 0.0f});
    TrailRenderer& trail = bullet.AddComponent<TrailRenderer>();
    // A trail point lives this many seconds. The loop below covers 0.96 s, just short of it, so
    // the first point at y = -6 is still part of the trail when the frame is drawn.
    trail.time = 1.0f;
    trail.startWidth = 2.0f;
    trail.endWidth = 2.0f;
    trail.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
    trail.endColor = {0.0f, 0.0f, 1.0f, 1.0f};
    for (int step = 0; step <= 12; ++step) {
        // Clock and position are both set before LateUpdate, which is called by hand and records
        // the trail from them. Thirteen steps of one unit carry the object from y = -6 to y = 6.
        Time::time = 0.08f * static_cast<float>(step);
        bullet.transform().SetPosition({0.0f, -6.0f + static_cast<float>(step), 0.0f});
        trail.LateUpdate();
    }
    Render();
    // Points age 0.08 s a unit: the tail at y = -6 is 0.96 of its life old, y = 0 is 0.48.
    EXPECT_TRUE(AtWorld(0.0f, 5.8f).Near(250, 0, 5, 12)) << AtWorld(0.0f, 5.8f);
    // At 0.48 of its life the colour is 0.52 red and 0.48 blue, which gives 133 and 122.
    EXPECT_TRUE(AtWorld(0.0f, 0.0f).Near(133, 0, 122, 12)) << AtWorld(0.0f, 0.0f);
    // The age here is 11.8 * 0.08 = 0.944, so the blend is about 14 red and 241 blue, inside the
    // tolerance of 12.
    EXPECT_TRUE(AtWorld(0.0f, -5.8f).Near(10, 0, 245, 12)) << AtWorld(0.0f, -5.8f);
}

TEST_F(SpritePixels, DisabledRendererIsNotDrawn) {
    AddSprite("red.svg", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f}).enabled = false;
    Render();
    EXPECT_TRUE(AtWorld(0.0f, 0.0f).Near(0, 0, 0)) << AtWorld(0.0f, 0.0f);
}

struct Scroll {
    // Shift along v in texture heights: a whole number brings the picture back to where it began.
    float offsetY;
    // Colour a quarter of the way up the strip and three quarters of the way up.
    Pixel lower;
    Pixel upper;
};

class ScrollingStrip : public OffscreenFrame, public ::testing::WithParamInterface<Scroll> {};

// The band texture is red on its top half and blue on its bottom half; v runs up the strip.
TEST_P(ScrollingStrip, OffsetWrapsTheRepeatingTexture) {
    MeshRenderer& strip = AddObject("Road").AddComponent<MeshRenderer>();
    strip.size = {8.0f, 8.0f};
    strip.material.mainTexture = Fixture("bands.svg");
    strip.material.mainTextureOffset = {0.0f, GetParam().offsetY};
    Render();
    // The strip spans y = -4 to 4, so y = -2 is v = 0.25 and y = 2 is v = 0.75. Both are mid-band,
    // away from the rows where the colours meet.
    const Pixel lower = AtWorld(0.0f, -2.0f);
    const Pixel upper = AtWorld(0.0f, 2.0f);
    EXPECT_TRUE(lower.Near(GetParam().lower.r, GetParam().lower.g, GetParam().lower.b)) << lower;
    EXPECT_TRUE(upper.Near(GetParam().upper.r, GetParam().upper.g, GetParam().upper.b)) << upper;
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, ScrollingStrip,
    ::testing::Values(Scroll{0.0f, {0, 0, 255}, {255, 0, 0}}, Scroll{0.5f, {255, 0, 0}, {0, 0, 255}},
                      Scroll{1.0f, {0, 0, 255}, {255, 0, 0}}, Scroll{7.5f, {255, 0, 0}, {0, 0, 255}},
                      Scroll{-0.5f, {255, 0, 0}, {0, 0, 255}}, Scroll{1000.5f, {255, 0, 0}, {0, 0, 255}}));

TEST_F(OffscreenFrame, ScrolledStripStillCoversItsWholeQuad) {
    MeshRenderer& strip = AddObject("Road").AddComponent<MeshRenderer>();
    strip.size = {8.0f, 8.0f};
    strip.material.mainTexture = Fixture("bands.svg");
    // This offset makes the texture wrap at v = 0.7, which is y = 1.6, so the seam falls inside
    // the quad, where a gap would show.
    strip.material.mainTextureOffset = {0.0f, 0.3f};
    Render();
    int uncovered = 0;
    // A step of 0.1 units is one pixel, so the column is read row by row. Both bands are coloured,
    // so black can only be background.
    for (float y = -3.9f; y < 3.9f; y += 0.1f) {
        uncovered += AtWorld(0.0f, y).Near(0, 0, 0) ? 1 : 0;
    }
    EXPECT_EQ(uncovered, 0);
}

TEST_F(OffscreenFrame, SwitchedOffStripIsNotDrawn) {
    MeshRenderer& strip = AddObject("Road").AddComponent<MeshRenderer>();
    strip.size = {8.0f, 8.0f};
    strip.material.mainTexture = Fixture("bands.svg");
    strip.enabled = false;
    Render();
    // The point lies inside the quad, so it would be coloured if the strip were drawn.
    EXPECT_TRUE(AtWorld(0.0f, 2.0f).Near(0, 0, 0));
}

class TextPixels : public OffscreenFrame {
protected:
    // Looks at the red channel alone, so white and red pixels count while pure green or blue ones
    // do not.
    int BrightPixels() const {
        int bright = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                bright += At(x, y).r > 128 ? 1 : 0;
            }
        }
        return bright;
    }
};

TEST_F(TextPixels, TextMeshDrawsItsTextAroundItsPosition) {
    TextMesh& label = AddObject("Money", {0.0f, 3.0f, 0.0f}).AddComponent<TextMesh>();
    label.text = "+25";
    label.size = 3.0f;
    Render();
    const int drawn = BrightPixels();
    // Glyph shapes depend on the font, so the test asks for a fair number of bright pixels rather
    // than an exact count.
    EXPECT_GT(drawn, 50);
    // Centred on (0, 3): nothing of it lies in the lower half of the view.
    int lowerHalf = 0;
    // Rows below height / 2 are world y below 0, at least three units under the label's position.
    for (int y = 0; y < height / 2; ++y) {
        for (int x = 0; x < width; ++x) {
            lowerHalf += At(x, y).r > 128 ? 1 : 0;
        }
    }
    EXPECT_EQ(lowerHalf, 0);
}

TEST_F(TextPixels, TextTakesItsColourAndEmptyTextDrawsNothing) {
    TextMesh& label = AddObject("Money").AddComponent<TextMesh>();
    label.text = "88";
    label.size = 4.0f;
    label.color = {0.0f, 1.0f, 0.0f, 1.0f};
    Render();
    int green = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // White text would fail this match on red and blue, so the count shows that the
            // label's colour was used. The wide tolerance also takes in slightly darker pixels.
            green += At(x, y).Near(0, 255, 0, 40) ? 1 : 0;
        }
    }
    EXPECT_GT(green, 50);
    label.text.clear();
    Render();
    EXPECT_EQ(BrightPixels(), 0);
}

}  // namespace
}  // namespace engine::test
