#pragma once

#include <SDL.h>

// Reading one pixel back waits until the window's renderer has drawn everything asked of it (in the
// browser, a synchronous call into its GPU process), so a timed frame counts the drawing itself and not
// only its submission. Does nothing for a window without a renderer.
inline void WaitForTheFrame(SDL_Window* window) {
    if (SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr) {
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }
}
