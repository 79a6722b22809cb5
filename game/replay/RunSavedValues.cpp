/*
 * Copies a fixed list of settings out of PlayerPrefs and writes such a list back. Both work on
 * whichever store is open at the time, so a caller that must spare the player's data opens another
 * one before Restore, as ReplayWatcher does.
 */
#include "game/replay/RunSavedValues.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/savedata/SaveDataString.h"

using engine::PlayerPrefs;

std::vector<SavedValue> RunSavedValues::Capture() {
    // The type beside each key picks the getter below, so it must match the type the value is
    // saved with.
    const std::pair<const std::string*, SavedValue::Type> keys[] = {
        {&SaveDataString::playerCostume, SavedValue::Type::Int},
        {&SaveDataString::playerBike, SavedValue::Type::Int},
        {&SaveDataString::saveBgm, SavedValue::Type::Float},
        {&SaveDataString::saveSfx, SavedValue::Type::Float},
        {&SaveDataString::saveMoneyScore, SavedValue::Type::Int},
        {&SaveDataString::saveScreenShake, SavedValue::Type::Int},
        {&SaveDataString::saveReduceFlash, SavedValue::Type::Int},
        {&SaveDataString::saveStickSize, SavedValue::Type::Int},
        {&SaveDataString::saveSteering, SavedValue::Type::Int},
    };
    std::vector<SavedValue> values;
    for (const auto& [key, type] : keys) {
        // An absent key is skipped rather than recorded as a default, so it is absent again after
        // Restore.
        if (!PlayerPrefs::HasKey(*key)) {
            continue;
        }
        SavedValue value;
        value.key = *key;
        value.type = type;
        if (type == SavedValue::Type::Int) {
            value.intValue = PlayerPrefs::GetInt(*key);
        } else {
            value.floatValue = PlayerPrefs::GetFloat(*key);
        }
        values.push_back(std::move(value));
    }
    return values;
}

void RunSavedValues::Restore(const std::vector<SavedValue>& values) {
    // Without this, a key missing from the list would keep the value the store already had.
    PlayerPrefs::DeleteAll();
    for (const SavedValue& value : values) {
        switch (value.type) {
            case SavedValue::Type::Int:
                PlayerPrefs::SetInt(value.key, value.intValue);
                break;
            case SavedValue::Type::Float:
                PlayerPrefs::SetFloat(value.key, value.floatValue);
                break;
            // Capture's table has only Int and Float, so strings come from lists built elsewhere.
            case SavedValue::Type::String:
                PlayerPrefs::SetString(value.key, value.text);
                break;
        }
    }
}
