#include "engine/scene/LoadSteps.h"

namespace engine {

void LoadSteps::Add(std::function<void()> step) {
    steps.push_back(std::move(step));
}

void LoadSteps::RunSome(int budget) {
    for (; budget > 0 && next < steps.size(); --budget) {
        // Moved out first: the step may add more, which can move the list.
        std::function<void()> step = std::move(steps[next]);
        ++next;
        step();
    }
}

}  // namespace engine
