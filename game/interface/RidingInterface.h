#pragma once

namespace engine {
class Scene;
}  // namespace engine

class InterfaceManager;

// The riding scene's interface: the canvas with the HUD, the modal panels (countdown, game over,
// upgrade offer), the wave banner and the hurt flash, wired into an InterfaceManager; beside it the
// pause on interruptions and the player's comfort settings.
class RidingInterface {
public:
    static InterfaceManager& Make(engine::Scene& scene);
};
