#pragma once

#include "engine/core/Component.h"

// Gives the floating money text a slight random tilt once it is shown.
class PopupText : public engine::Component {
public:
    // Each activation: tilts by -5..5 degrees after 0.1 game seconds.
    void OnEnable() override;

private:
    engine::Routine CorTilt();
};
