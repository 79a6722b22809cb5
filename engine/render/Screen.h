#pragma once

namespace engine {

// Size of the logical screen in pixels: the game view as input and the game see it, the same on
// every window (a window draws the view at its own resolution, scaled from this). Screen positions
// are in these pixels with the origin at the bottom-left corner, y up.
class Screen {
public:
    static int width() { return screenWidth; }
    static int height() { return screenHeight; }
    // Set by the platform when the frame is made; tests set their own.
    static void SetSize(int widthPixels, int heightPixels);

    static constexpr int defaultWidth = 1080;
    static constexpr int defaultHeight = 1920;

private:
    static int screenWidth;
    static int screenHeight;
};

}  // namespace engine
