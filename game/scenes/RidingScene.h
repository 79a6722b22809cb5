#pragma once

namespace engine {
class Scene;
}  // namespace engine

// Fills a fresh scene with the riding scene: camera, managers, interface, pools, spawner, the gun's
// pool set-up and the level-up gate. Reads the enemy profiles (assets/enemies) and the scene's
// designer values (assets/scenes/riding.json) first; a bad file stops the build with
// std::runtime_error naming the file and the field (also written to the log).
void BuildRidingScene(engine::Scene& scene);
