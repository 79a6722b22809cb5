/*
 * Computes the draw colour afresh, leaving color and stateTint untouched.
 */
#include "engine/ui/Graphic.h"

namespace engine {

Rgba Graphic::DrawnColor(float groupAlpha) const {
    Rgba drawn = color * stateTint;
    drawn.a *= groupAlpha;
    return drawn;
}

}  // namespace engine
