#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades a whole UI subtree: its alpha multiplies the colour of every graphic at and below its
// object, nested groups multiplying together.
class CanvasGroup : public Component {
public:
    // 0 (invisible) .. 1 (as drawn).
    float alpha = 1.0f;
    // When false nothing at or below its object takes the pointer, so a faded-out overlay does not
    // swallow taps meant for what lies beneath it.
    bool blocksRaycasts = true;
};

}  // namespace engine
