#pragma once

namespace engine {
class Scene;
}  // namespace engine

class PlayerAppirience;

// Puts the wardrobe's choice on the riding scene's rider: a PlayerAppirience on the object named
// "Player" that dresses the renderers of its descendants named "Costume" and "Bike" in the saved
// costume and motorbike. A missing player or renderer is named in an error line and keeps its picture.
class RiderWardrobe {
public:
    static constexpr const char* playerObject = "Player";
    static constexpr const char* costumeObject = "Costume";
    static constexpr const char* bikeObject = "Bike";

    // The look added to the player, or nullptr when the scene has no player.
    static PlayerAppirience* Dress(engine::Scene& scene);
};
