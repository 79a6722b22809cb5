#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

// The typed layer over the saved data. Every call writes or reads the store at once and keeps no
// state of its own; a key never written reads as 0, 0.0 or the empty string.
class SaveDataManager : public engine::Component {
public:
    // The manager created last, or nullptr once its scene is gone.
    static SaveDataManager* Ins() { return ins.Get(); }

    // At creation: takes the instance slot.
    void Awake() override;

    void SetPlayerCostume(int indexValue);
    int GetPlayerCostume() const;
    void SetPlayerBike(int indexValue);
    int GetPlayerBike() const;

    // The volumes, 0..1. A saved volume that is not a finite number (a NULL in the file reads as NaN)
    // counts as never saved, so the callers' default takes its place.
    void SetBgmValue(float indexValue);
    float GetBgmValue() const;
    bool CheckBgmValue() const;
    void SetSfxValue(float indexValue);
    float GetSfxValue() const;
    bool CheckSfxValue() const;

    void SetUserId(const std::string& nameId);
    std::string GetUserId() const;
    bool CheckUserId() const;

    void SetMoneyScore(int indexValue);
    int GetMoneyScore() const;

    // The comfort settings; callers test for a saved value first, as with the volumes.
    void SetScreenShake(bool isOn);
    bool GetScreenShake() const;
    bool CheckScreenShake() const;
    void SetReduceFlash(bool isOn);
    bool GetReduceFlash() const;
    bool CheckReduceFlash() const;
    void SetStickSize(int sizeIndex);
    int GetStickSize() const;
    bool CheckStickSize() const;
    void SetSteering(int steeringIndex);
    int GetSteering() const;
    bool CheckSteering() const;

    void SetUnlockItems(int value, int indexItems);
    int GetUnlockItems(int indexItems) const;
    bool CheckUnlockItems(int indexItems) const;

private:
    static inline engine::InstanceSlot<SaveDataManager> ins;
};
