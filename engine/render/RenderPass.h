#pragma once

namespace engine {

class RenderBackend;

// A layer drawn after the world, in output pixels (the UI canvases). Register it with the scene's
// RenderService, usually in OnEnable, and remove it in OnDisable.
class RenderPass {
public:
    virtual ~RenderPass() = default;

    // Passes draw in ascending order; equal orders keep their registration order.
    virtual int PassOrder() const { return 0; }
    // Draws this layer onto the frame, after the world and every pass of a lower order.
    virtual void Draw(RenderBackend& backend) = 0;
};

}  // namespace engine
