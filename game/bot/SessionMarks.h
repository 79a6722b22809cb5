#pragma once

#include <string_view>

#include "engine/core/ObjectRef.h"

namespace engine {
class Scene;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

// The objects of the running scene that the session bot looks at, found once per scene: a search by
// name walks every object of the scene, thousands in the riding scene's pools. Each reads empty in
// a scene without it, and once its scene has gone.
class SessionMarks {
public:
    // Finds the marks of the scene whose menu or interface controller is live now, unless they were
    // found for that controller already; the full-screen ad's parts whenever a new ad is up.
    void Refresh(const engine::Scene& scene);

    // Shown on the screen now: live and active in the scene.
    static bool IsShown(const engine::SceneObject* object);
    static engine::SceneObject* IfShown(const engine::ObjectRef<engine::SceneObject>& mark);
    // The first object of that name among the descendants of root, depth first; nullptr without one.
    static engine::SceneObject* Descendant(const engine::SceneObject& root, std::string_view name);

    // The main menu.
    engine::ObjectRef<engine::SceneObject> playButton;
    engine::ObjectRef<engine::SceneObject> rankingButton;
    engine::ObjectRef<engine::SceneObject> rankingPanel;
    // The riding scene.
    engine::ObjectRef<engine::SceneObject> gameOverPanel;
    engine::ObjectRef<engine::SceneObject> reviveButton;
    engine::ObjectRef<engine::SceneObject> menuButton;
    // The developer panel and its button, in builds that have them.
    engine::ObjectRef<engine::SceneObject> devButton;
    engine::ObjectRef<engine::SceneObject> devPanel;
    engine::ObjectRef<engine::SceneObject> devSaveButton;
    engine::ObjectRef<engine::Slider> healthSlider;
    // A house ad over the game, full screen: whether one is up, its close button and its countdown's
    // words.
    bool IsAdOnScreen() const { return IfShown(adRoot) != nullptr; }
    engine::ObjectRef<engine::SceneObject> adCloseButton;
    engine::ObjectRef<engine::Text> adCaption;

private:
    void FindMenuMarks(const engine::Scene& scene);
    void FindRidingMarks(const engine::Scene& scene);
    void FindAdMarks(const engine::Scene& scene);

    // The controller the marks were found for.
    engine::ObjectRef<engine::SceneObject> controller;
    engine::ObjectRef<engine::SceneObject> adRoot;
};
