#pragma once

namespace engine {

// Size in pixels of the frame the game is drawn into (the window shows it scaled to fit). Screen
// positions are in these pixels with the origin at the bottom-left corner, y up.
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
