#pragma once

namespace engine {
class Scene;
}  // namespace engine

// What the program does around the frames of the riding scene's runs: records them (a player's or
// the bot's game) or plays one back. The frame function asks it for each frame's length, tells it
// when a frame begins and when it has ended.
class RunDriver {
public:
    virtual ~RunDriver() = default;

    // The length the frame is run with; the frame loop measured (or chose) measured.
    virtual float FrameLength(float measured) = 0;
    // Before the frame runs; input has been read.
    virtual void BeginFrame(float length) = 0;
    // After the frame, scene switch included: active is the scene that is now running.
    virtual void EndFrame(const engine::Scene& active) = 0;
    // The program stops: a run still going ends here. Answers the program's exit code.
    virtual int Finish() = 0;
};
