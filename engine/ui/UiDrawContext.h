#pragma once

#include "engine/core/Rgba.h"
#include "engine/core/Vec2.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/CanvasViewport.h"
#include "engine/ui/UiQuad.h"
#include "engine/ui/UiSpace.h"

namespace engine {

// What a Graphic draws with: the backend, where its canvas lies on the output, and the alpha of the
// canvas groups above the graphic being drawn.
class UiDrawContext {
public:
    UiDrawContext(RenderBackend& backend, CanvasViewport viewport)
        : target(backend), view(viewport), outputHeight(static_cast<float>(backend.OutputSize().height)) {}

    RenderBackend& backend() const { return target; }
    // Output pixels per canvas unit.
    float pixelsPerUnit() const { return view.scale; }
    float groupAlpha() const { return alpha; }
    void SetGroupAlpha(float value) { alpha = value; }

    // The output pixel (top-left origin, y down) of a canvas point.
    Vec2 ToPixels(Vec2 canvasPoint) const {
        const Vec2 screen = view.CanvasToScreen(canvasPoint);
        return {screen.x, outputHeight - screen.y};
    }
    // Draws a piece given in a rectangle's own coordinates.
    void Draw(const UiSpace& space, const UiQuad& piece, TextureId texture, Rgba tint) const {
        Quad quad;
        for (size_t corner = 0; corner < quad.corners.size(); ++corner) {
            quad.corners[corner] = ToPixels(space.ToCanvas(piece.corners[corner]));
        }
        target.DrawQuad(quad, texture, piece.uv, tint, BlendMode::Alpha);
    }

private:
    RenderBackend& target;
    CanvasViewport view;
    float outputHeight;
    float alpha = 1.0f;
};

}  // namespace engine
