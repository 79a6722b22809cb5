#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

// Appends "<label>.<hook>" to a journal for every engine call it receives; onUpdate, when set,
// runs in each Update with the number of that Update (1 for the first).
class SceneProbe : public engine::Component {
public:
    SceneProbe(std::vector<std::string>& journal, std::string label)
        : journal(journal), label(std::move(label)) {}

    std::function<void(int updateNumber)> onUpdate;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Update() override {
        Note("Update");
        if (onUpdate) {
            onUpdate(++updates);
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }

private:
    void Note(const char* hook) { journal.push_back(label + "." + hook); }

    std::vector<std::string>& journal;
    std::string label;
    int updates = 0;
};
