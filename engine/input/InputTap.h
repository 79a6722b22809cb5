#pragma once

#include "engine/input/InputSource.h"

namespace engine {

// Passes another source's frames through and keeps a copy of the last one, so a run can be recorded
// whatever drives it (the SDL event pump, the autoplay bot). With no source behind it, it reports the
// pointer up, as Input does when it has no source.
class InputTap : public InputSource {
public:
    explicit InputTap(InputSource* source) : inner(source) {}

    void ReadFrame(InputFrame& frame) override;
    // The frame handed out last.
    const InputFrame& lastFrame() const { return last; }
    InputSource* source() const { return inner; }

private:
    InputSource* inner;
    InputFrame last;
};

}  // namespace engine
