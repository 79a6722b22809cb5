#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class DrawList;
class RenderBackend;
struct WorldView;

// Something drawn in the world through the camera. It is on the scene's draw list while its object is
// active; `enabled` hides it without deactivating anything.
class WorldRenderer : public Component {
public:
    // Drawn only while true.
    bool enabled = true;
    // Higher orders draw over lower ones.
    int sortingOrder = 0;
    // Keeps its own colours under the global light, as glowing things do (bullets, pickups). Additive
    // renderers are never darkened either.
    bool unlit = false;

    // Subclasses that override these call them first.
    void OnEnable() override;
    void OnDisable() override;

    // Adds this frame's quads to the list.
    virtual void Collect(DrawList& list, const WorldView& view, RenderBackend& backend) = 0;
    // Adds the asset files this renderer draws, so a missing one is found before play.
    virtual void ListAssets(std::vector<std::string>&) const {}

private:
    friend class RenderService;

    // Its place on the service's list while registered, so leaving it costs no search.
    std::size_t serviceSlot = 0;
};

}  // namespace engine
