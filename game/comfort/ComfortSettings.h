#pragma once

#include <string>

class SaveDataManager;

// The player's comfort choices, kept in the saved data beside the volumes: whether the camera
// shakes, whether the hurt flash is dimmed, how large the touch stick is and how the finger steers. The
// defaults are the game as designed; none of them touches a rule of the game.
class ComfortSettings {
public:
    enum class StickSize { small = 0, normal = 1, large = 2 };
    // The touch stick sets a speed; a drag moves the bike by as much as the finger moved.
    enum class Steering { stick = 0, drag = 1 };

    // Hits, kills and new waves shake the camera.
    bool screenShake = true;
    // The hurt flash shows at a third of its opacity.
    bool reduceFlash = false;
    StickSize stickSize = StickSize::normal;
    Steering steering = Steering::stick;

    // What is saved, the defaults for anything never saved; a size out of range reads as normal, a
    // steering out of range as the stick.
    static ComfortSettings Load(const SaveDataManager& saved);
    void Save(SaveDataManager& saved) const;

    // The stick's drawn size and reach against the designed ones.
    float StickScale() const;
    // The hurt flash's opacity against the designed one.
    float FlashOpacity() const;
    // The next size, the largest going round to the smallest.
    static StickSize NextStickSize(StickSize size);
    // What the settings panel calls each size.
    static std::string StickSizeName(StickSize size);
    // The other steering, and what the settings panel calls each.
    static Steering NextSteering(Steering steering);
    static std::string SteeringName(Steering steering);
};
