/*
 * Checks how switching objects on and off spreads through a scene tree and what lookups then find.
 * The fixture builds root, child and grandchild, with a recorder on each that writes to one
 * journal, and the tests compare the journal after SetActive or SetParent. No frame is run, so the
 * hooks seen here come straight from those calls.
 */
#include "HookRecorder.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using engine::Scene;
using engine::SceneObject;

namespace {

using Journal = std::vector<std::string>;

class Activation : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        root = &scene.CreateObject("root");
        child = &scene.CreateObject("child", root);
        grandchild = &scene.CreateObject("grandchild", child);
        root->AddComponent<HookRecorder>(journal, "root");
        child->AddComponent<HookRecorder>(journal, "child");
        grandchild->AddComponent<HookRecorder>(journal, "grandchild");
        // Drops the Awake and OnEnable entries of the set-up, so a test sees its own changes
        // alone.
        journal.clear();
    }

    // Declared before the scene and so destroyed after it, because the recorders still write here
    // while the scene goes down.
    Journal journal;
    Scene scene;
    SceneObject* root = nullptr;
    SceneObject* child = nullptr;
    SceneObject* grandchild = nullptr;
};

TEST_F(Activation, DeactivatingAParentDisablesTheWholeTreeParentFirst) {
    root->SetActive(false);
    EXPECT_EQ(journal, (Journal{"root.OnDisable", "child.OnDisable", "grandchild.OnDisable"}));
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_FALSE(grandchild->activeInHierarchy());
}

TEST_F(Activation, ChildSwitchedOffStaysOffWhenParentReturns) {
    child->SetActive(false);
    root->SetActive(false);
    journal.clear();
    root->SetActive(true);
    // Child is still off by its own flag, and that keeps grandchild off too, though grandchild was
    // never switched off itself.
    EXPECT_EQ(journal, (Journal{"root.OnEnable"}));
    EXPECT_FALSE(grandchild->activeInHierarchy());
}

TEST_F(Activation, OnlyRealChangesSendHooks) {
    child->SetActive(false);
    journal.clear();
    child->SetActive(false);
    root->SetActive(false);
    // Child and grandchild were already inactive, so switching off the root sends them no hook.
    EXPECT_EQ(journal, (Journal{"root.OnDisable"}));
}

TEST_F(Activation, ReparentingUnderAnInactiveObjectDisables) {
    SceneObject& parked = scene.CreateObject("parked");
    parked.SetActive(false);
    grandchild->SetParent(&parked);
    EXPECT_EQ(journal, (Journal{"grandchild.OnDisable"}));
    EXPECT_EQ(parked.childCount(), 1);
    EXPECT_EQ(child->childCount(), 0);
}

TEST_F(Activation, LookupsFollowActivity) {
    EXPECT_EQ(root->GetComponentInChildren<HookRecorder>(), root->GetComponent<HookRecorder>());
    root->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<HookRecorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<HookRecorder>(true), root->GetComponent<HookRecorder>());
    std::vector<HookRecorder*> all;
    root->GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 3u);
}

TEST_F(Activation, FindPrefersActiveObjectsAndFallsBackToInactive) {
    SceneObject& twin = scene.CreateObject("child");
    child->SetActive(false);
    // The twin wins although child was created earlier, because child is inactive.
    EXPECT_EQ(scene.Find("child"), &twin);
    twin.SetActive(false);
    EXPECT_EQ(scene.Find("child"), child);
    EXPECT_EQ(scene.Find("nobody"), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<HookRecorder>(), root->GetComponent<HookRecorder>());
}

}  // namespace
