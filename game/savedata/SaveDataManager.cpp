/*
 * Ties each saved value to one PlayerPrefs key and one stored type, so callers never handle key
 * strings. A getter cannot tell a saved zero from a key never written; where that matters, a Check
 * method answers it and has to be asked first. Values are stored as given, with no range check, so
 * limits are up to the code that reads them.
 */
#include "game/savedata/SaveDataManager.h"

#include <cmath>

#include "engine/storage/PlayerPrefs.h"
#include "game/savedata/SaveDataString.h"

using engine::PlayerPrefs;

namespace {

// The key is tested as well as the value, because a missing key reads as 0.0, which is finite and
// would pass for a saved volume.
bool HasFiniteFloat(const std::string& key) {
    return PlayerPrefs::HasKey(key) && std::isfinite(PlayerPrefs::GetFloat(key));
}

}  // namespace

void SaveDataManager::Awake() {
    ins.Set(this);
}

void SaveDataManager::SetPlayerCostume(int indexValue) {
    PlayerPrefs::SetInt(SaveDataString::playerCostume, indexValue);
}

// The costume has no Check method: a choice never made and a saved index 0 read alike, as the
// first costume.
int SaveDataManager::GetPlayerCostume() const {
    return PlayerPrefs::GetInt(SaveDataString::playerCostume);
}

void SaveDataManager::SetPlayerBike(int indexValue) {
    PlayerPrefs::SetInt(SaveDataString::playerBike, indexValue);
}

int SaveDataManager::GetPlayerBike() const {
    return PlayerPrefs::GetInt(SaveDataString::playerBike);
}

void SaveDataManager::SetBgmValue(float indexValue) {
    PlayerPrefs::SetFloat(SaveDataString::saveBgm, indexValue);
}

float SaveDataManager::GetBgmValue() const {
    return PlayerPrefs::GetFloat(SaveDataString::saveBgm);
}

// A volume saved as 0.0 counts as saved, so a player's silent setting is kept.
bool SaveDataManager::CheckBgmValue() const {
    return HasFiniteFloat(SaveDataString::saveBgm);
}

void SaveDataManager::SetSfxValue(float indexValue) {
    PlayerPrefs::SetFloat(SaveDataString::saveSfx, indexValue);
}

float SaveDataManager::GetSfxValue() const {
    return PlayerPrefs::GetFloat(SaveDataString::saveSfx);
}

bool SaveDataManager::CheckSfxValue() const {
    return HasFiniteFloat(SaveDataString::saveSfx);
}

void SaveDataManager::SetUserId(const std::string& nameId) {
    PlayerPrefs::SetString(SaveDataString::saveUserId, nameId);
}

std::string SaveDataManager::GetUserId() const {
    return PlayerPrefs::GetString(SaveDataString::saveUserId);
}

bool SaveDataManager::CheckUserId() const {
    return PlayerPrefs::HasKey(SaveDataString::saveUserId);
}

// Overwrites without comparing. The key holds the best result only if the caller compares with
// GetMoneyScore() before writing.
void SaveDataManager::SetMoneyScore(int indexValue) {
    PlayerPrefs::SetInt(SaveDataString::saveMoneyScore, indexValue);
}

int SaveDataManager::GetMoneyScore() const {
    return PlayerPrefs::GetInt(SaveDataString::saveMoneyScore);
}

void SaveDataManager::SetScreenShake(bool isOn) {
    PlayerPrefs::SetInt(SaveDataString::saveScreenShake, isOn ? 1 : 0);
}

// A missing key reads as off here, so a default of on depends on asking CheckScreenShake() first.
bool SaveDataManager::GetScreenShake() const {
    return PlayerPrefs::GetInt(SaveDataString::saveScreenShake) != 0;
}

bool SaveDataManager::CheckScreenShake() const {
    return PlayerPrefs::HasKey(SaveDataString::saveScreenShake);
}

void SaveDataManager::SetReduceFlash(bool isOn) {
    PlayerPrefs::SetInt(SaveDataString::saveReduceFlash, isOn ? 1 : 0);
}

bool SaveDataManager::GetReduceFlash() const {
    return PlayerPrefs::GetInt(SaveDataString::saveReduceFlash) != 0;
}

bool SaveDataManager::CheckReduceFlash() const {
    return PlayerPrefs::HasKey(SaveDataString::saveReduceFlash);
}

void SaveDataManager::SetStickSize(int sizeIndex) {
    PlayerPrefs::SetInt(SaveDataString::saveStickSize, sizeIndex);
}

int SaveDataManager::GetStickSize() const {
    return PlayerPrefs::GetInt(SaveDataString::saveStickSize);
}

bool SaveDataManager::CheckStickSize() const {
    return PlayerPrefs::HasKey(SaveDataString::saveStickSize);
}

void SaveDataManager::SetSteering(int steeringIndex) {
    PlayerPrefs::SetInt(SaveDataString::saveSteering, steeringIndex);
}

int SaveDataManager::GetSteering() const {
    return PlayerPrefs::GetInt(SaveDataString::saveSteering);
}

bool SaveDataManager::CheckSteering() const {
    return PlayerPrefs::HasKey(SaveDataString::saveSteering);
}

// The value comes first and the item second: SetUnlockItems(1, 4) writes 1 under "unlockItems4",
// while swapped arguments would write 4 under "unlockItems1".
void SaveDataManager::SetUnlockItems(int value, int indexItems) {
    PlayerPrefs::SetInt(SaveDataString::UnlockItemKey(indexItems), value);
}

int SaveDataManager::GetUnlockItems(int indexItems) const {
    return PlayerPrefs::GetInt(SaveDataString::UnlockItemKey(indexItems));
}

// True once anything was written for the item, even 0, so it does not mean unlocked;
// GetUnlockItems() tells that.
bool SaveDataManager::CheckUnlockItems(int indexItems) const {
    return PlayerPrefs::HasKey(SaveDataString::UnlockItemKey(indexItems));
}
