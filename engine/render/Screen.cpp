/*
 * Holds the one shared logical screen size, 1080 x 1920 until SetSize replaces it.
 */
#include "engine/render/Screen.h"

namespace engine {

int Screen::screenWidth = Screen::defaultWidth;
int Screen::screenHeight = Screen::defaultHeight;

void Screen::SetSize(int widthPixels, int heightPixels) {
    screenWidth = widthPixels;
    screenHeight = heightPixels;
}

}  // namespace engine
