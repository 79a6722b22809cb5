#pragma once

#include <cstddef>
#include <vector>

#include "engine/input/InputSource.h"
#include "game/replay/ReplayFrame.h"

// Hands a recorded run's input back to the game, one recorded frame per frame read; past the last
// one the pointer is up.
class ReplayInput : public engine::InputSource {
public:
    // frames must outlive the source.
    explicit ReplayInput(const std::vector<ReplayFrame>& frames) : frames(frames) {}

    void ReadFrame(engine::InputFrame& frame) override;
    // The recorded frame handed out by the last read, or nullptr before the first and past the end.
    const ReplayFrame* Current() const { return current; }
    bool IsFinished() const { return next >= frames.size(); }

private:
    const std::vector<ReplayFrame>& frames;
    std::size_t next = 0;
    const ReplayFrame* current = nullptr;
};
