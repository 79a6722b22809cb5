#pragma once

#include <string>

class SaveDataManager;

// The player's comfort choices, kept in the saved data beside the volumes: whether the camera
// shakes, whether the hurt flash is dimmed, and how large the touch stick is. The defaults are the
// game as designed; none of them touches a rule of the game.
class ComfortSettings {
public:
    enum class StickSize { small = 0, normal = 1, large = 2 };

    // Hits, kills and new waves shake the camera.
    bool screenShake = true;
    // The hurt flash shows at a third of its opacity.
    bool reduceFlash = false;
    StickSize stickSize = StickSize::normal;

    // What is saved, the defaults for anything never saved; a size out of range reads as normal.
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
};
