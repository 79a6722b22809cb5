#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

// A tap target: a press that starts over it and ends over it, while interactable, is a click.
class Button : public Selectable {
public:
    // Called in order on each click; the scene's bindings and game code add to it.
    std::vector<std::function<void()>> onClick;

    void OnPointerUp(Vec2 canvasPoint, bool releasedOver) override;
};

}  // namespace engine
