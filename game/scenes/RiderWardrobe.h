#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

class PlayerAppirience;

// Puts the wardrobe's choice on the riding scene's rider: a PlayerAppirience on the player that
// dresses the renderers of its descendants named "Costume" and "Bike" in the saved costume and
// motorbike. A missing renderer is named in an error line and keeps its own picture.
class RiderWardrobe {
public:
    static constexpr const char* costumeObject = "Costume";
    static constexpr const char* bikeObject = "Bike";

    static PlayerAppirience& Dress(engine::SceneObject& player);
};
