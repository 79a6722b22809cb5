/*
 * Overrides the engine's component hooks so that tests can compare their order, across several
 * components, with an expected list of strings.
 */
#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

// Appends "<label>.<hook>" to a shared journal for every engine call it receives.
class HookRecorder : public engine::Component {
public:
    HookRecorder(std::vector<std::string>& journal, std::string label) : journal(journal), label(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }

private:
    void Note(const char* hook) { journal.push_back(label + "." + hook); }

    // Held by reference, so the journal must outlive the component: OnDisable and OnDestroy still
    // write to it at teardown.
    std::vector<std::string>& journal;
    std::string label;
};
