/*
 * Translates the comfort settings to and from the plain values in the save data, and gives them
 * their effects and labels. Load begins with the defaults and takes over what is saved; Save
 * writes all four values. The size and steering enums double as table indices and saved numbers,
 * so reordering either one changes what existing saves mean.
 */
#include "game/comfort/ComfortSettings.h"

#include <array>

#include "game/savedata/SaveDataManager.h"

namespace {

struct StickSizeLook {
    float scale;
    const char* name;
};

// Indexed by the saved number of the size.
constexpr std::array<StickSizeLook, 3> stickSizes{{{0.75f, "KECIL"}, {1.0f, "SEDANG"}, {1.35f, "BESAR"}}};

// Indexed by the saved number of the steering.
constexpr std::array<const char*, 2> steeringNames{"STIK", "GESER"};

constexpr float reducedFlashOpacity = 1.0f / 3.0f;

// There is no range check here: the size must be a valid index, which Load ensures for saved
// numbers.
const StickSizeLook& LookOf(ComfortSettings::StickSize size) {
    return stickSizes[static_cast<size_t>(size)];
}

}  // namespace

ComfortSettings ComfortSettings::Load(const SaveDataManager& saved) {
    ComfortSettings settings;
    if (saved.CheckScreenShake()) {
        settings.screenShake = saved.GetScreenShake();
    }
    if (saved.CheckReduceFlash()) {
        settings.reduceFlash = saved.GetReduceFlash();
    }
    const int size = saved.CheckStickSize() ? saved.GetStickSize() : static_cast<int>(StickSize::normal);
    // A number outside the table leaves the default in place: with three sizes, a saved 3 or -1 is
    // ignored, while 2 selects the last entry.
    if (size >= 0 && size < static_cast<int>(stickSizes.size())) {
        settings.stickSize = static_cast<StickSize>(size);
    }
    const int steering = saved.CheckSteering() ? saved.GetSteering() : static_cast<int>(Steering::stick);
    if (steering >= 0 && steering < static_cast<int>(steeringNames.size())) {
        settings.steering = static_cast<Steering>(steering);
    }
    return settings;
}

void ComfortSettings::Save(SaveDataManager& saved) const {
    saved.SetScreenShake(screenShake);
    saved.SetReduceFlash(reduceFlash);
    saved.SetStickSize(static_cast<int>(stickSize));
    saved.SetSteering(static_cast<int>(steering));
}

float ComfortSettings::StickScale() const {
    return LookOf(stickSize).scale;
}

float ComfortSettings::FlashOpacity() const {
    // A factor for the designed alpha rather than an alpha itself, so 1 leaves the flash as
    // designed.
    return reduceFlash ? reducedFlashOpacity : 1.0f;
}

ComfortSettings::StickSize ComfortSettings::NextStickSize(StickSize size) {
    // Wraps at the table's end: 0, 1, 2, then (2 + 1) % 3 = 0 again.
    return static_cast<StickSize>((static_cast<int>(size) + 1) % static_cast<int>(stickSizes.size()));
}

std::string ComfortSettings::StickSizeName(StickSize size) {
    return LookOf(size).name;
}

ComfortSettings::Steering ComfortSettings::NextSteering(Steering steering) {
    // Does not follow the table's length as NextStickSize does, so a third steering would need its
    // own case here to be reachable.
    return steering == Steering::stick ? Steering::drag : Steering::stick;
}

std::string ComfortSettings::SteeringName(Steering steering) {
    return steeringNames[static_cast<size_t>(steering)];
}
