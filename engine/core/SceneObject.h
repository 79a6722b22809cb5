#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/core/Transform.h"

namespace engine {

class ActivityWatcher;
class Component;
class Scene;

// An entity of a scene: name, tag, active flag, transform, parent and ordered children, components.
// Created and destroyed only through its Scene.
class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    std::string name;
    // Tells contacts apart ("Bullet", "Enemy", ...); empty when untagged.
    std::string tag;

    Transform& transform() { return ownTransform; }
    const Transform& transform() const { return ownTransform; }
    Scene& scene() const { return ownerScene; }
    ObjectHandle handle() const { return ownHandle; }

    // Its own flag.
    bool activeSelf() const { return activeFlag; }
    // Its own flag and every ancestor's.
    bool activeInHierarchy() const { return activeInScene; }
    // Changes its own flag; enable and disable hooks follow for every component whose state
    // really changes, children included.
    void SetActive(bool active);
    // Marked for removal at the end of the frame (it and its children get no further passes).
    bool IsDestroyed() const { return destroyed; }
    // Tells watcher, with slot, of every later change of activeInHierarchy() or IsDestroyed(); one
    // watcher at a time, nullptr for none. The watcher must stop watching before it goes away.
    void Watch(ActivityWatcher* watcher, int slot);

    SceneObject* parent() const { return parentObject; }
    const std::vector<SceneObject*>& children() const { return childObjects; }
    int childCount() const { return static_cast<int>(childObjects.size()); }
    SceneObject& GetChild(int index) const { return *childObjects.at(static_cast<size_t>(index)); }
    // Moves under a new parent (nullptr: the scene root), keeping the world position by default.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    // The direct child with this name, or nullptr.
    SceneObject* FindChild(std::string_view childName) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // The first component of type T on this object, or nullptr.
    template <class T>
    T* GetComponent() const;
    // The first T on this object or its descendants, depth first, own object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // Every T on this object and its descendants, depth first.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return ownComponents; }

private:
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInScene();
    void DetachFromParent();
    void MarkDestroyed();
    void TellWatcher() const;

    Scene& ownerScene;
    Transform ownTransform;
    ObjectHandle ownHandle;
    bool activeFlag = true;
    bool activeInScene = true;
    bool destroyed = false;
    ActivityWatcher* watcher = nullptr;
    int watchSlot = 0;
    // Position in the scene's object store.
    size_t storeIndex = 0;
    SceneObject* parentObject = nullptr;
    std::vector<SceneObject*> childObjects;
    std::vector<std::unique_ptr<Component>> ownComponents;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : ownComponents) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInScene) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const SceneObject* child : childObjects) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInScene) {
        return;
    }
    for (const auto& component : ownComponents) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            found.push_back(typed);
        }
    }
    for (const SceneObject* child : childObjects) {
        child->GetComponentsInChildren<T>(found, includeInactive);
    }
}

}  // namespace engine
