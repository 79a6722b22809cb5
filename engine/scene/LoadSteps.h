#pragma once

#include <functional>
#include <vector>

namespace engine {

class Scene;

// The work a scene builder leaves for later: each step (a texture, a sound, a data file) runs on
// its own while the scene loads, a few per frame, so the running scene keeps its frame rate.
class LoadSteps {
public:
    // Queues a step; a running step may queue more.
    void Add(std::function<void()> step);

    int count() const { return static_cast<int>(steps.size()); }
    int doneCount() const { return static_cast<int>(next); }
    bool finished() const { return next == steps.size(); }
    // Runs up to budget of the waiting steps in the order they were added.
    void RunSome(int budget);

private:
    std::vector<std::function<void()>> steps;
    size_t next = 0;
};

// Populates a fresh, still sleeping scene: its components wake once the scene is activated,
// after every queued step has run.
using SceneBuilder = std::function<void(Scene& scene, LoadSteps& steps)>;

}  // namespace engine
