/*
 * Keeps an object's place in the scene tree and its cached active state in agreement. A change of
 * the own flag or of the parent ends in RefreshActiveInScene, which recomputes the cache and
 * carries a change down to the watcher, the components and the children. Links run both ways, so
 * an object sits in exactly one list, its parent's children or the scene's roots.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/ActivityWatcher.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), ownerScene(scene), ownTransform(*this) {
    ownHandle = ObjectRegistry::Register(*this);
}

SceneObject::~SceneObject() {
    ObjectRegistry::Release(ownHandle);
}

void SceneObject::SetActive(bool active) {
    if (activeFlag == active) {
        return;
    }
    activeFlag = active;
    RefreshActiveInScene();
}

void SceneObject::RefreshActiveInScene() {
    // Reads the parent's cached state, not the whole chain, so a parent must be refreshed before
    // its children. When the result is unchanged the subtree is skipped, as nothing below can
    // differ either.
    const bool nowActive =
        activeFlag && (parentObject == nullptr || parentObject->activeInScene) && !destroyed;
    if (nowActive == activeInScene) {
        return;
    }
    // Stored before anyone is told, so a hook that asks sees the new state. The loops below go by
    // index and reread the size because hooks may add components or children, which would
    // invalidate iterators.
    activeInScene = nowActive;
    TellWatcher();
    // Parent first, in both directions, so a child's hooks can rely on its parent's state.
    for (size_t i = 0; i < ownComponents.size(); ++i) {
        ownerScene.Sync(*ownComponents[i]);
    }
    for (size_t i = 0; i < childObjects.size(); ++i) {
        childObjects[i]->RefreshActiveInScene();
    }
}

void SceneObject::Watch(ActivityWatcher* newWatcher, int slot) {
    watcher = newWatcher;
    watchSlot = slot;
}

void SceneObject::MarkDestroyed() {
    if (!destroyed) {
        destroyed = true;
        TellWatcher();
    }
}

void SceneObject::TellWatcher() const {
    if (watcher) {
        watcher->ActivityChanged(*this, watchSlot);
    }
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parentObject || newParent == this) {
        return;
    }
    // Read before detaching, since world values are derived through the old parent.
    const Vec3 worldPosition = ownTransform.position();
    const Vec3 worldAngles = ownTransform.eulerAngles();
    const Vec3 worldScale = ownTransform.lossyScale();
    DetachFromParent();
    parentObject = newParent;
    if (newParent) {
        newParent->childObjects.push_back(this);
    } else {
        ownerScene.roots.push_back(this);
    }
    if (worldPositionStays) {
        ownTransform.SetPosition(worldPosition);
        ownTransform.SetEulerAngles(worldAngles);
        const Vec3 parentScale = newParent ? newParent->transform().lossyScale() : Vec3::One();
        // A world scale of 6 under a parent scale of 2 becomes a local 3; a zero parent scale
        // keeps the world value.
        auto divide = [](float value, float by) { return by == 0.0f ? value : value / by; };
        ownTransform.SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                    divide(worldScale.z, parentScale.z)});
    }
    RefreshActiveInScene();
}

void SceneObject::DetachFromParent() {
    // Picks the list from the current parent, so it must run before parentObject changes. Erasing
    // keeps the order of the remaining siblings.
    auto& siblings = parentObject ? parentObject->childObjects : ownerScene.roots;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parentObject = nullptr;
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (SceneObject* child : childObjects) {
        if (child->name == childName) {
            return child;
        }
    }
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // The owner must be set before Register, which may already need the component's object.
    component->owner = this;
    Component& attached = *component;
    ownComponents.push_back(std::move(component));
    ownerScene.Register(attached);
}

}  // namespace engine
